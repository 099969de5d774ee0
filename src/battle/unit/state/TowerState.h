#pragma once

#include "app/Engine.h"
#include "app/ids/UnitTraitIds.h"
#include "battle/BattleFwd.h"

#include <array>
#include <vector>

/// What learning a skill in battle switches on, with the numbers of the skill at its level.
struct LearnedSkills {
    // Fighters
    bool hasChopBlade = false;
    float comboUltraPower = 0;
    bool horseBallLogic = false;
    float horseBallBase = 0;
    float horseBallRate = 0;
    float teamChargeRate = 0;
    int attendantCount = 0;
    int attendantDamage = 0;
    bool berserkAtWaveStart = false;
    bool hasCrash = false;
    float crashRate = 0;
    int crashDamage = 0;
    bool hasThrow = false;
    float throwInterval = 200;
    float throwDamage = 0;
    bool hasSlam = false;
    int slamDamage = 0;
    int guardStacks = 0; ///< percent damage reduction behind the raised shield
    bool noHurtLearned = false;
    float toughHpRate = 0;
    float noHurtHeal = 0;
    float wallShieldDefense = 0;
    float wallShieldMax = 0; ///< how long the wall stands
    bool hasBladeRoar = false;
    float bladeRoarRate = 0;
    float sweepValue = 0;
    float dragonSkillChance = 0;
    bool hasDragonBlood = false;
    float dragonBloodLimit = 0;
    float whistleShare = 0;
    float whistleChance = 0;

    // Archers and their pets
    int arrowMeteorCount = 0;
    float arrowMeteorFactor = 0;
    bool hasEnergyBoost = false;
    float repairBonus = 0;
    bool hasMirror = false;
    float mirrorGain = 0;
    int mirrorCount = 0;
    float energyNetValue = 0;
    float paraFactor = 0;
    float swampUltraRate = 0;
    float swampUltraTime = 0;
    bool hasEagle = false;
    float eagleDamage = 0;
    bool hasRoll = false;
    int rollDamage = 0;
    bool hasBearClaw = false;
    float bearClawDamage = 0;
    bool counterStrike = false;
    float counterChance = 0;
    float lifeStealRate = 0;
    float attackSpeedFactor = 0; ///< of its bursting pets
    float petBurstTime = 0;
    float stampCritRate = 0;
    float stampCritDamage = 0;
    bool hasHeadTag = false;
    bool hasPoisonBurst = false;
    float burstPotionValue = 0;
    bool hasPoisonToxic = false;
    int poisonPotionBonus = 0;
    bool hasFeedBack = false;
    float reducePotionValue = 0;

    // Mages
    bool hasIcePiece = false;
    float blizzardScale = 1; ///< size of every frost area
    float iceWorldTime = 0;
    bool hasBigFireBall = false;
    bool totemThunder = false; ///< the warlock's pillar of flame
    float flamePillarDamage = 0;
    bool hasFlameDeadly = false;
    float flameDeadlyLine = 0; ///< hit points below which a hit executes
    float aeroliteBase = 0;
    float aeroliteFactor = 0;
    bool hasIntAura = false;
    float intAuraValue = 0;
    bool hasBarrage = false;
    float barrageChance = 0;
    bool hasArcaneTime = false;
    float arcaneRewindTime = 0;
    float sheepDuration = 0;
    bool hasQuickCharge = false;
    float chargeBoost = 0;
    bool hasChainLightning = false;
    float lightThreshold = 0;
    float chainAllBonus = 0;
    bool hasMissingHpBonus = false;
    float missingHpBonusRate = 0;
    float lightingPerEnergy = 0;
    bool hasSkeletonMage = false;
    float skeletonMageChance = 0;
    float skeletonMageDamage = 0;
    bool hasSkeletonKnight = false;
    float skeletonKnightDamage = 0;
    float skeletonKnightHp = 0;
    bool hasSacrifice = false;
    int soulDamage = 0; ///< of a sacrificed skeleton's explosion
    float skeletonKingDamage = 0;
    float skeletonKingHp = 0;
    float soulEnhanceChance = 0;
    float soulEnhanceBoost = 0;
    float soulAttackDamage = 0;
    float soulAttackFactor = 0;
    bool hasSoulSiphon = false;
    float soulGrowRate = 0;
    float soulWaveChance = 0;
    bool hasSoulDamageRate = false;
    float soulDamageRate = 0;
    bool hasSoulGift = false;
    float soulGiftRate = 0;
    bool hasSoulCall = false;
    float soulCallValue = 0;
    bool hasSoulLine = false;
    float soulLineShare = 0;

