#pragma once

#include "battle/BattleFwd.h"

class VU5Opern;
class VU5TideMapLayer;

// The data of VU5BattleLayer that single stages and bosses need, by theme.

/// The rules by which special stages differ.
struct StageRules {
    bool autoWin = false;       ///< a developer wins at the next logic tick
    bool mazeMap = false;       ///< monsters find their own way round the towers
    bool mazeGateStage = false; ///< the siege, with three moving entrances
    bool statueStage = false;
    bool tideFlag = false; ///< the timed bramble stage
    bool pirateStage = false;
    bool bucketStage = false;
    bool octopusStage = false;
    bool tramcarStage = false;
    bool frostGoddessStage = false;
    bool isFogStage = false;
    bool stealGivesKey = false;
    bool escortActive = false;
    Weak<VU5UnitLayer> escortUnit;
};

/// The props and mechanisms of the stages.
struct StageProps {
    bool changeWayFlag = false; ///< the first stele has fallen
    bool changeWayFlag2 = false;
    int rockDurability = 0;
    bool tramcarStarted = false;
    bool tramcarFlag = false; ///< its caption has been shown
    UnitLinks brambles;
    UnitLinks triggers;
    int maskStreak = 0;

    WeakList<Sprite> fogSprites;
    bool freeSmallStorm = false;
    bool freeBigStorm = false;
    WeakList<Sprite> stormSprites;
    float fogDemonWaves = 0;
    Weak<Sprite> nightImage;

    std::vector<FieldList> waterSet; ///< the regions of connected water
    Weak<VU5TideMapLayer> tideMapLayer;
    bool waterBridgeOn = false; ///< a pirate has been built
    bool pathWaterLaid = false;

    int statueHp = 50;
    int statueHpMax = 50;
    int statueCol = 6;
    int statueRow = 6;
    Weak<Sprite> statue;
    FieldList evolveFields;
    WeakList<Sprite> evolveCircles; ///< their glows
    WeakList<Sprite> magicCircleLights;
};

/// The cold of the frost chapter.
struct StageFrost {
    Weak<Sprite> iceWorldNode;
    Weak<SnowParticles> iceWorldParts; ///< the snow
    bool northChapter = false;
    Weak<VU5UnitLayer> heaterUnit;
    int heatCeiling = 10;
    int temperatureMin = -40;
    int temperatureSpeed = -10; ///< below it the ice monsters speed up
    float temperatureTime = 0;  ///< toward the next degree less
    float temperatureTime2 = 0; ///< toward the next frost
    float temperatureTime3 = 0; ///< toward the next bite on the base
};

/// The hidden secrets and the player's progress toward them.
struct StageSecrets {
    int currentSecretIndex = -1; ///< the one found in this battle
    WeakList<Sprite> secretItems;
    Weak<VU5UnitLayer> secretNode; ///< the unit of the walking puzzle
    RefList<VU5Opern> operns;
    RefList<VU5Opern> matchingOperns;
    int opernIndex = 0;
    bool stormSecretFlag = false;
    bool stormGodShown = false;
    Weak<Sprite> mermaid;
    bool mermaidShown = false;
    int mermaidCatches = 0;
    int wellTaps = 0;
    int stoneSpeechIndex = 0;
    int snowBallCount = 0;
    int callGateCount = 0;
    int demonCircleHits = 0;
    int bucketSecretCount = 180;
    bool buildSecretGiven = false;
    UnitLinks secretSwordsmen; ///< those that stand round the sword in the stone
    bool spiderFlag = true;    ///< no egg has hatched
};

/// Bosses in general, and those with little state of their own.
struct StageBosses {
    bool bossWaveActive = false; ///< the next wave waits for a boss to die
    UnitLinks bossGroup;         ///< share one boss bar
    long long bossGroupHpMax = 0;
    bool wormFlag = false; ///< a big boss is on the field
    bool wormDead = false; ///< a boss arena: archers and mages reach further

    int slimeValue = 100; ///< the power of the next slimes
    int slimeCount = 0;

    FieldList spiderEggs;
    int spiderValue = 50; ///< the power of the next spiders
    int spiderEggPower = 0;

    Weak<Sprite> treeBossImage;
    bool treeFinalBossPending = false;
    bool branchHold = false; ///< the tree cannot be hurt while its vines live
    UnitLinks vines;

    bool fenrirPresent = false;
    bool worldBossPhase = false; ///< Fenrir's night
    UnitLinks nightPrisons;
    bool leviathanPresent = false;

    Weak<VU5UnitLayer> sleepingDemonLord;
    UnitLinks conveyGates;

    FieldList burningEarth; ///< the cells that the devil sets alight
    FieldList edgeCells;    ///< the cells his meteors may strike
    Weak<Sprite> baseBackground;
    Weak<Sprite> baseCover;
    Weak<Sprite> altBackground; ///< fades in as he enters
    Weak<Sprite> altCover;
};

/// The goblin fortress and the machine in it.
struct StageFortress {
    WeakList<Sprite> bossParts;
    Weak<Sprite> ironDoorNode;       ///< the body
    Weak<Sprite> ironDoorImage;      ///< the left door
    Weak<Sprite> ironDoorSprite;     ///< the right door
    Weak<Sprite> bossMissileImage;   ///< the left half of the ceiling
    Weak<Sprite> bossMissileSprite;  ///< the right half
    Weak<Sprite> chapter2BossRef;    ///< the left chimney
    Weak<Sprite> chapter2BossSprite; ///< the right chimney
    UnitLinks ironDoorParts;         ///< the gunners
    bool ironDoorFlag = false;       ///< the map cannot pan vertically until the boss has entered
    bool ironDoorMoving = false;     ///< the entrance pans the map
    int ironDoorSoundId = 0;

    bool hellT01Flag = false; ///< the door has opened
    int hellT01Value = 5;     ///< missiles per salvo
    float hellT01Time = 0;    ///< until the next salvo
    int hellMissilesLeft = 0;
    float hellMissileTime = 0;
    UnitLinks hellMissileTargets;
    int missilesFired = 0;
};

/// The ships, their crews and the octopus.
struct StageShips {
    Weak<Sprite> pirateShip;
    Weak<Sprite> sailorBossWeb;
    Weak<Sprite> pirateTreasure;
    UnitLinks captains;
    float captainBatches = 0;

    int bucketGoal = 100;
    float barrelTimer = 0;
    float ironBarrelTimer = 0;
    int barrelsMade = 0;
    bool ironBarrelNext = false;
    bool powderBarrelNext = false;

    Weak<Sprite> ocopusSprite;
    WeakList<Sprite> ocopusHands;
    int octopusValue = 100;  ///< its power
    int octopusValue2 = 100; ///< its attack
    int ocopusPowerCount = 0;
    float tentacleTimer = 0;
    int octopusShakeX = 30; ///< the ship's HP
    int octopusShakeY = 30; ///< the ship's maximum HP

    float pirateValue = 150; ///< toward the next carpenter
    float pirateValue3 = 40; ///< toward the next sailor
    float rumTimer = 0;
    float mateTimer = 0;
    bool mateSent = false;
    std::vector<bool> fixRows; ///< a carpenter works on the row
};
