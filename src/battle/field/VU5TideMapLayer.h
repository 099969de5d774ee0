#pragma once

#include "app/Engine.h"

/// The water on one cell, hidden until the tide reaches it.
class VU5TideMapLayerGrid : public Node {
public:
    VU5TideMapLayerGrid(int col, int row);
    void startTide();

private:
    Strong<Sprite> waterSprite;
};

/// The water over the map: a tile for each cell that the tide has reached.
class VU5TideMapLayer : public Node {
public:
    VU5TideMapLayer(int columns, int rows);
    /// Lets the water rush onto a cell.
    void setGridWater(int col, int row);
    /// Null outside the map.
    VU5TideMapLayerGrid* getGrid(int col, int row);

private:
    int columnCount;
    int rowCount;
    std::vector<Strong<VU5TideMapLayerGrid>> grids; ///< column by column; made when first asked for
};
