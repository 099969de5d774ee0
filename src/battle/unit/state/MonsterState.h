#pragma once

#include "app/Engine.h"
#include "app/ids/UnitTraitIds.h"
#include "battle/BattleFwd.h"

#include <array>
#include <vector>

// The counters and limits without a value here are drawn at random by the unit's constructor or its kind's set-up.

/// What a wave gives its monsters, and what their death yields.
struct WaveMemberState {
    int spawnWave = 0;    ///< the wave it came with
    int monsterIndex = 0; ///< its place in that wave
    int killGold = 0;
    int keys = 0;
    bool notCounted = false; ///< the wave may end while it lives
    int abilityKind = ability::None;
    bool isAbilityLeader = false; ///< the giant of a wave with an ability
    float abilityHpFactor = 0;
    bool soulExpBonus = false;
    bool foreverWaveBoss = false;
    bool dropsJobStone = false;
    bool groupJobStone = false;
    bool dropsChosenPieces = false;
    bool dropsFixedPieces = false;
    bool carriesBlackStone = false;
    bool sneakMaster = false;
    bool noScriptTarget = false;
    int goldDropped = 0; ///< by the joker
    int goldDropMax = 0;
    int blinkLeft = 1;
    int blinkTotal = 1;
    bool blinkerFlag = false;
    bool healSelfFlag = false;
    bool poisonAttackFlag = false;
    bool hasClaw = false;
    int clawTicks = 0;
};

/// Obstacles and stage pieces that are units.
struct SceneryState {
    bool onBramble = false; ///< is a bramble or other placed scenery
    bool brambleAddsTime = false;
    bool brambleMarksCell = false;
    int hiddenTower = -1;
    bool secretItemCarrier = false;
    bool secretTouched = false;
    int steleKind = 0;
    bool xVariant = false;
    bool netOnUnit = false; ///< a spider net thrown over a tower
    bool maskDancerKind = false;
    WeakList<VU5Field> triggerCells;
    Weak<VU5Ball> stoneBall;
    int rollStartIndex = 0;
    bool entranceGate = false;
};

struct UndeadState {
    float gangFogCount = 0;
    Weak<VU5UnitLayer> chainPartner;
    bool chainLead = false;
    bool chained = false; ///< a prisoner in chains, whose damage reduction is fixed at 70 %
    bool skeletonCharging = false;
    int skeletonChargeCount = 0;
    int skeletonChargeTime = 0;
    bool bonePrisonKind = false;
    int bonePrisonCount = 0;
    int kingRebirths = 0;
    float knightRaisesLeft = 0;
    float knightRaisesTotal = 0;
    bool psykerGhost = false;
    float psykerGhostTime = 0;
    bool secondLife = false;
    bool raking = false;
    float rakeCount = 0;
    float rakeLimit = 0;
    float rakeTime = 0;
    bool ghostMateChanged = false;
    float callSoldierCount = 0;
    float callSoldierLimit = 0;
    bool devoured = false;
    int devourStacks = 0;
    int devourCount = 0;
    int devourHpBase = 0;
    float devourAp = 0;
};

/// Goblins, their machines and the worm.
struct GoblinState {
    bool carriesBomb = false;
    bool repairKind = false;
    float repairCooldown = 0;
    bool operatorOnDeath = false;
    bool machineWaiting = false;
    bool machineReady = false;
    bool machineForm = false; ///< the T-01
    int bossPower = 0;        ///< what a gunner hands on to the T-01
    bool shakeKind = false;
    float shakeCount = 0;
    bool iceMachine = false;
    float iceAttackCount = 0;
    bool fireMachine = false;
    float fireAttackCount = 0;
    bool missileMachine = false;
    float missileAttackCount = 0;
    float flyGearCountdown = 0;
    float grenadeCountdown = 0;
    bool isGrenade = false;
    float grenadeFuse = 0;
    bool isTramcar = false;
    bool tramCarStarted = false;
    Weak<VU5Ball> cartBall;
    bool isWormHead = false;
    UnitLinks wormSegments;
    int wormLength = 0;
    int wormGrowth = 0;
    int segmentIndex = -1;
    std::vector<Point> wormSteps;
    Point wormTarget;
    float wormAxis = 0;
    float wormVertical = 0;
    Weak<VU5Ball> wormBall;
};

