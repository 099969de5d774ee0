#pragma once

#include "battle/state/FieldState.h"

/// One square of the battle map: what the layout says of it, what stands on it and what has become of its ground. It
/// is invisible except while the player is choosing a cell. It lives as long as its battle.
class VU5Field : public Node,
                 public FieldLayout,
                 public FieldOccupants,
                 public FieldControls,
                 public FieldItems,
                 public FieldSecrets,
                 public FieldWeather,
                 public FieldGround {
public:
    // Place, looks and tests (field/VU5Field.cpp)

    VU5Field(int col, int row);
    GridPos getGridPos() const { return {col, row}; }
    /// Column and row.
    Point getVec() const;
    /// The bottom-left corner.
    Point getLocation() const;
    Point getCenter() const;
    /// Where the feet of a tower stand.
    Point getUnitPosition() const;
    /// Whether the two share a side.
    bool isNear(const VU5Field* other) const;
    bool isInField(VU5UnitLayer* unit) const;
    void show();
    void showChoosen();
    /// A living tree, as against other scenery.
    bool isTree() const;
    bool isHathpace() const;
    bool isInFog() const;
    bool canMoveCloud() const { return true; }
    bool canTree() const;
    bool canSpade() const;
    bool canCraftsManBuild() const;
    /// 1 to 11.
    int getConnectNumber() const;
    void updateAlgorithmParent(VU5Field* from, float cost);
    bool isAStarCanThrough(bool overTired) const;
    void continueAllThread();
    void stopAllThread();

    // Water (field/Water.cpp)

    /// The splash of a diving unit.
    void showWater();
    void hideWater();

    // Items (stage/CellItems.cpp)

    void addItem(int kind, VU5BattleLayer* battle);
    /// Removes the item and the tree.
    void cleanItem();
    void openDoor();
    void closeDoor();
    void showTempleLight();
    void hideTempleLight();
    /// Shows the chest opened.
    void chestClose();
    void showMarsEyes();
    void hideMarsEyes();
    void eventThread();
    void recoverThread();
    void burnThread();
    void lightThread();

    // Effects on the ground (stage/CellEffects.cpp)

    void swampBegin(float seconds);
    void swampEnd();
    void shipBreakShow();
    void shipBreakHide();
    void piranhaThread();
    void createPiranha(bool side);
    void piranhaWaterEffect(Point point);
    void createShell(bool special);
    void cleanShell();
    void clearSpiderNet();
    void MagicRuneStart(float strength, float radius, float time);
    void MagicRuneEnd();
    void MagicRuneThread();
    /// Scorches the ground; the caller sets isScorched.
    void createRouch();
    void updateRouch();
    bool canCreateSeaBubble() const;
    void createSeaBubble();
    void showSeaBubble();
    void hideSeaBubble();
    void cleanSeaBubble();
    void showMeteorFocus();
    void hideMeteorFocus();
    void MeteorCountDownBegin(VU5UnitLayer* caster);
    void MeteorCountDownEnd();
    void MeteorThread();

    // Trees (stage/Trees.cpp)

    void createTree(int kind);
    static std::string getTreeName(int kind);
    static std::string getTreeManName(int kind);
    static bool hasCover(int kind);
    void resetTreeImage();
    void coverShow();
    void coverHide();
    void turnTreeMan(int kind);
    void turnTree();
    void treeMagic(const GridPath& path, int power);
    Rect getTreeRect() const;

    // Fog (stage/Fog.cpp)

    void addFog(VU5BattleLayer* battle);
    void clearFog(bool fade);
    void cleanAllFog();
    void unFog();
    void unGreenFog();
    void unBlackFog();
    void unRedFog();
    void unMiasmFog();
    void blackFog();
    void redFog(int order);
    void redFogDelay(float delay, int order);
    void greenFogThread();
    void greenFogThread2();
    void blackFogThread();
    void redFogThread();
    void MiasmaFogThread();

    // Brambles (stage/Clouds.cpp)

    void addBramble(int kind, VU5BattleLayer* battle);

    // Traps (stage/Traps.cpp)

    void setTrapField();
    void createTrap(int skillId);
    void clearTrap();
    void trapLauchEnd();
};

/// Sorts cells into groups of those that touch by a side, directly or through others.
std::vector<FieldList> groupTouching(const FieldList& cells);