    // Priests
    bool hasClean = false;
    int cleanCountMax = 0;
    bool hasDeathBy = false;
    float deathByRate = 0;
    float massHealAmount = 0;
    bool hasHolyHaste = false;
    float holyHasteRate = 0; ///< per enemy in reach
    float holyHasteUndead = 0;
    bool radiantHealing = false;
    float radiantHealRate = 0;
    bool atonement = false;
    float skill68Max = 150; ///< wait between two chants
    float chantStrength = 0;
    int undeadBonus = 0;
    float crazyEyeDamage = 0;
    float crazyEyeDuration = 0;
    bool hasRateAura = false;
    float rateAuraValue = 0; ///< percent
    bool hasHolyShield = false;
    float shieldPoint = 0;
    int shieldBonus = 0;
    bool hasDefenseAura = false;
    float defenseAuraValue = 0;
    bool hasThunderTotem = false;
    float chainRatio = 0;
    float chainHops = 0;
    bool hasCureTotem = false;
    float cureTotemHeal = 0;
    bool hasFireTotem = false;
    float fireTotemDamage = 0;
    float bloodthirstyFactor = 0;
    float bloodthirstyDuration = 0;
    float springHeal = 0;
    float springHighHealRate = 0;
    bool hasDruidStorm = false;
    float stormDamage = 0;
    float stormLifetime = 0;
    float peaceRate = 0;
    float peaceDuration = 0;
    bool hasFaith = false;
    bool hasReborn = false;
    int qiStacks = 0;

    // Rogues
    bool hasInterest = false;
    float interestInterval = 0;
    int interestGold = 0;
    bool hasBackstab = false;
    float backstabRate = 0;
    bool hasBloodBurst = false;
    float bloodBurstDelay = 0;
    float bloodBurstFactor = 0;
    bool hasKilling = false;
    float killingDamage = 0;
    bool hasShadowRule = false;
    float ghostRate = 0; ///< share of its damage that its ghosts inherit
    bool hasImitate = false;
    float imitateInterval = 300;
    float imitateDuration = 0;
    int imitateDamage = 0;
    bool hasCopySkill = false;
    float copySkillInterval = 180;
    float copyDuration = 0;
    float copyDamageBonus = 0;
    float sneakSlowdown = 1; ///< divides both intervals while hidden
    bool hasPiranha = false;
    float chakramScaleBonus = 0;
    float chakramCloseBonus = 0;
    bool huntLearned = false;
    float huntKillStep = 0;
    float huntBonusPercent = 0;
    int avengeTimeFull = 0;
    bool hasKnifeFan = false;
    int bladeCount = 0;
    float bladeFactor = 0;
    bool hasStiflingDagger = false;
    float daggerPierceChance = 0;
    float daggerRange = 0;
    bool hasGrace = false;
    float graceCritRate = 0;
    float graceCritDamage = 0;
    float phantomBladeRounds = 0;
    float phantomBladeCrit = 0;
};

/// What every placed tower keeps.
struct PlacedTowerState {
    bool canUpgradeHere = false;
    int upgradeType = -1;
    std::vector<int> upgradeChoices; ///< of a base tower
    bool noUpgrade = false;          ///< the tutorial holds its upgrade back
    bool freedPrisoner = false;
    int maskType = -1;       ///< the tower hidden behind a mask dancer
    float connectFactor = 0; ///< weight of its connected neighbours
    bool connectHigh = false;
    bool hasCopyScale = false; ///< an imitation at copyScale of the original's strength
    float copyScale = 0;
    std::vector<int> changes; ///< map events already applied to it
    // Counters of equipment effects.
    float effect37Time = 0; ///< until it may reflect again
    float holyBurnCount = 0;
    int pvpHealCount = 0;
    int pvpHealInterval = 80;
    float selfCleanTime = 300;
    float selfCleanInterval = 300;
    float plumeCount = 0;
    float plumeStepCount = 0;
    float plumeBonus = 0;
    bool twinDaggers = false; ///< wears both daggers of the twin shadow
    Weak<VU5Ball> blackFrostBall;
};

