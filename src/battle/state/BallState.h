#pragma once

#include "app/ids/BallIds.h"
#include "battle/BattleFwd.h"

// The data of VU5Ball, by theme. Times are in ticks of 0.01 s at normal speed.

/// What the projectile is, whose it is and where it goes.
struct BallFlight {
    int ballType = ballKind::Blank;
    bool isOwn = OwnSide;
    Strong<Sprite> image; ///< its position is the position of the ball
    float imageScale = 1;
    Weak<Sprite> effectSprite;
    Weak<Sprite> tailSprite;

    Weak<VU5UnitLayer> host; ///< who fired or carries it
    bool followsHost = false;
    Weak<VU5UnitLayer> target;
    bool hitsOnlyTarget = false;
    Point origin;
    Weak<VU5Field> cell; ///< under a lava swamp

    bool isInvalid = false; ///< dormant: it neither acts nor hits
    bool isEnding = false;  ///< plays its end and hits no more
    bool isOver = false;    ///< the detection loop removes it
    bool selfEnded = false;
    int endEffectKind = 0;
    bool hasLifetime = false;
    float lifetime = 0;
    bool ignoreBounds = false; ///< leaving the map does not end it
    bool isFast = false;
    bool isFeather = false;   ///< stays lying at the edge of the map
    bool isAttacking = false; ///< a walking soldier that has met an enemy
    bool delayedBlast = false;
    bool endsInFirePillar = false;

    int bouncesLeft = 0;
    int bounceCount = 0;
    int mirrorsLeft = 0;
    float mirrorGain = 0;
    bool cantMirror = false;

    bool homingDelayed = false; ///< turns back to its host after homingDelay
    bool homingPending = false;
    float homingDelay = 0;
    float homingSpeed = 0;

    int orbitIndex = -1;
    Point orbitAnchor;
    bool smallOrbit = false;
    int eagleIndex = 0;
    int skyKnightIndex = 0;
    int chargeDistance = 0;
    Weak<VU5UnitLayer> netUnitA; ///< the towers that an energy net joins
    Weak<VU5UnitLayer> netUnitB;

    Point travelEnd;
    float blackFrostCount = 0;
    float blackFrostDamage = 0;
    float blackFrostTick = 0;
};

/// What it touches.
struct BallReach {
    int hitShape = hitShapes::OfKind;
    Point hitCentre;
    float hitWidth = 0; ///< half the width of a box, or the radius of a circle
    float hitHeight = 0;
    float rangeScale = 0; ///< percent of the picture of a round wave
    bool squareHitBox = false;
    bool lowHitBox = false;
    bool highHitBox = false;
    bool contentHitBox = false;
    int hitDelay = 0;

    bool keepsHitRecords = false; ///< hits each unit once per hitRecordPeriod
    UnitLinks hitRecords;
    int hitRecordTick = 0;
    int hitRecordPeriod = 0;

    float missChance = 0; ///< 0 to 1
    bool undodgeable = false;
    bool noTurnOnBlock = false;
    bool skipsTrigger = false;
    bool skipsTreeUnits = false;

    int hitEffectKind = 0;
    bool doubleHitEffect = false;
    int hitSoundKind = 0;
};

/// How hard it hits.
struct BallDamage {
    int damage = 0;
    int damageKind = damageKinds::Plain;
    bool isRanged = false;
    bool isMeleeHit = false;
    int reactionLevel = 0; ///< above 0 for a hit that is itself the answer to a hit
    bool piercesImmunity = false;

    bool ignoresDefense = false;
    bool ignoresRemit = false;
    float defensePierce = 0;
    float armourBreakFactor = 0;
    bool breaksArmour = false;

    // In place of the damage.
    bool hpPercentStrike = false;
    float hpPercent = 0;
    bool fieldShareStrike = false; ///< a larger share of the HP of whoever stands on shareField
    Weak<VU5Field> shareField;
    bool slayStrike = false;
    int killLine = 0; ///< a human shape left with less HP dies at once

