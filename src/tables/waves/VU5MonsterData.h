#pragma once

#include "tables/waves/VU5Group.h"

/// The wave scripts of every stage and mode, and the formulas behind the endless waves.
class VU5MonsterData {
public:
    /// Appends the waves of a script block. A block has one row a line, its cells separated by blanks. The first row
    /// may be the lineup ("阵容:name,name"); every other is a wave: a monster name or "混合:model", the power, and
    /// keyword cells such as "数量:10". The waves end with the block or at a row "结束".
    static void analyse(VU5Group* group, std::string_view block);
    /// Reads a lineup cell.
    static void analyseMonster(VU5Group* group, std::string_view cell);
    /// Appends the units of an arena block, one a row.
    static void dungeonAnalyse(VU5Group* group, std::string_view block);
    /// The unit type that a script means by a name; 0 for an unknown one.
    static int getMonsterType(std::string_view name);
    /// The number of a mixed model; 0 for an unknown name.
    static int getModelType(std::string_view name);

    /// Appends the waves of a story stage.
    static void getGroup(VU5Group* group, int difficulty, int stageKey);
    static void getGroupStage(VU5Group* group, int stageKey);
    static void getGroupStageElite(VU5Group* group, int stageKey);
    static void getGroupStageHell(VU5Group* group, int stageKey);
    /// The preview of every story stage, by stage key.
    static std::vector<StagePreview> getChapterMonsters(int difficulty);

    /// Append the units of the current battle's arena round, and tell the battle how many rounds there are.
    static void getArenaStage(VU5Group* group);
    static void getArenaStageElite(VU5Group* group);
    static void getArenaStageHell(VU5Group* group);
    static void getWorldBossGroup(VU5Group* group, int type);
    static void getDungeonsGroup(VU5Group* group, int mapId, int difficulty);
    static void getDungeonGroupEasy(VU5Group* group);
    static void getDungeonGroupElite(VU5Group* group);

    static int getEndlessLevel(int round);
    static int getEndlessAttack(int round);
    static Strong<VU5Wave> getEndlessWave(int round);

    static int getChallengeLevel(int round, int chapter, int stage);
    static int getChallengeAttack(int round, int chapter, int stage);
    /// How much a challenge boss has grown after so many passes through the stage's waves.
    static float getChallengeBossGrowRate(int cycle);
    static int getChallengeBossLevel(int cycle, int chapter, int stage);
    static int getChallengeBossAttack(int cycle, int chapter, int stage);
    /// Null when the group has no waves to repeat.
    static Strong<VU5Wave> getChallengeWave(int round, VU5Group* group, int chapter, int stage);
};
