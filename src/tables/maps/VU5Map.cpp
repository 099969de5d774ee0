/*
 * Fills a battle map from its layout and answers questions about its scenery. The layout's texts
 * are expanded once into paths, tower places and maze data, and the water cells are then gathered
 * from those paths.
 */
#include "tables/maps/VU5Map.h"

#include "app/ids/IdTests.h"
#include "battle/VU5BattleLayer.h"
#include "tables/maps/MapLayout.h"

namespace {

struct TreeRange {
    int firstMap;
    int lastMap;
    int kind;
};

constexpr TreeRange treeRanges[] = {
    {0, 7, treeKind::Red},       {8, 18, treeKind::Green},
    {19, 29, treeKind::Pine},    {30, 37, treeKind::Coco},
    {38, 45, treeKind::Stake},   {46, 46, treeKind::Red},
    {47, 58, treeKind::Coral},   {71, 82, treeKind::Stone},
    {83, 94, treeKind::Snow},    {95, 106, treeKind::Withered},
    {107, 118, treeKind::Grave}, {mapIds::EndlessGarden, mapIds::EndlessDefault, treeKind::Blue},
};

constexpr int BoardedDeckMap = 38;

} // namespace

bool VU5Map::init(int index) {
    const MapLayout* layout = MapLayout::find(index);
    if (!layout)
        return true;
    mapIndex = index;
    for (int i = 0; i < PathCount; ++i)
        pathAt(i) = MapLayout::cellsOf(layout->paths[i]);
    pathOthers = MapLayout::cellsOf(layout->otherRoad);
    aStarWaterPath = MapLayout::cellsOf(layout->mazeWater);
    aStarStart = layout->mazeStart;
    aStarGoal = layout->mazeGoal;
    towerPositions = layout->towerCells();
    initWater();
    return true;
}

// Needs the paths and pathOthers filled first. The two end cells of a path lie outside the grid
// and are dropped, so seven cells leave five; cells shared by paths appear repeatedly.
void VU5Map::initWater() {
    waterCells.clear();
    for (int i = 0; i < PathCount; ++i)
        if (const GridPath& cells = pathAt(i); cells.size() > 2)
            waterCells.insert(waterCells.end(), cells.begin() + 1, cells.end() - 1);
    waterCells.insert(waterCells.end(), pathOthers.begin(), pathOthers.end());
}

// Both ends of a range count. Maps in no range, such as 59 to 70, get the pink tree.
int VU5Map::getTreeType(int index) {
    for (const TreeRange& range : treeRanges)
        if (index >= range.firstMap && index <= range.lastMap)
            return range.kind;
    return treeKind::Pink;
}

// The chapter test comes first, so those stages need no running battle.
bool VU5Map::isMapPathLeft(int chapter, int stage) const {
    if (chapter == chapters::Pirates && isOneOf(stage, 0, 1, 8, 9, 10, 11))
        return true;
    const VU5BattleLayer* battle = currentBattle();
    return battle && battle->mode == battleMode::Endless && battle->mapId == BoardedDeckMap;
}
