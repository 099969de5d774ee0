#pragma once

#include "app/Engine.h"
#include "tables/maps/GridPos.h"

class VU5Field;

/// The layout of one battle map: where towers may stand and where the enemies walk. Each battle has its own copy,
/// because some stages redirect their paths while they are played.
class VU5Map : public Ref {
public:
    static constexpr int PathCount = 4;

    /// Fills in the layout of a map; the player-versus-player map has none.
    bool init(int index);
    /// Derives the road from the paths.
    void initWater();
    /// The kind of tree that grows on a map.
    static int getTreeType(int index);
    /// Whether the enemies of a stage walk to the left, so that those raised on the way head straight for that edge.
    bool isMapPathLeft(int chapter, int stage) const;

    /// One of the four enemy paths, by its index from 0.
    GridPath& pathAt(int index) { return *std::array{&path, &path2, &path3, &path4}[index]; }

    int mapIndex = 0;
    GridPath towerPositions;
    GridPath waterCells; ///< the road: the inner cells of the four paths, then pathOthers
    GridPath path;
    GridPath path2;
    GridPath path3;
    GridPath path4;
    GridPath pathOthers;     ///< road cells that belong to no path
    GridPath aStarWaterPath; ///< the water cells of a maze map
    GridPos aStarStart;
    GridPos aStarGoal;

    // Written by the battle.
    int mapWidth = 1300;
    int mapHeight = 700;
    int columnCount = 0;
    int rowCount = 0;
    Weak<VU5Field> lastWaterField;       ///< the cell of the road's last entry
    std::array<GridPos, 3> siegeEntries; ///< where the first three paths enter on the siege stage
};
