#pragma once

#include "app/ids/BattleIds.h"
#include "battle/records/VU5Flame.h"
#include "battle/state/SideState.h"
#include "tables/data/ItemAmount.h"

class VU5Group;
class VU5Map;
class VU5WaveManager;
class VU5WaveTag;

// The core data of VU5BattleLayer, by theme.

/// Which battle this is. The set-up of the mode fills it in once.
struct BattleIdentity {
    int mode = battleMode::Story;
    int pvpKind = pvpKinds::Arena;
    int chapter = -1;
    int stage = -1;
    int difficulty = difficulties::Normal;
    int mapId = 0;
    int worldBossType = -1;
    bool isDungeon = false;
    bool stageEndless = false; ///< the endless challenge of a story stage
    bool arenaStage = false;   ///< the story stage that is fought like an automatic fight
    bool firstClear = false;
    bool isTeachBattle = false;
    bool thirdTeachStage = false; ///< the base cannot fall
};

/// The switches that every battle timer looks at.
struct BattleRun {
    int speed = 1;
    bool battleRunning = false; ///< from the first wave or tower on
    bool paused = false;
    bool inDialogue = false;
    bool waveReleaseHold = false;
    bool battleOver = false;      ///< the outcome is decided
    bool outcomeReported = false; ///< win or lose has run; later calls do nothing
    bool gaveUp = false;          ///< the player has left the dungeon run
    bool losePending = false;     ///< the next logic tick declares the loss
    bool bossDefeated = false;    ///< the next logic tick declares the win
    bool winHeld = false;         ///< no win while a boss or an event is still to come
    int rebornChances = 1;
};

/// The numbers of the battle that the control panel shows and the results report.
class BattleCounters {
public:
    int getHP() const { return baseHp; }
    int getGold() const { return battleGold; }
    int getWave() const { return waveNumber; }

    int getKey() const { return keysInHand; }
    void setKey(int value) { keysInHand = value; }
    int getTotalKey() const { return keysGained; }
    void setTotalKey(int value) { keysGained = value; }
    int getJobStone() const { return jobStones; }
    void setJobStone(int value) { jobStones = value; }
    int getLucky() const { return luck; }
    void setLucky(int value) { luck = value; }
    int getKill() const { return kills; }
    void setKill(int value) { kills = value; }

    int getBuild() const { return builds; }
    void setBuild(int value) { builds = value; }
    int getBuildRecord() const { return buildRecord; }
    void setBuildRecord(int value) { buildRecord = value; }
    int getTaskBuild() const { return taskBuilds; }
    void setTaskBuild(int value) { taskBuilds = value; }
    /// How many heroes may stand on the field, and how many do.
    int getHeroLimit() const { return heroLimit; }
    void setHeroLimit(int value) { heroLimit = value; }
    int getHeroBuild() const { return heroesBuilt; }
    void setHeroBuild(int value) { heroesBuilt = value; }
    /// How many kinds of hero the player owns, and the price of the cheapest.
    int getHeroNumbers() const { return heroKindsOwned; }
    void setHeroNumbers(int value) { heroKindsOwned = value; }
    int getHeroCostMIN() const { return lowestHeroCost; }
    void setHeroCostMIN(int value) { lowestHeroCost = value; }

    int getArenaBuildNum() const { return arenaBuilds; }
    void setArenaBuildNum(int value) { arenaBuilds = value; }
    int getArenaWave() const { return arenaWave; }
    void setArenaWave(int value) { arenaWave = value; }
    int getArenaWaveMax() const { return arenaWaveMax; }
    void setArenaWaveMax(int value) { arenaWaveMax = value; }

    int getBucketBreakCount() const { return barrelsBroken; }
    void setBucketBreakCount(int value) { barrelsBroken = value; }
    int getHealPoison() const { return poisonHealed; }
    void setHealPoison(int value) { poisonHealed = value; }
    int getTrapFireKill() const { return trapFireKills; }
    void setTrapFireKill(int value) { trapFireKills = value; }
    int getTemperature() const { return temperature; }
    void setTemperature(int value) { temperature = value; }

