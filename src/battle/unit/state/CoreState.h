#pragma once

#include "app/Engine.h"
#include "app/ids/DungeonPropertyIds.h"
#include "app/ids/EquipIds.h"
#include "app/ids/UnitTraitIds.h"
#include "battle/BattleFwd.h"
#include "battle/records/VU5Poet.h"
#include "battle/records/VU5Statistics.h"
#include "battle/unit/VU5Buff.h"
#include "model/equip/VU5EquipManager.h"
#include "model/unit/VU5UnitModel.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

/// Who the unit is.
struct IdentityState {
    VU5UnitModel model; ///< the unit's own copy of its kind's definition
    VU5EquipManager equipManager;
    std::bitset<equipEffect::Count> equipEffectFlags; ///< effects switched on when the tower was placed
    std::vector<Strong<VU5Skill>> skills;             ///< learned and unlearned, in the order added
    VU5Buff buff;
    VU5Poet poet;
    VU5Statistics statistics;
    int level = 0;
    int power = 1; ///< a tower's grade, or the strength a wave gives its monsters
    int maxGrade = 0;
    int coinCost = 0;    ///< gold paid for this tower so far
    int originType = -1; ///< the kind before it lost its armour
    int unitId = 0;
    int job = -1;
    int skinId = -1;
    bool hasSkin = false; ///< skinId has been applied
    bool side = true;     ///< true for the player's
    bool originalSide = true;
    bool isMonster = false;  ///< a wave monster or summon, not a side's tower or hero
    bool isDisplay = false;  ///< shown in a panel; set it before initWithType
    bool skipSkills = false; ///< the battle's hidden preview unit: no skills, no attachments
    bool isBoss = false;
    bool hugeBoss = false; ///< a world boss, which percentage effects skip
};

/// Hit points, armour and the ways out of play.
struct LifeState {
    // What decides whether the unit counts as dead comes first and together, since every tick asks it of every unit.
    int hp = 0;
    bool tired = false;        ///< knocked out until healed full
    bool exhausted = false;    ///< its fall has been handled; counts as dead
    bool removed = false;      ///< taken out of play; counts as dead
    bool keptAlive = false;    ///< never dead, whatever its hit points
    bool reached = false;      ///< at the end of its path
    bool reachedFinal = false; ///< at the escorted unit
    bool dragonLeaving = false;
    bool isTreeAncient = false;
    bool treeHeartBombed = false;
    bool linked = false;     ///< a hit box or segment that lives and dies with linkedUnit
    bool leftBattle = false; ///< every link to it has been cut

    int armour = 0;
    int totalApMax = 0;  ///< extra armour of the armoured state
    int flatHpBonus = 0; ///< from the blood curse equipment
    Strong<VU5Shield> shield;
    // The model's values at this level and power, worked out on first use; the maker of a special unit sets its own.
    mutable int firmHpBasic = 0;
    mutable int firmDemageBasic = 0;
    mutable bool useFirmHp = false;
    mutable bool useFirmDemage = false;
    bool takenAsAsh = false; ///< a fire dragon has fed on its death
    bool noDeathEffect = false;
    bool noDieAnimate = false;
    bool vanishOnDeath = false;
    bool wasExecuted = false;
    bool slimeOnDeath = false; ///< killed by green fog
    int slimePower = 0;        ///< of that fog
    bool hurt = false;
    int hurtTicks = 0;
    float noHurtTicks = 0;
    float noHurtHealTimer = 0;
    float recoverProgress = 0; ///< hit points refilled so far by a slow recovery
    float selfHealCooldown = 0;
    float repairTimer = 0;
    int healPool = 0; ///< healing gathered from hits, shared out by the next ring
    int damageTaken = 0;
    std::int64_t damageDealt = 0;
    bool hornGiven = false;
    bool reviveUsed = false;
    bool reborning = false;
    bool reborned = false;
    int rebornCounter = 0; ///< ticks since it last revived a friend
};

/// Its links to other units that are cut on every unit whenever one leaves the battle; together, so that the cutting
/// reads little of each.
struct TieState {
    Weak<VU5UnitLayer> stampTarget; ///< a sniper's mark
    Weak<VU5UnitLayer> sameTarget;  ///< struck again and again, for a growing bonus
    Weak<VU5UnitLayer> currentTarget;
    Weak<VU5UnitLayer> flyBladeTarget;
    Weak<VU5UnitLayer> prisoner; ///< on the prison
    Weak<VU5UnitLayer> grenadeTarget;
    Weak<VU5UnitLayer> deathByVictim;
    Weak<VU5UnitLayer> ghostOwner; ///< the dragon that a dragon ghost copies
    UnitLinks tridents;
    UnitLinks ghosts;
    Weak<VU5UnitLayer> pet; ///< the talking skull
};

