#pragma once

#include "app/ids/UnitIds.h"
#include "battle/BattleFwd.h"

// The data of VU5BattleData, by theme.

/// A number for each kind of tower and hero.
using PerTowerType = std::array<int, unit::TowerCount>;

/// The units of the side, and those among them that rules ask for by kind.
struct SideUnits {
    UnitList units;     ///< everyone alive: towers, monsters, summons and devices
    UnitList teamUnits; ///< those placed as a team in automatic fights
    UnitLinks dragons;
    UnitLinks springUnits; ///< under the spring heal
    UnitLinks slamUnits;   ///< have learned the mountain slam
    UnitLinks soulSorbers;
    UnitLinks craftsMen;
    UnitLinks avengers;
    UnitLinks learnedSkillUnits;
    UnitLinks maskDancers;
    UnitLinks chosenMasks; ///< the dancers the player has tapped
    UnitLinks bloodWolves;
    UnitLinks blueTrees; ///< those that hold units bound
    UnitLinks treeDruids;
    UnitLinks treePriests;
    UnitLinks dreadLords;
    UnitLinks sirens;
    UnitLinks ghouls;
    UnitLinks lifeStealers;

    Weak<VU5UnitLayer> treeUnit; ///< the unseen unit that throws the thorns of the woken trees
    Weak<VU5UnitLayer> qiBallUnit;
    Weak<VU5UnitLayer> skeletonKnight;
    Weak<VU5UnitLayer> forgeTableUnit;
    Weak<VU5UnitLayer> batteryUnit;
    Weak<VU5UnitLayer> furnaceUnit;
    Weak<VU5UnitLayer> bloodBurstUnit; ///< the enemy under the assassins' blood burst, until it bursts
    Weak<VU5UnitLayer> focusUnit;      ///< the enemy that carries the most stamps
    Weak<VU5UnitLayer> defendedUnit;   ///< under the seer's defence buff
    Weak<VU5UnitLayer> protectedUnit;  ///< under the minister's protection

    // Whose skill waits for the player to pick a cell or a unit.
    Weak<VU5UnitLayer> selectedSkillUnit; ///< the healer
    Weak<VU5UnitLayer> plantingUnit;
    Weak<VU5UnitLayer> cloudMover;
    Weak<VU5UnitLayer> craftsMan;
    Weak<VU5UnitLayer> pirateUnit;
    Weak<VU5UnitLayer> skyDragon;
    Weak<VU5UnitLayer> jobUnit;
    Weak<VU5UnitLayer> skillsUnit;
};

/// How many there are of this and that.
struct SideCounts {
    PerTowerType builtTypeCounts{}; ///< counted at the end of the battle
    int guardKindCount = 0;         ///< towers that taunt
    int seerKindCount = 0;          ///< towers that reveal
    int breakerKindCount = 0;       ///< towers that break armour
    int machineCount = 0;
    int bishopCount = 0;
    int undeadCount = 0;
    int pirateBuildCount = 0;
    int interestLevel = 0; ///< towers that earn interest
    int ringCount = 0;     ///< ring blasts that have not gone off yet
    int stampCounter = 0;
    int devilStonesDropped = 0;
    std::map<int, int> coSkillCounts; ///< by skill: the towers that share it
};

/// What skills, jobs and equipment have given the whole side.
struct SideBonuses {
    RefList<VU5Skill> publicSkills;
    float skillClock = 0;       ///< charges the assassins' team attack
    int skill49CountMax = 2700; ///< the charges that the public skills need
    int skill83CountMax = 1;
    int skill84CountMax = 1200;
    int skill95CountMax = 600;
    // Set when a public skill has charged up.
    bool arcaneTimeReady = false;
    bool druidStormReady = false;
    bool spadeReady = false;
    bool bridgeRequested = false;

    PerTowerType maskBuffByType{}; ///< percent
    float markBonus = 0;           ///< against the focus unit
    float healBonusRate = 0;
    float springHealPoint = 0;
    float springHealRate = 0;
    float forgeFighter = 0; ///< attack
    float forgeArcher = 0;  ///< range
    float forgeMage = 0;    ///< intelligence
    float forgePriest = 0;  ///< attack speed
    float eagleTrainFactor = 0;
    int bearLevel = 0;
    int bearHp = 0;
    int bearDamage = 0;
    bool bearOut = false;
    bool canPlantTree = true;
    float druidTreeHp = 0; ///< the factor of a planted tree's HP
    bool piranhaOn = false;
    float piranhaValue = 0;
    bool waterFlag = false; ///< every path is under water
    bool iceFlag = false;   ///< in an ice world
    bool flagPlanted = false;
    bool hasSoulMage = false;
    bool rogueJob = false; ///< a tower has taken the job that strengthens all rogues
    bool gearPayment = false;
    bool meleeAttack = false;
    bool demonLordAwake = false;
    bool quintaSecondForm = false;

    bool gearDiscount = false;
    bool slowCurseUp = false;
    bool iceUp = false;
    bool holyBeatUp = false;
    bool treeManUp = false;
    bool bombUp = false;
    bool critUp = false;

    Weak<Sprite> cloudImage;
    Weak<VU5Field> cloudField;
    bool cloudDrifting = false; ///< on its way to another cell
    WeakList<Sprite> devilStones;
    WeakList<Sprite> avengePieces;
    float avengeNeed = 0; ///< pieces that one avenge takes
};