struct ForestState {
    float treeRedHealCount = 0;
    bool isTreeBlue = false;
    bool blueMagicCast = false;
    bool isTreeYellow = false;
    float treeYellowMagicCount = 0;
    bool movingToTree = false;
    Weak<VU5Field> treeTargetField;
    bool isTreePurple = false;
    bool isTreeElder = false;
    float treeElderMagicCount = 0;
    bool isShadowSeed = false;
    float seedMagicCount = 0;
    bool isTreeBoss = false;
    int treeBossMagicsDone = 0;
    float mushRoomAttackCount = 0;
    bool isWaterDragon = false;
    float waterDragonMoveCount = 0;
    int waterDragonMoves = 0;
    // isTreeAncient and treeHeartBombed are with the life state, which every tick reads.
    float treeAncientMagicCount = 0;
    bool branchesRetracted = false;
    bool isTreeVines = false;
    float treeVinesMagicCount = 0;
    float vinesPoisonCount = 0;
    float vinePoisonInterval = 100;
    bool grownByDruid = false;
};

/// Fog demons and slimes.
struct FogState {
    bool inFog = false;
    bool fogHealKind = false;
    int fogHealCount = 0;
    bool fogCreateKind = false;
    int fogCreateCount = 0;
    bool greenFogKind = false;
    int greenFogCount = 0;
    bool fearKind = false;
    int fearCount = 0;
    int fearLimit = 1000;
    bool fearing = false;
    float fearEndTime = 0;
    WeakList<VU5Field> blackFogCells;
    WeakList<VU5Field> redFogCells;
    int arcPathIndex = 0;
    bool stoneLocked = false; ///< the arc demon as a stone
    Weak<VU5Field> stoneCell;
    int stoneCount = 0;
    Weak<VU5Field> fogCallerField;
    bool fogCallerSettled = false;
    float fogSpreadCount = 0;
    bool slimeHealKind = false;
    int slimeHealCharges = 0;
    int slimeHealCount = 0;
    int slimeHealTime = 0;
    bool slimeHealing = false;   ///< the king is calling
    bool slimeGathering = false; ///< a small slime hurries to the king
    int splitsLeft = 0;
    int bigSplitsLeft = 0;
    int splitStep = 10; ///< percent of its hit points between two splits
};

struct PirateCrewState {
    bool onShip = false;
    bool isBarrel = false;
    bool bucketKind = false; ///< rolls barrels
    float bucketCharges = 0;
    bool carriesBucket = false; ///< rides one
    int bucketAp = 0;
    bool cannonKind = false;
    bool cannon = false;
    float cannonCount = 0;
    bool sailorSummonKind = false;
    float sailorSummonCount = 0;
    bool rumKind = false;
    int rumCharges = 0;
    int rumCount = 0;
    bool fixing = false;
    bool repairing = false; ///< its hammering loop has started
    Weak<VU5Field> fixField;
    int fixRow = -1;
    bool tiredAtHalf = false; ///< the real captain
    bool tiredShown = false;
    bool octopusActive = false;
    float octopusCount = 0;
    int octopusActions = 0;
};

struct SeaState {
    int fishManKind = 0; ///< also its damage to the statue
    bool reachedStatue = false;
    WeakList<VU5Field> evolveCells;
    std::vector<int> gemsTaken;
    bool inWater = false;
    bool isCrab = false;
    int crabColour = 0;
    bool turtleKind = false;
    bool eagleKind = false; ///< nothing hits it
    bool runsFaster = false;
    int speedStacks = 0;
    Point lastPosition;
    Point prevPosition;
    Point runDirection;
    bool murlocCharging = false;
    float murlocChargeTime = 0;
    float murlocRun = 0;
    bool fishTauntKind = false;
    int fishTauntCount = 0;
    int fishTauntLimit = 0;
    bool gazing = false;
    int sepiaInkCount = 0;
    int sepiaInkLimit = 0;
    bool circleWalker = false; ///< the naga prince
    Weak<VU5Field> magicField;
    int magicVisits = 0;
    int tridentShots = 0;
    bool foreverWaveAdded = false;
    bool hornKind = false; ///< the naga king
    int hornCount = 0;
    int hornLimit = 0;
    int forceColour = 0;
    float bubbleCount = 0;
    float tsunamiCount = 0;
};

