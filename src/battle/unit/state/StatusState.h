#pragma once

#include "app/Engine.h"
#include "battle/BattleFwd.h"
#include "battle/records/VU5Light.h"

#include <vector>

// Status times count tenths of a second at game speed 1, unless a comment says otherwise.

struct SlowState {
    float slowRate = 0; ///< percent, like the other two slows
    float slowTime = 0;
    float slowActionPercent = 0;
    bool slowFromBall = false;
    float meleeSlowRate = 0;
    float meleeSlowTime = 0;
    float purifySlowRate = 0;
    float purifySlowTime = 0;
    bool slowCursed = false; ///< its status times run down more slowly
    float actionSlowRate = 0;
    float actionSlowTime = 0;
    float slowAura = 0; ///< near a dread lord
    int icePieceIndex = 0;
    int icePieceValue = 0;
    int frostCount = 0;
    float coldCount = 0;
    bool iceGhost = false;
    float iceGhostRate = 0;
    float iceGhostTime = 0; ///< hundredths
    bool wetTar = false;
    float wetTarTime = 0; ///< hundredths
    float inkTime = 0;
    float drunkTime = 0;
};

/// States that keep the unit from acting or walking.
struct HoldState {
    float frozenTime = 0;
    int freezeCount = 0;
    bool delayedFreeze = false;
    int delayedFreezeTick = 0;
    bool iceBlock = false; ///< the freeze breaks after iceBlockLimit damage
    float iceBlockDamage = 0;
    float iceBlockLimit = 0;
    bool frozenInIce = false; ///< wrapped in an ice block or a spider net
    float iceLife = 0;        ///< on the ice block
    bool fainted = false;
    float faintTime = 0;
    float faintCount = 0;
    bool faintOnce = false;
    bool forcedFaint = false;
    bool faintStopped = false; ///< the faint has made it stationary
    bool stationaryBeforeFaint = false;
    bool sleeping = false;
    float sleepTime = 0;
    bool sirenSleeping = false;
    bool petrified = false;
    UnitLinks petrifiers;
    UnitLinks petrifiedUnits;
    bool sheepForm = false;
    float sheepTime = 0;
    bool bound = false;
    float hellBindCount = 0;
    bool isBinding = false;
    UnitLinks boundUnits;
    bool inBonePrison = false;
    Weak<VU5UnitLayer> bonePrison;
    bool isBonePrison = false;
    bool isNightCurse = false; ///< a prison that silences every kind of tower
    float scaryTime = 0;
    bool inFear = false; ///< shaking in black fog
    bool spaceFrozen = false;
    bool shapeLocked = false; ///< a usable button is carrying or reshaping it
    bool netted = false;
    float netTime = 0;
};

/// Taunts, charms and mind control.
struct DominanceState {
    UnitLinks tauntedUnits;
    int tauntCounter = 0; ///< the taunter's wait for its next taunt
    int tauntInterval = 0;
    bool tauntSuppressed = false;
    bool groupTauntPending = false;
    bool groupTaunting = false;
    float groupTauntTime = 0;
    bool taunted = false;
    Weak<VU5UnitLayer> taunter;
    UnitLinks taunters;
    int tauntTime = 0;
    int tauntCount = 0; ///< taunts taken
    UnitLinks charmedUnits;
    bool charming = false;
    bool ultraCharmMark = false;
    bool charmed = false;
    Weak<VU5UnitLayer> charmer;
    float charmTime = 0;
    float charmDamage = 0;
    bool mindControlled = false;
    float mindControlTime = 0;
    float convertProgress = 0; ///< treatments that a poisoned watcher has had
    float convertHits = 0;
    float convertHitsNeeded = 3;
    float mineTime = 0; ///< until a converted unit changes back
};

struct PoisonState {
    int poisonCount = 0;  ///< stacks
    int poisonDemage = 0; ///< of one application, all stacks together
    float poisonTime = 0; ///< applications left
    int poisonTicks = 0;
    int poisonTicksTotal = 0;
    int poisonDamageTaken = 0;
    float poisonArmourRate = 0;
    bool poisonLocked = false;
    BallLinks poisonBalls; ///< projectiles that poison each unit only once
    bool poisonBursting = false;
    float poisonBurstValue = 0;
    float swampTime = 0;
    float swampPoisonRate = 0;
    int feedBackTime = 0;
    float feedBackRate = 0;
    int feedBackTicks = 0;
    bool feedBackUsed = false;
    // The poison cloud it leaves when it dies.
    float burstRate = 0;
    float burstSlowStrength = 0;
    float burstSlowTime = 0;
    float burstHpPercent = 0;
};

