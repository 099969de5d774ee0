#pragma once

#include <string>

/// What the server is told about a won or lost story stage. Numbers that are 0 and texts that are empty are not sent.
struct StageResult {
    int mode = 0; ///< Difficulty: 0 normal, 1 elite, 2 hell.
    int chapter = 0;
    int stage = 0;
    int score = 0; ///< The life that was left; 0 for a loss.
    int food = 0;  ///< Action points charged.
    int gold = 0;
    int diamond = 0;
    int pvpCoin = 0;
    int playerExp = 0;
    int heroExp = 0;
    int enemiesKilled = 0;
    int towersBuilt = 0;
    int secret = 0;
    std::string loot;              ///< "ress"
    std::string itemsUsed;         ///< "re_ress"
    std::string heroes;            ///< "heros"
    std::string dailyTaskProgress; ///< "task_daily"
    std::string taskProgress;      ///< "taskup"
    std::string heroGrades;        ///< "herograde"; sent exactly when there is task progress.
    std::string buildDetails;      ///< "builddtl"
    std::string enemyDetails;      ///< "emenydtl"
    std::string dragonExp;         ///< "skill_exp"
    int worldCoin = 0;
    int keys = 0;
    std::string heroEquipment; ///< "tde"

    std::string parameterText() const;
};

/// What the server is told when a dungeon is settled.
struct DungeonSettlement {
    int map = 0;
    int difficulty = 0;
    int gold = 0;
    int playerExp = 0;
    int heroExp = 0;
    std::string heroGrades;
    std::string loot;

    std::string parameterText() const;
};