struct FighterState {
    int caromCount = 0; ///< melee hits of the running combo
    float caromTime = 0;
    bool caromRepeat = false;
    bool comboFinisherNext = false;
    bool sameTargetMode = false;
    float sameTargetCount = 0;
    bool ultraFrenzy = false; ///< the combo ultra: strikes without waiting
    float ultraFrenzyRate = 0;
    int ultraComboCount = 0;
    bool lifeStealPending = false;
    bool bladeStormOn = false; ///< the light blade's ultra
    bool nextWheel = false;
    int wheelCount = 0;
    bool dismounted = false;
    bool remountOnFullHeal = false; ///< its life link has kept it in the saddle
    bool teamCharging = false;
    int phantomChargesLeft = 0;
    bool phantomMoving = false;
    bool berserkable = false;
    bool berserkStarting = false;
    bool berserking = false;
    int berserkTime = 0;
    int berserkBonus = 0;
    int berserkExtension = 0; ///< ticks that an early call adds to the next berserk
    bool cantBerserk = false;
    float cantBerserkTime = 0;
    bool isCastingUltra = false; ///< the guard's shield is raised, by its button, its ultra or its opening action
    bool wallShieldUp = false;   ///< by its ultra, until wallShieldCount reaches wallShieldMax
    float wallShieldCount = 0;
    bool openingShieldUp = false; ///< by its opening action, for wallShieldTime
    float wallShieldTime = 0;
    UnitLinks wallUnits;
    mutable Point hammerDirection; ///< left behind by the range test
    float throwCount = 0;
    bool hammerMarked = false;
    float hammerCount = 0;
    float hammerInterval = 100;
    bool isSlamming = false;
    float slamCooldown = 0;
    float dragonBloodCount = 0;
    bool whistleActive = false;
    float whistleTime = 0;
    int comber = 0;          ///< the heart sword's combo
    std::vector<int> tricks; ///< the rose sword's queue
    bool trickRunning = false;
    bool trickAction = false;
    bool dragonSky = false;
    float dragonUpTime = 0;
    Point dragonPoint;
};

struct ArcherState {
    bool bursting = false;
    int burstTime = 0; ///< left
    int burstCooldown = 0;
    int burstMark = 0; ///< bursts started by criticals during this one
    bool isArrowMeteor = false;
    int arrowMeteorShots = 0;
    int focusShots = 0;
    Point focusPoint;
    bool inEnergyNet = false;
    Weak<VU5Ball> energyNet;
    int eagleCounter = 0;
    bool clawing = false; ///< the bear's claw is playing
    int bearClawCount = 0;
    int bearClawInterval = 80;
    bool aiming = false;
    bool isUltraAim = false;
    bool aimChained = false;
    int aimCount = 0;
    int aimLimit = 0;
    int aimCooldown = 0;
    float poisonBurstCount = 0;
    float poisonToxicCount = 0;
    float feedBackCharge = 0;
};

struct MageState {
    int blizzardCount = 0;
    bool isBlizzardReady = false;
    int icePieceCount = 0; ///< the next shot carries an ice piece once it is below 0
    int iceWorldUses = 0;
    float warlockCount = 0;
    float warlockMax = 80;
    bool flameMastery = false;
    int arcaneCount = 0;
    int arcaneInterval = 50;
    float lightingPoints = 0;
    bool lightingDouble = false;
    bool charging = false; ///< gathering lightning while idle
    float idleSinceLightning = 0;
    int chargeDelay = 30;
    float soulBombCount = 0;
    float soulBombMax = 220;
    bool soulFeeding = false; ///< the necromancer's ultra: its running skeletons feed it
    float soulFedHp = 0;
    float soulFedDamage = 0;
    bool soulRunning = false;    ///< a skeleton on its way to explode
    bool actionAdvanced = false; ///< a skeleton sped up by a soul mage
    float advanceRate = 0;
    bool highForm = false; ///< a skeleton strengthened by a soul mage
    float highFormDamage = 0;
    bool greenLineOn = false;
    int lichCooldown = 0;

    int soulLevel = 1;
    float soulExp = 0;
    int soulExpBase = 0; ///< levels up to this one cost the minimum
    float soulTime = 0;
    std::vector<bool> soulAbilities; ///< true when learned
    std::vector<int> soulChoices;    ///< skill ids on offer
    bool soulChoicePending = false;
    bool soulSplitOn = false;
    float soulSplitTime = 250;
    float soulDrainCount = 0;
    float soulDrainInterval = 20;
    float soulDrainShare = 0.05f;
    Weak<VU5UnitLayer> soulPartner;
    Weak<VU5UnitLayer> soulSource;
    bool soulLinked = false; ///< draws a soul line
    bool soulTarget = false; ///< a soul line ends at it
    float soulLineTime = 0;
    float soulLineCooldown = 0;
    bool hasPet = false;
    bool petOwnInterval = false; ///< on the skull: it is strong and fights at its own pace
    int petTalkCount = 0;
    int petMoveCount = 0;
    int petActionCount = 0;
};