/// Other harm that lasts.
struct AfflictionState {
    int bleedStrength = 0;
    float bleedTime = 0;
    float bleedMeter = 0;
    bool inflamed = false;
    int inflameDemage = 0;
    float inflameTime = 0;
    float inflameTicks = 0;
    float burnCount = 0; ///< on scorched ground
    float nightBurnTime = 100;
    float nightBurnInterval = 100;
    float deathMarkRate = 0;
    float deathMarkTime = 0;
    float noHealRate = 0;
    float noHealTime = 0;
    float healLowRate = 0;
    float healLowTime = 0;
    float healReduceRate = 0;
    float healReduceTime = 0;
    float lostTargetChance = 0;
    float fragileAmount = 0;
    float fragileTime = 0;
    float weakRate = 0;
    bool cursed = false; ///< the next hit counts twice
    bool curseLasting = false;
    bool goatCursed = false;
    float goatCurseTime = 0;
    bool countdownDeath = false;
    float countdownTime = 0; ///< hundredths
    float skeletonTime = 0;
    float bloodBurstRate = 0;  ///< hits are stored, times this, while it is above 0
    float bloodBurstValue = 0; ///< time left
    float bloodBurstTaken = 0;
    bool bombArmed = false;
    int bombDamage = 0;
    float bombTime = 0;
    bool grenaded = false;
    bool beingTorn = false;
    float tearTime = 0;
    std::vector<Strong<Sprite>> piranhas;
    int piranhaCount = 0;
    UnitLinks stampList; ///< the snipers marking it
    float stormTime = 0;
    int stolenCount = 0;
    int goldTakenTick = 0;
    bool chantActive = false;
    int chantCount = 0;
    int chantInterval = 0;
    int chantRadius = 0;
    int chantDamage = 0;
    std::vector<VU5Light> lights; ///< chain lightning it is about to hand on
    bool holdsLights = false;
    bool lightOver = false; ///< takes no further light for lightOverTime
    float lightOverTime = 0;
};

/// Help that lasts.
struct BoostState {
    bool blasting = false; ///< keeps its red tint
    float blastTime = 0;
    float blastRate = 0;
    float berserkBlastRate = 0;  ///< time left of a berserker's roar
    float berserkBlastValue = 0; ///< share it takes off the interval
    int meleeDemage = 0;
    float roarTime = 0; ///< of meleeDemage
    float bladeMasterBonus = 0;
    bool bloodthirsty = false;
    float bloodthirstyTime = 0;
    float bloodthirstyValue = 0; ///< factor on damage and speed
    float bloodthirstyRate = 0;  ///< life steal
    bool peace = false;
    float peaceTime = 0;
    float peaceValue = 0;
    bool inSpring = false;
    int springTick = 0;
    float healHaste = 0;
    float healHasteTime = 0; ///< hundredths
    bool healOverTime = false;
    int healThreadLeft = 0;
    float healThreadCount = 0;
    float healThreadInterval = 0;
    float healThreadShare = 0;
    float holyValue = 0;
    bool holySoul = false;
    float holySoulTime = 0;
    bool seerAura = false;
    bool guardHaloed = false;
    float guardHaloTime = 0;
    float watcherShare = 0;
    bool freezesAttacker = false;
    float dodgeTime = 0;
    float dodgeCooldown = 0;
    bool dodgeBlocked = false; ///< held by a net: it neither dodges nor acts
    bool critActionOn = false;
    float critActionTime = 0;
    float critActionRate = 0;
    float crazyEyeTime = 0;
    float crazyEyeRate = 0;
    float flameDeadlyTime = 0;
    float flameDeadlyCrit = 0;
    float xingHuiRate = 0;
    bool yueYaoOn = false;
    float yueYaoTime = 0;
    float yueYaoRate = 0;
    bool treeSkin = false;
    int treeSkinAp = 0;
};

struct StealthState {
    bool sneaking = false;
    bool sneakedOnce = false;
    int hiddenTicks = 0;
    float sneakTime = 0;
    int sneakCooldown = 0;
    bool timedSneak = false;
    float timedSneakSeconds = 0;
    bool revealLock = false;
    bool fullyInvisible = false;
    bool noSneakEffect = false;
    bool stealing = false; ///< away from its cell on a steal
    bool backstabReady = false;
    bool backstabRunning = false;
    Strong<VU5UnitLayer> backstabShadow;
    bool isBackstabShadow = false;
    Weak<VU5UnitLayer> shadowMaker;
    bool teamAttacking = false; ///< an assassin on its raid behind the enemy's line
    int teamAttackState = 0;    ///< strikes left of the raid
    Weak<VU5Field> teamAttackOrigin;
    bool killing = false;
    UnitLinks killedUnits;
};