    // On top of it.
    int flatBonus = 0;
    float flyerBonus = 0;
    int undeadBonus = 0;
    float undeadBane = 0;
    bool hasDistanceBonus = false;
    float distanceBonusRange = 0;
    bool closeBonus = false;
    float closeBonusValue = 0;
    float hpShareRate = 0;
    float bleedShareBonus = 0;
    float hpShareCapBonus = 0;
    float missingHpBonus = 0;
    float shatterBonus = 0; ///< against the slowed and the frozen
    bool keepsChill = false;
    float chillBonus = 0;
    float slowBonus = 0;
    int comboStage = 0; ///< the trick that made it, 1 to 4
    float holyBeatRate = 0;
    float holyBeatUndeadRate = 0;
    float stampBonus = 0;
    float stampCritChance = 0;
    float stampCritPower = 0;
    float stampBodyBonus = 0;
    bool chargeHit = false;
    float chargeHitBonus = 0; ///< per earlier hit of this ball
    float chargeHitGrowth = 0;
    float chargeDamageGrowth = 0;
    int chargeHitCount = 0;
    float masterValue = 0;
    bool ghostMark = false;

    float critRate = 0; ///< per mille
    float critPower = 1;
    bool alwaysCrit = false;
    bool critSplash = false;
    float burstChance = 0;
    bool critFlame = false;
    bool critBurns = false;
    bool critIgnoresArmour = false;
    bool critIgnoresReduction = false;
    bool critAction = false;
    float critActionTime = 0;
    float critActionValue = 0;
};

/// What it does to the unit it hits besides the damage.
struct BallPayload {
    float slowOnHit = 0; ///< slows when positive
    float slowStrength = 0;
    float slowValue = 0;
    float slowTime = 0;
    bool slowMarks = false;
    float slowEnergyCut = 0;
    float meleeSlowStrength = 0;
    int meleeSlowTime = 0;
    float actionSlowTime = 0;     ///< handed on as the rate
    float actionSlowStrength = 0; ///< handed on as the time
    float freezeTime = 0;
    bool freezeOnce = false;
    bool frostCoffin = false;
    int icePiece = 0;
    float icePieceValue = 0;

    int poisonDamage = 0; ///< poisons when positive
    int poisonTime = 0;
    int poisonMaxStacks = 0;
    int poisonLevel = 0;
    float poisonExtra = 0;
    float poisonHpPercent = 0; ///< of the victim's maximum HP, on top of poisonDamage
    bool poisonTwice = false;
    bool poisonsOnce = false;
    UnitLinks poisonedUnits;
    float burstRate = 0; ///< of the cloud in which a poisoned unit bursts
    float burstSlowStrength = 0;
    float burstSlowTime = 0;
    float burstHpPercent = 0;

    bool ignites = false;
    float igniteChance = 0; ///< percent; 0 means the usual
    float igniteTime = 0;
    bool burnOnce = false;
    int flameDamage = 0; ///< of the ground fire it leaves

    float lightningValue = 0; ///< electrocutes when positive
    bool stuns = false;
    float stunTime = 0;
    bool stunForced = false;
    bool stunOnce = false;
    bool firstStunOnly = false;
    bool crashes = false; ///< knocks back
    bool crashStuns = false;

    bool absorbs = false; ///< draws the units it hits toward absorbPoint
    Point absorbPoint;
    UnitLinks absorbedUnits;
    float vortexBlastDamage = 0;

    float cureLowTime = 0; ///< handed on as the rate
    float cureLowRate = 0; ///< handed on as the time
    bool shiftsDefence = false;
    float defenceShift = 0;
    bool holyChant = false;
    float chantDamage = 0;
    bool stormStrike = false;
    bool makesBombCandidate = false;
};

/// What spreads from a hit, and what the attacker gains by it.
struct BallAftermath {
    bool splashOnHit = false;
    int splashKind = 0; ///< an areaMode
    float splashRadius = 0;
    float splashDamage = 0;
    int splashTargetLimit = 0;
    float poisonSplashRadius = 0;
    int poisonSplashLimit = 0;
    float poisonSplashBonus = 0;
    bool dungeonSplash = false;
    float dungeonSplashDamage = 0;
    bool leavesArea = false;
    float leftAreaDamage = 0;
    float leftAreaRadius = 0;

    float lifeSteal = 0;
    float storeRate = 0; ///< share of the damage that goes to the host's heal pool
    int stealLevel = 0;
    float stealChance = 0;
    float stealDoubleChance = 0;
    float stealBomb = 0;
    bool stealBombFlag = false;

    bool noComboFinisher = false;
    bool noChainAim = false;
    bool noDragonSkills = false;

    // The totals that the hit counts for.
    bool isCaromHit = false;
    bool countsBlizzard = false;
    bool countsTotem = false;
    bool countsBerserk = false;
    bool countsHorse = false;
    bool countsSideRings = false;
    bool trapFire = false;
};