/// What may aim at the unit, and what a hit on it does.
struct ExposureState {
    bool untouchable = false;  ///< never a target
    bool untargetable = false; ///< the chimera's body, which only its heads stand for
    bool ignoresTaps = false;  ///< a part of a boss that cannot be chosen
    bool concealed = false;    ///< out of sight: a target only while chosen
    bool invulnerable = false; ///< hits do nothing, until someone clears it
    bool invincible = false;   ///< hits do nothing for invincibleTime
    int invincibleTime = 50;
    float lastStandBonus = 0; ///< percent damage while a last stand lasts
    bool oneDamagePerHit = false;
    bool doubleDamageTaken = false;
    bool countsBossDamage = false;
    bool visibleOnlyWhenLit = false;
    bool litUp = false;
    bool chosen = false;
    bool drawsFire = false; ///< attackers prefer it the nearer it is
    bool maxDanger = false; ///< taunters take it first
    bool flying = false;
    bool anchored = false; ///< close attacks reach it only near anchorPoint
    Point anchorPoint;
    bool breakable = false;
    bool shieldRemit = false; ///< no damage at all: the reviving lich
    int remitFlat = 0;
    float remitBonus = 0; ///< from a guard's shared shield wall
    int armourBreak = 0;
    float defenseCut = 0;      ///< defence is divided by 1 + this
    float coldWeakness = 0;    ///< share by which ice hurts it more, near a frost dragon
    float frostBloodCount = 0; ///< toward the next bite of that dragon's cold
    bool bladePursued = false; ///< a fly blade has followed it out of reach once
    float auraDamageRate = 0;
    int crashCount = 0; ///< knock-backs suffered
    int holyBeatCount = 0;
    int freezeHitCount = 0;
    std::array<int, 4> comboMarks{}; ///< combo stages that have struck it
    bool frostDone = false;          ///< a dragon knight's frost has frozen it once
    bool burnDone = false;           ///< a dragon knight's fire has burned it once
};

struct ImmunityState {
    bool immuneCharm = false;
    bool immuneCrash = false; ///< knock-backs, traps and pulls
    bool immuneFaint = false;
    bool immuneSleep = false;
    bool immuneTaunt = false;
    bool immuneSlow = false;
    bool immuneMeleeSlow = false;
    bool immunePoison = false;
    bool immuneFreeze = false;
    bool immuneSneakBomb = false;
    bool immuneExecute = false;
    bool immuneHitEffect = false;
    bool immuneIgnite = false;
    bool immuneHolyBeat = false;
    bool immuneStone = false;
    bool immuneNet = false;
    bool mindControlImmune = false;
    bool noTransform = false;
    bool noGemCopy = false;
    bool ignoreFieldEvent = false; ///< pits and traps
};

/// The action cycle. Counters gain the game speed on every tick of their timer.
struct ActionState {
    int actionCount = 0;
    int dungeonActionCount = 0;
    int attackCount = 0;  ///< actions completed
    bool stunned = false; ///< cannot act: a faint, a scripted move, an animation that must finish
    bool casting = false; ///< waits in place for castTime
    float castTime = 0;
    bool attackInProgress = false;
    bool attackQueued = false; ///< the attack animation plays once more
    bool chopping = false;
    bool fastShot = false;      ///< while it looses a volley, whose shots fly faster
    bool noAttackLimit = false; ///< a monster that attacks without being taunted
    int pendingStrikes = 0;     ///< follow-up strikes that need no waiting
    float dispatchCooldown = 0; ///< the pause between two falling stars
    int bonusShots = 0;
    float bonusShotRate = 0;
    float bonusDemage = 0; ///< flat, granted in battle by a button or a tool
    float demagePercent = 0;
    float killStacks = 0; ///< percent damage and haste that the abyss equipment has gathered
    float runeStrength = 0;
    float eventHasteTime = 0; ///< a cell event speeds the unit up
    // The side's task buffs, in percent.
    float buffDemageRate = 0;
    float buffRangeRate = 0;
    float buffIntervalRate = 0;
    float buffHpRate = 0;
    std::bitset<11> techFlags; ///< the ten family banes in research order, then the boss bane
};

struct EnergyState {
    float energy = 0;
    float energyRateBonus = 0;
    float energySlow = 0;    ///< share of the gain lost while slowed
    bool ultraReady = false; ///< the gauge is full and the ultra timer runs
    bool ultraShown = false; ///< its energy button is lit
    bool energyLocked = false;
    bool pvpActionPending = false; ///< its opening action is scheduled
    bool pvpActionReady = true;    ///< the guard's opening shield or the berserker's last stand is unused
    float teamEnergyCount = 0;
};

