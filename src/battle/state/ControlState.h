#pragma once

#include "app/ids/BattleIds.h"
#include "battle/BattleFwd.h"

class QDCard;
class VU5Button;
class VU5CardLayer;
class VU5Comber;
class VU5DefineProgress;
class VU5OperationLayer;
class VU5PvpPlayer;
class VU5RangeLayer;
class VU5ResultPanel;
class VU5TalkingLayer;
class VU5TowerDetailLayer;

// The data of VU5BattleLayer through which the player sees and steers the battle, by theme.

/// The panels, bars and popups.
struct BattleInterface {
    Strong<VU5CardLayer> controlPanel;
    Strong<VU5ResultPanel> resultPanel;
    Weak<VU5PvpPlayer> pvpPlayer; ///< the header of automatic fights
    Weak<Text> thiefGoldText;
    Weak<Node> thiefGoldNode;
    Weak<Node> pvpExitMenu;
    Weak<VU5DefineProgress> bossBar;
    Weak<VU5DefineProgress> greenBar; ///< of a ship or statue to protect
    Weak<VU5RangeLayer> rangeLayer;
    Weak<VU5TowerDetailLayer> towerDetailLayer;
    Strong<VU5Comber> comber;

    Weak<Node> dimLayer; ///< with the two labels, shown while paused
    Weak<Label> stageTitleLabel;
    Weak<Label> stageTipLabel;
    Weak<Node> endLayer;
    Weak<Node> rebornLayer;
    Weak<Node> surrenderLayer;
    Weak<Node> statisticsLayer;
    Weak<Sprite> statisticsBoard;

    bool goldChanged = false; ///< the label pulses at its next refresh
    bool speedHintShown = false;
    bool tipShowing = false;
    bool chargeSoundOn = false;
    int chargeSoundId = 0;

    bool damageLabelsShown = false;
    Weak<Label> debugBallsLabel;
    Weak<Label> debugEnemysLabel;
    Weak<Label> debugAoesLabel;
};

/// What the player has picked, and the ring of buttons round it.
struct BattleSelection {
    bool touchAllowed = true;
    Weak<VU5Field> selectedField;
    Weak<VU5UnitLayer> chosenMonster; ///< marked by a tap, so that the towers prefer it
    Weak<VU5UnitLayer> previewUnit;
    bool gridsShown = false;
    Weak<Node> arrowBatch;
    WeakList<Sprite> pirateArrows;
    UnitLinks pirateArrowTargets;
    Weak<Sprite> pirateHighlight;

    RefList<VU5Button> ringButtons; ///< twelve slots, then the hero and the sell button
    Weak<VU5Button> heroButton;
    Weak<VU5Button> sellButton;
    bool ringShown = false;
    int heroPage = 0;
    int heroPages = 0;
    bool freeBuildPending = false; ///< the next purchase costs nothing
    bool dungeonBuilding = false;

    bool isEditMode = false; ///< towers on the far half join the enemy
    bool isEditDone = false;
};

/// A skill that waits for the next tap.
struct BattlePlacing {
    bool energyChoosing = false;
    bool whirlwindPlacing = false;
    bool flagPlacing = false;
    bool healChoosing = false;
    bool treePlanting = false;
    bool treasureDigging = false;
    bool cloudMoving = false;
    bool forgeTablePlacing = false;
    bool cannonPlacing = false;
    bool furnacePlacing = false;
    bool pirateMergeChoosing = false;
    bool bearPlacing = false;
    bool dragonSkyAiming = false;
};

/// The bar of battle items.
struct BattleTools {
    using ToolCounts = std::array<int, tool::Count>;

    ToolCounts toolBonusCounts{}; ///< dug up in this battle; spent first
    ToolCounts toolFoundCounts{}; ///< picked up; spent next, and what is left is loot
    ToolCounts toolBagCounts{};   ///< may still be taken from the bag
    ToolCounts toolBagUsed{};

    bool toolBarOpen = false;
    Weak<Node> toolToggleMenu;
    Weak<MenuItem> toolToggleButton;
    Weak<Node> toolItemMenu;
    WeakList<Node> toolButtons;
    WeakList<Node> toolNumberLabels; ///< each has a child "text"
    Weak<Sprite> toolBarClosedBg;
    Weak<Sprite> toolBarOpenBg;
};

/// The props of the lessons.
struct BattleTeaching {
    Weak<VU5TalkingLayer> talkingNode;  ///< the story's dialogue; only on normal difficulty
    Weak<VU5TalkingLayer> talkingLayer; ///< the teacher's box
    Weak<Sprite> teachSprite;           ///< the pointing finger
    bool teachUpgradeLock = false;      ///< new towers cannot be upgraded
    bool sneakTeachPending = false;
    Weak<VU5UnitLayer> guideTower;   ///< the shield man that the monsters are to attack
    Weak<VU5UnitLayer> teachingUnit; ///< the goblin that the thief is to rob
};

/// A run through the card dungeon.
struct DungeonRun {
    static constexpr int EventCount = 24;
    static constexpr int CardCount = 101;

    Strong<VU5OperationLayer> operationLayer;
    RefList<QDCard> hands;
    int chosenHandIndex = -1;
    Weak<VU5Field> cardTargetField;
    WeakList<Sprite> cardArrowNodes;
    std::vector<int> cardQueue;
    std::array<int, CardCount> cardUseNumber{};
    std::vector<int> waveUsedCards;

    std::vector<int> unlockedTowers;
    std::vector<std::vector<int>> roleChoices; ///< the offers of tower types still to come
    std::array<int, EventCount> eventsUsed{};
    std::array<int, EventCount> eventsValid{};
    FieldList leadDruidFields;

    bool waveEnded = false;
    bool resumedMidWave = false; ///< the next call of a wave pays no bonus
    bool voidStanceOn = false;   ///< escaping monsters cost no HP
    Weak<Sprite> nightMapSprite;
};
