/*
 * Draws the tide as one water tile per cell. setGridWater fetches a tile through getGrid, which
 * creates it hidden on first use, and startTide then shows and animates it.
 */
#include "battle/field/VU5TideMapLayer.h"

#include "app/ids/Sounds.h"
#include "framework/VU5Animate.h"
#include "tables/maps/GridPos.h"
#include "util/VU5Sound.h"

VU5TideMapLayerGrid::VU5TideMapLayerGrid(int col, int row) : waterSprite(make<Sprite>("water1.png")) {
    setContentSize({CellSize, CellSize});
    setPosition(Point{static_cast<float>(col), static_cast<float>(row)} * CellSize);
    setVisible(false);
    waterSprite->setOpacity(180);
    waterSprite->setPosition(getContentSize().centre());
    addChild(waterSprite);
}

void VU5TideMapLayerGrid::startTide() {
    setVisible(true);
    waterSprite->runAction(VU5Animate::animateWithSprite("water", 1, 6, 0.5f, false));
}

VU5TideMapLayer::VU5TideMapLayer(int columns, int rows) : columnCount(columns), rowCount(rows), grids(columns * rows) {}

void VU5TideMapLayer::setGridWater(int col, int row) {
    // The sound plays before the bounds check, so it is heard even for a cell outside the map.
    VU5Sound::playOtherEffect(sound::WaterBridge);
    if (VU5TideMapLayerGrid* tile = getGrid(col, row))
        tile->startTide();
}

VU5TideMapLayerGrid* VU5TideMapLayer::getGrid(int col, int row) {
    if (col < 0 || row < 0 || col >= columnCount || row >= rowCount)
        return nullptr;
    // With 7 rows, column 2 and row 3 give 2 * 7 + 3 = 17. Without the check above, row 7 would
    // land in the next column.
    Strong<VU5TideMapLayerGrid>& tile = grids[col * rowCount + row];
    if (!tile) {
        tile = make<VU5TideMapLayerGrid>(col, row);
        addChild(tile);
    }
    return tile;
}
