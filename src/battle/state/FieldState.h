#pragma once

#include "app/ids/BattleIds.h"
#include "battle/BattleFwd.h"

class VU5Gem;
class VU5Trap;
class VU5Tree;

// The data of VU5Field, by theme. Times are in ticks of 0.1 s at normal speed.

/// What the map says of the cell.
struct FieldLayout {
    int col = -1;
    int row = -1;
    bool isOnPath = false;
    int pathIndex = -1; ///< its place in the map's road list
    bool isNearPath = false;
    bool canBuild = false;     ///< a build slot that nothing else has taken; a tower leaves it set
    bool isShieldSlot = false; ///< a build slot on the road
    bool isPit = false;
    bool isWaterCell = false;     ///< water by nature, as against isFlooded
    bool hathpace = false;        ///< a fixed slab lies here
    bool hasEvolveCircle = false; ///< also marks any cell that takes no flag

    bool isAStarWalkable = false;
    bool aStarBanned = false; ///< closed for a trial by the path finder
    bool isBanned = false;    ///< a tower here would cut every path
    Weak<VU5Field> aStarParent;
    float aStarF = 0;
    float aStarG = 0;
    float aStarH = 0;
};

/// Who stands on it.
struct FieldOccupants {
    bool hasTower = false; ///< set together with tower, also for enemies that stand on cells
    Weak<VU5UnitLayer> tower;
    bool hasGhost = false;         ///< the tower is a ghost
    bool isRebornCell = false;     ///< held by a risen skeleton
    Weak<VU5UnitLayer> placedUnit; ///< a stele, pillar or bramble
    Weak<VU5UnitLayer> movingUnit; ///< on its way here
    bool hasRollingStone = false;
    bool deathMark = false; ///< a marked bramble was cleared here

    bool hasFadeMan = false; ///< the after-image of a fallen unit
    float fadeManTime = 0;
    Weak<VU5UnitLayer> fadeMan;

    int connectNumber = 0; ///< the size of its group of uniting towers
    int connectGroup = -1;

    bool hasShell = false;
    bool shellFlag = false; ///< the shell is the special one
    Weak<VU5UnitLayer> shellUnit;
    bool hasSpiderNet = false;
    Weak<VU5UnitLayer> spiderNet;
    Weak<VU5UnitLayer> spiderEgg;
    bool hasTentacle = false;
};

/// How the player sees and handles it.
struct FieldControls {
    Weak<Sprite> gridSprite;
    bool useGrid3 = false;   ///< highlighted under a dragged card
    bool isSelected = false; ///< its ring shows the hero page
    bool isTapped = false;   ///< under construction
    bool isSpaded = false;
    bool spadeItemShown = false;
    int spadeItemKind = 0;
    Weak<Node> spadeItemSprite;
};

/// Chests, temples, trees and the like.
struct FieldItems {
    int itemType = cellItem::None;
    Weak<Sprite> itemSprite;
    Weak<Sprite> itemImage; ///< a second picture that goes with the item
    bool chestOpened = false;
    int itemValue = 0; ///< the keys it takes to open it
    bool opensOnTouch = false;
    int itemUnitType = -1; ///< the captive of a jail
    int itemGold = 0;
    int itemKeys = 0;
    bool showsOpenTip = false;

    Weak<Sprite> doorSprite;
    Weak<Sprite> templeLight;
    bool isRecovering = false; ///< the temple holds a unit
    int recoverTicks = 0;
    int recoverUnitType = 0;
    bool isBurning = false; ///< the furnace holds a unit
    int burnTicks = 0;

    bool hasMarsStatue = false;
    Weak<Sprite> marsEyes;
    bool hasWatcherCamp = false;
    bool hasPoisonTank = false;

    Strong<VU5Tree> tree;
    bool canTreeMan = false; ///< a druid has woken the tree
    bool isTreeMan = false;
    bool isTreeMagic = false;

    Weak<VU5Gem> gem;
    bool gemValue = false; ///< canBuild as it was before the gem fell

    bool isTrapField = false;
    bool hasTrap = false;
    Weak<VU5Trap> trap;
    UnitLinks trapArray; ///< the triggers that fire it
    Weak<VU5Ball> trapBall;
    bool trapLaunching = false;
};

/// What hides a secret.
struct FieldSecrets {
    bool hasStoneMatrix = false;
    bool secretMarkA = false; ///< found by upgrading a tower here
    bool secretMarkB = false; ///< lies under the tree
    bool secretMarkC = false;
    bool hasTreasurePoint = false;
    bool secretNoBuild = false; ///< the secret road: no trees, digging or devices
    int secretRoadCount = 0;
    Weak<Sprite> secretSpriteA;
    Weak<Sprite> lightStone;
    bool stoneLit = false;
    UnitLinks lightTowers;
};

/// What hangs over it.
struct FieldWeather {
    bool isUnderCloud = false;
    bool isNight = false;
    bool isFogged = false; ///< the plain fog only
    Weak<Sprite> fogSprite;

    bool hasColourFog = false;
    int colourFogKind = fogKind::Light;
    Weak<Sprite> colourFogImage;
    bool colourFogIncoming = false;
    int greenFogTicks = 0;
    int greenFogCount = 0; ///< cycles left
    int greenFogPower = 0;
    int greenFogDamage = 80;
    bool greenFogSecond = false; ///< the splash kind
    int redFogTicks = 0;
    float miasmaTime = 0;
    int miasmaTicks = 0;
    float miasmaDamage = 0; ///< share of the maximum HP
};

/// What has become of its ground.
struct FieldGround {
    bool isFlooded = false;
    int waterSetIndex = -1; ///< its region of connected water
    Weak<Sprite> waterSprite;
    float piranhaElapsed = 0;
    float piranhaDue = 0;

    bool isSwamp = false;
    Weak<Sprite> swampSprite;
    bool isLavaSwamp = false;
    bool isShipBreak = false;
    Weak<Sprite> shipBreakSprite;
    float shipBreakTime = 0; ///< progress of the repair
    bool isScorched = false;
    Weak<Sprite> scorchNode;
    std::array<Weak<Sprite>, 4> scorchEdges; ///< up, down, left, right

    bool hasMagicRune = false;
    Weak<Sprite> magicRuneSprite;
    float magicRuneTime = 0;
    float magicRuneValue = 0;
    float magicRuneLimit = 0; ///< its reach
    bool hasSeaBubble = false;
    Weak<Sprite> seaBubbleSprite;

    Weak<Sprite> meteorFocus;
    Weak<Sprite> meteorLine;
    Weak<Label> meteorLabel;
    Weak<VU5UnitLayer> meteorCaster;
};