struct PriestState {
    int cleanCount = 0;
    int deathByCount = 0;
    int deathByInterval = 150;
    float rebornMateCount = 0;
    int rebornAllCount = 0;
    float skill68Count = 0; ///< towards the next chant
    int seerShieldCount = 0;
    float seerShieldCount2 = 0;
    Weak<VU5Shield> givenShield;
    WeakList<VU5Field> activatedTrees;
    float thornDamage = 0;
    int treeStage = 1; ///< of a sapling
    bool treeGrowing = false;
    int treeHeal = 500;
    int treeHealCount = 0;
    int treeHealInterval = 10;
    WeakList<Node> totems; ///< on the map, tagged with their skill
    int totemCount = 0;
    int totemInterval = 40;
    float thunderCounter = 0;
    float qi = 0;
    std::array<BallLinks, 2> qiLinks;
};

struct RogueState {
    float interestCount = 0;
    float killCount = 0;
    float killRetry = 200;
    float imitateCount = 0;
    float copySkillCount = 0;
    int pirateLevel = 0;
    float pirateRate = 1.8f; ///< damage factor per pirate level
    bool hasTideChart = false;
    Weak<VU5Field> tideTargetField;
    bool diving = false;
    WeakList<VU5Field> combineFields;
    int bombs = 0; ///< on a hired bomber
    bool avengeAvatar = false;
    float avengeTime = 0;
    std::array<int, monsterFamily::Count> huntKills{};
    BallLinks chakramBalls;
    bool farStrike = false;     ///< the phantom blade's ultra
    float phantomBladeTime = 0; ///< its fans left
    float knifeFanCount = 0;
    bool knifeFanReady = false;
    BallLinks fallenFeathers;
};

/// The craftsman's forge table, battery and furnace, and the bonfire.
struct DeviceState {
    UnitLinks devices; ///< on the craftsman
    Weak<VU5UnitLayer> craftsman;
    int deviceHp = 0;
    int batteryLevel = 1;
    float batteryRate = 0;
    float batteryDemage = 0;
    float furnaceDemage = 0;
    bool furnaceClosed = false;
    float furnaceCooldown = 0; ///< until it takes the next monster
    float furnaceInterval = 0;
    float furnaceBurnDuration = 0;
    float furnaceBurnTime = 0; ///< left of its glow after a burn
    float furnaceBurnRate = 0;
    UnitLinks furnaceVictims;
    Weak<VU5UnitLayer> furnaceVictim;
    bool furnaceDrops = false; ///< pulls monsters in
    float furnaceDropCount = 0;
    int fireHeat = 40;
    float fireHeatMax = 100;
    float fireHits = 0;
    float heatLossCount = 0;
    float warmingCount = 0;
};

struct DragonState {
    int dragonLevel = 0; ///< its size, 0 to 4
    int dragonMood = -1;
    int dragonMoodType = -1;
    std::array<bool, 5> hasGrownDragon{}; ///< on the rider: white, frost, shadow, fire, crystal
    // dragonLeaving is with the life state, which every tick reads.
    bool dragonAway = false;
    bool dragonCharging = false;
    float dragonChargeCount = 0;
    float dragonChargeLimit = 200;
    bool dragonLasering = false;
    float dragonLaserCount = 0;
    float dragonRestTime = 0; ///< left of the laser
    float airBombCount = 0;
    int airBombs = 0;    ///< dropped so far
    int frostPieces = 0; ///< frost or ash absorbed
    int loosePieces = 0; ///< towards the next of them
    float frostCoffinCount = 0;
    float fireShadowFearCount = 0;
    float stolenDemage = 0; ///< the shadow dragon's
    int ghostsMade = 0;
    bool bombGhostsActive = false;
    float bombGhostTime = 0;
    float bombGhostDamage = 0;
    float lavaRoadCount = 0;
    float lavaRoadLimit = 1100;
    int stonesAbsorbed = 0;
    std::array<bool, dragonMagic::Count> learnedMagics{};
    float magicRuneCount = 0;
    float magicRiotCount = 0;
    float magicStormCount = 0;
    float magicBlinkCount = 0;
    float twistNetherCharge = 0;
    bool magicRiotOn = false;
    float magicRiotTime = 0;
};