    int getOctopusDemage() const { return octopusDamage; }
    void setOctopusDemage(int value) { octopusDamage = value; }
    long long getEachBattleDemage() const { return battleDamage; }
    void setEachBattleDemage(long long value) { battleDamage = value; }
    int getWorldBossDemageCount() const { return worldBossDamage; }
    /// Saturates, since a good team outgrows 32 bits.
    void setWorldBossDemageCount(long long value) {
        worldBossDamage = static_cast<int>(std::min<long long>(value, std::numeric_limits<int>::max()));
    }

protected:
    // Changing these three has consequences, so the battle itself has their setters.
    int baseHp = 0;
    int battleGold = 0;
    int waveNumber = 0;

private:
    int keysInHand = 0;
    int keysGained = 0;
    int jobStones = 0;
    int luck = 0;
    int kills = 0;
    int builds = 0;
    int buildRecord = 0;
    int taskBuilds = 0;
    int heroLimit = 0;
    int heroesBuilt = 0;
    int heroKindsOwned = 0;
    int lowestHeroCost = 0;
    int arenaBuilds = 0;
    int arenaWave = 0;
    int arenaWaveMax = 0;
    int barrelsBroken = 0;
    int poisonHealed = 0;
    int trapFireKills = 0;
    int temperature = -10;
    int octopusDamage = 0;
    long long battleDamage = 0;
    int worldBossDamage = 0;
};

/// The map and all that is on it.
struct BattleWorld {
    Strong<VU5BattleData> ownSide;
    Strong<VU5BattleData> enemySide;
    Strong<VU5Map> map;
    Strong<Node> mapNode; ///< the parent of the map's pictures, cells, units and effects
    FieldList fields;     ///< column by column
    GridPath treeCells;   ///< of the random trees; a restart keeps them
    Weak<Node> beatBatch;

    BallList balls;
    RefList<VU5Aoe> aoes;
    std::vector<VU5Flame> flames;
    WeakList<Node> blizzards; ///< patches of ice
    RefList<VU5Corpse> corpses;
    int ballTag = 0;
    int bossCount = 0;      ///< the serial number of the next unit, boss or not
    bool forceCrit = false; ///< a lesson wants the next hit to be critical
};

/// The coming and going of the waves.
struct BattleWaves {
    Strong<VU5Group> stageGroup;
    Strong<VU5WaveManager> waveManager;
    Strong<VU5Wave> currentWave; ///< the one the tags offer
    RefList<VU5WaveTag> waveTags;
    bool isWaveRunning = false;
    bool fiveWaveMode = false;
    bool monstersUnlimited = false; ///< every monster attacks without being taunted
    int nextMonsterSerial = 0;      ///< within the wave
    int pendingMonsters = 0;        ///< about to be created after a short delay

    // The wait after which the next wave may be called early.
    int immediateTicks = 0;
    int immediateLimit = 0;
    bool immediateReady = false;

    int create2Ticks = 0;
    int create2Count = 2;
    int create2Delay = 1200;
    int secondPathTicks = 0;
    int secondPathMonsters = 0; ///< still to be sent

    bool arenaWaveActive = false;
    int pvpFrontColumn = 5; ///< the own side holds the columns up to it
    int pvpResultState = 1; ///< the round of the match
    int pvpWave = 1;
    int pvpWaveMax = 3;
};

/// What the player may build and has built.
struct BattleRoster {
    static constexpr int HeroKinds = unit::TowerCount - unit::LightBlade;

    std::vector<int> staff;        ///< the tower types allowed in this battle
    std::vector<int> freeUseTypes; ///< usable without being owned
    PerTowerType towerCountByType{};
    std::array<int, HeroKinds> heroLimitByKind{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<int, HeroKinds> heroCountByKind{};
};

/// What the result of the battle is reckoned from.
struct BattleTallies {
    ItemAmounts loots;         ///< picked up
    std::vector<int> winLoots; ///< rolled at the start and handed out on a win
    bool bonusGoldRolled = false;
    std::array<int, 6> actBuildCounts{}; ///< by class of tower
    std::array<int, 9> actKillCounts{};  ///< by family of monster
    int startGold = 0;
    int goldGained = 0;
    int goldSpent = 0;
    int buildCheckTally = 0;

    int stealAttempts = 0;
    int stealCount = 0;
    int stolenGold = 0;
    int stageStolenGold = 0;
};