/// The castle's guards and the wolves they turn into.
struct WolfState {
    int goldArmor = 0; ///< charges; each swallows a whole hit
    int goldArmorMax = 0;
    int pendingType = -1;
    bool drawFireKind = false;
    float drawFireCount = 0;
    float drawFireLimit = 0;
    float feteCount = 0;
    float feteLimit = 0;
    bool shadowWolfKind = false;
    float clawCount = 0;
    float clawLimit = 0;
    bool hittingAll = false; ///< winding up its claw
    float hitAllCount = 0;
    float bloodSuckTime = 0;
    bool marquisShot = false;
    bool marquisFear = false;
    std::array<bool, 2> marquisSkillsUsed{};
    int tearMarks = 0; ///< tears ordered so far
    Weak<VU5UnitLayer> tearTarget;
    bool tearChase = false;
    float tearDamage = 0;
    float ironSmithCount = 0;
};

/// Spiders, watchers and the creatures of the snow.
struct WildState {
    float spiderBirthTime = 0;
    float spiderHatchTime = 0;
    float netHealTime = 0;
    float chakramTime = 0;
    float bindTime = 0;
    bool givesGuardHalo = false; ///< guardHaloed is the mark of those inside it
    float captainShare = 0;      ///< spiders a watcher captain has killed
    float frostRingCount = 0;
    float frostRingLimit = 0;
    float transMonsterCount = 0;
    float snowBallCount = 0;
    float snowBallLimit = 0;
    float iceSealCount = 0;
    float iceStormCount = 0;
    float iceStormLimit = 0;
    float walkPauseCount = 0;
};

struct DemonState {
    int blinkStepCount = 0; ///< the void terror's and the fog caller's look for a place to blink to
    Point voidBlinkPoint;
    Point conveyPoint;
    bool ownPathTaken = false;
    float approachDistance = 0;
    float demonSkinCount = 0;
    int demonSkinAp = 0;
    float succubusCount = 0;
    float hellFireCount = 0;
    float quintaWaveCount = 0;
    float spreadCount = 0;
    int spreadRadius = 1;
    int fogRadius = 1;
    float demonHealCount = 0;
    float callGateCount = 0;
    float towerCrushCount = 0;
    float aeroliteCount = 0;
    float callDemonCount = 0;
    bool callingDemons = false;
    float summonDemonCount = 0;
    bool ghostDemonOfWizard = false; ///< its touch chills
    float countdownDeadCount = 0;
    float miasmaCount = 0;
    float hotWarCount = 0;
    float hotWarLimit = 0;
    float hotWaveCount = 0;
    float burningEarthCount = 0;
    float burningEarthLimit = 0;
    float devilMeteorCount = 0;
    bool meteorMarked = false;
    float meteorCountdown = 0;
    Weak<VU5Field> meteorCell;
    UnitLinks devilArms;
    Weak<VU5UnitLayer> devilOwner;
    Point homePoint;
    bool armBeaten = false;
};

/// The chimera and Fenrir.
struct WorldBossState {
    bool chimeraPart = false;
    bool chimeraHead = false;
    bool headAttacking = false;
    bool headUltraOn = false;
    float headRestTime = 0;
    float headRecoverTime = 200;
    float curseCount = 0;
    float curseLimit = 2000;
    float ringCount = 0;
    float ringLimit = 2000;
    float snakeSleepCount = 0;
    float invincibleCount = 0;
    float invincibleLimit = 3000;
    bool worldBossUltraOn = false; ///< Fenrir by day
    float nightCountdown = 2000;
    bool isDashing = false;
    int afterimageCount = 0;
    Weak<VU5Ball> contactBall;
};