/// Where the unit stands and how it walks.
struct MarchState {
    Weak<VU5Field> currentField;    ///< the cell a tower owns; getCurrentField() is the cell under any unit
    Weak<VU5Field> moveTargetField; ///< the cell it walks to, or has reserved
    Weak<VU5Field> originField;     ///< the cell a thrown trident came from
    Point originPosition;
    PointPath path;    ///< way points in map pixels
    int pathIndex = 0; ///< the way point last reached
    GridPath aStarPath;
    bool astarWalker = false; ///< on a detour
    bool marching = false;
    bool standing = false;
    bool stationary = false; ///< walks no path, for good or for now
    bool cellBound = false;  ///< placed on a cell that it owns
    bool facesLeft = false;
    bool onTree = false;
    bool movingToCell = false;
    bool hasFixedEndPoint = false; ///< walks straight to fixedEndPoint instead of along the path
    Point fixedEndPoint;
    Point reachPoint; ///< where an errand ends
    Point runPoint;
    bool isNoReach = false; ///< never counts as reaching the end of the path
    bool noLifeCost = false;
    int lifeCost = 1;
    int speedBonus = 0;
    float speedOverride = -1;
    float speedFactor = 0;
    bool paceChanged = false; ///< on a spider net
    bool fixedZOrder = false;
    std::array<bool, 18> aroundSlots{}; ///< the standing places around it that are taken
    int aroundCapacity = 1;
    int aroundSlot = -1; ///< the place it holds around its taunter or master
    bool walkingToAround = false;
    bool sucked = false;
    Point suctionPoint;
    Point blinkPoint;         ///< where the twisted nether puts it
    std::vector<Point> trail; ///< its last positions, oldest first
    int trailCount = 0;
    int trailInterval = 3;
    bool rewinding = false;
};

/// Masters, pets, doubles and parts.
struct KinState {
    Weak<VU5UnitLayer> master;
    bool hasMaster = false;
    UnitLinks pets; ///< dragons included
    UnitLinks eagles;
    UnitLinks guarders;
    bool isSummonedPet = false;
    bool rebornUnit = false;       ///< raised from a corpse
    float lifeTime = 0;            ///< what is left of a raised unit's life
    Weak<VU5UnitLayer> linkedUnit; ///< of a linked unit, whose flag is with the life state
    UnitLinks parts;
    WeakList<Node> bodyParts; ///< pictures that flash with the body

    bool phantom = false;     ///< a ghost or avatar body: no target, never healed, no corpse
    bool shadowClone = false; ///< a ghost tower made by a shadower
    bool isGhostSoldier = false;
    float ghostLife = 0;
    int soldierDemage = 0;
    float inheritedDemage = 0; ///< what a ghost takes over from its maker
    int ghostKillBonus = 0;    ///< what a shadower has taken back from its ghosts
    bool ghostsShown = false;
    bool dragonGhost = false;

    bool isAvatar = false;
    bool permanentAvatar = false;
    float avatarTime = 0;
    int avatarFixedDamage = 0;
    bool isCopy = false;
    bool copying = false;
    float copyTime = 0;
    UnitLinks copies;
    float copyDamageRate = 0;
};

/// A dungeon number that counts during one wave only.
struct WaveProperty {
    float value = 0;
    int wave = 0;
};

/// What cards and events of the card dungeon have done to the unit.
struct DungeonState {
    std::array<float, dproper::Count> dPropers{};
    std::array<WaveProperty, dproper::Count> dproperTemporary{};
    std::vector<int> skillCards;
    mutable float dungeonTargets = 0; ///< how many a cleave strikes
    bool dungeonMultiHeal = false;
    bool skeletonKingLeader = false;
    bool chainLeader = false;
    bool mergeLeader = false;
    float dungeonSlowFloor = 0;
    float dungeonStunTime = 0; ///< the rest after granting a rebirth; it cannot act meanwhile
    float critHasteTime = 0;   ///< a leader hastens it after a critical hit
    float dungeonHaste = 0;    ///< percent, after being healed
    float dungeonHasteTime = 0;
    float dungeonHasteCooldown = 0;
    float speedAura = 0;
    float sealCooldown = 0;
    float sealTime = 0;
    float sealValue = 0;
    float actionFlameTime = 0; ///< StrifeHaste counts while this runs
    float hpLossCount = 0;
    float holyBallCount = 0;
    float zeroCount = 0;
    float mineConvertCount = 0;
    bool mineCharge = false; ///< may spend ConversionsLeft
    float toxicMiasmaCount = 0;
    float glowShieldCount = 0;
    int conjurerCount = 0;
    WeakList<VU5Field> druidCells;
    bool protecting = false; ///< regenerates inside its egg
    float protectTime = 0;
    bool shadowMantle = false;
    float mantleCount = 0;
    float mantleTime = 150;   ///< how long the mantle lasts
    float mantleCooldown = 0; ///< set to mantleLast when it ends
    float mantleLast = 600;
    float extraActions = 0;
    float burstAttacksLeft = 0;
    mutable int empoweredStrikes = 0;
    mutable float empoweredBonus = 0; ///< percent; getDemage spends it
    bool plagueCarrier = false;
    bool bombCandidate = false;
    bool hasActiveBomb = false;
    float bombPower = 0;
};