/// Talents of the side's towers. A flag is named after the tower type and the talent level that grants it.
struct SideTalents {
    bool gift0L1a = false; ///< the first shield man is free
    bool gift0L1b = false; ///< the first guard is free
    bool gift1L3 = false;
    bool gift1L4 = false;
    bool gift1L5 = false;
    bool gift2L1 = false; ///< mages prefer targets that are not slowed
    bool gift2L2 = false; ///< mage skills are cheaper
    bool gift2L3 = false;
    bool gift2L4 = false;
    bool gift2L5 = false;
    // The first upgrade into a cleric, sage, preacher, recluse and witch doctor is cheaper.
    bool gift3L2a = false;
    bool gift3L2b = false;
    bool gift3L2c = false;
    bool gift3L2d = false;
    bool gift3L2e = false;
    bool gift3L5 = false; ///< healing is a fifth stronger
    int gift4L1 = 0;      ///< rogue upgrades left at half price
    bool gift4L4 = false;
    bool gift4L5 = false;
    bool gift11L1 = false;
    bool gift11L4 = false;
    bool gift14L7 = false;
    bool gift15L5 = false;
    bool gift15L8 = false;
    bool gift15L10 = false;
    bool gift16L2 = false;
    bool gift17L1 = false; ///< poisoners prefer targets that are not poisoned
    bool gift17L2 = false;
    bool gift17L4 = false;
    bool gift17L5 = false;
    bool gift18L4 = false;
    bool gift18L6 = false;
    bool gift18L7 = false;
    bool gift20L3 = false;
    bool gift20L5 = false;
    bool gift21L1 = false; ///< flames last longer
    bool gift21L4 = false; ///< flames may split
    bool gift21L5 = false; ///< flames may be critical
    bool gift22L1 = false; ///< priests count as mages
    bool gift22L2 = false;
    bool gift22L4 = false; ///< skills cool down faster
    bool gift24L7 = false;
    bool gift26L4 = false;
    bool gift27L4 = false;
    bool gift28L1 = false; ///< more trees on the map
    bool gift28L9 = false;
    bool gift29L2 = false;
    bool gift29L4 = false;
    bool gift30L10 = false; ///< also takes two daggers
    bool gift31L5 = false;
    bool gift31L10 = false;
    bool gift32L1 = false; ///< pirates get cheaper
    bool gift32L3 = false;
    bool gift33L1 = false;
    bool gift33L5 = false;
    bool gift33L7 = false;
    bool gift33L10 = false;
    bool gift34L8 = false;
    bool gift61L7 = false;
    bool gift61L8 = false;
    bool gift62L7 = false;
    bool gift64L6 = false; ///< devices unite with their neighbours

    // The cell of a guard whose talent shields those behind him.
    int talent13Column = -1;
    int talent13Row = -1;
};

/// The side in an automatic fight.
struct SideFormation {
    FieldList frontFieldList; ///< its nine cells, in the order of the team's slots
    FieldList frontFields;    ///< the three of its front column
    int frontColumn = 0;
    FieldList extraFrontFields; ///< cells with an after-image, which hold the line too
    int pvpUnitCount = 0;
    int pvpKillCount = 0;
    Weak<VU5UnitLayer> pvpUnit12; ///< the berserker, who heals on kills
    bool pvpKillHeals = false;    ///< lets pvpUnit12 heal on the side's kills; nothing in the game turns it on
    Weak<VU5UnitLayer> pvpUnit25; ///< the minister, who protects
    Weak<VU5UnitLayer> pvpUnit28; ///< the druid, who casts the spring
    Weak<VU5UnitLayer> pvpUnit33; ///< the shadower, who raises ghosts
    // Opening effects that are played one after the other.
    bool pvpOpening22 = false;
    bool pvpOpening25 = false;
    bool pvpOpening27a = false; ///< a seer above level 1
    bool pvpOpening27b = false; ///< a seer above level 2
};

/// Enemies that a dungeon event has called for the next wave; -1 while there are none.
struct DungeonExtraEnemies {
    int groupKind = -1;
    int groupCount = -1;
    int monsterType = -1;
    int monsterCount = -1;
};

/// Indexes of a side's dungeon properties.
namespace sideProper {
constexpr int VoidStanceTicks = 0;
constexpr int ShadowCover = 1;
constexpr int NextEventSucceeds = 2;
constexpr int StunnedTicks = 3;
constexpr int EventLegendPieces = 4;
constexpr int WaterCells = 5;
constexpr int DoubleSpell = 6;
constexpr int CritBonus = 7;
constexpr int CritTicks = 8;
constexpr int FrenzyTicks = 9;
constexpr int LastBreathTicks = 10;
constexpr int EarlyCallPaid = 11;
constexpr int KillLegendPieces = 12;
constexpr int EventSoulStones = 13;
constexpr int Count = 14;
} // namespace sideProper

/// The side in a card-dungeon run.
struct SideDungeon {
    std::array<float, sideProper::Count> dungeonPropers{};
    DungeonExtraEnemies dungeonEventValues;
    bool critTimerOn = false;
    bool frenzyTimerOn = false;
    bool lastBreathTimerOn = false;

    int dungeonLeadType = -1;
    // The perks of the leaders.
    Weak<VU5UnitLayer> dungeonLead; ///< the druid, while he leads
    bool comboLeader = false;
    float mountHpShare = 0;
    float hpDamagePercent = 0;
    bool tauntLeader = false;
    float heavyArmourBonus = 0; ///< percent against armoured targets
    bool critHasteLeader = false;
    bool archerBounceLeader = false;
    bool poisonLeader = false;
    bool bearFighterLeader = false;
    float rangeBonus = 0;
    bool frostStormLeader = false;
    bool luckyPerCard = false;
    bool astrologerLeader = false;
    float lightSlowPercent = 0;
    bool backstabLeader = false;
    float currencyBonusPercent = 0;
};
