/*
 * Lays the grid of cells over the map and settles what each may hold: a tower, the road, a tower
 * that blocks the road, or a tree. initFields creates the cells, opens the building places, marks
 * the road and the maze, and leaves the trees to the end, because their draw reads the marks set
 * before. Other code reaches the cells through getField and getFields, which turn grid positions
 * into entries of the one flat list.
 */
#include "battle/VU5BattleLayer.h"

#include "app/ids/Sounds.h"
#include "battle/field/VU5Field.h"
#include "tables/maps/VU5Map.h"
#include "util/VU5Sound.h"

namespace {

constexpr int ShipDeckMap = 38;
constexpr int OctopusMap = 45;

/// Every fifth cell of the road takes a tower that blocks it.
void makeShieldSlot(const VU5BattleLayer& battle, VU5Field& cell) {
    // The first stage of the Spiders chapter has no such slots at all: the cell is closed and
    // never marked as one.
    if (battle.chapter == chapters::Spiders && battle.stage == 0) {
        cell.canBuild = false;
        return;
    }
    const bool notYetTaught = battle.isStage(0, 0, difficulties::Normal) || battle.isStage(0, 1, difficulties::Normal);
    const bool blocked =
        battle.mapId == mapIds::EndlessDefault && isOneOf(cell.getGridPos(), GridPos{6, 2}, GridPos{9, 4});
    cell.isShieldSlot = true;
    // A slot that is not yet taught or is blocked keeps its mark but cannot be built on.
    cell.canBuild = !notYetTaught && !blocked;
}

void markRoad(VU5BattleLayer& battle) {
    const GridPath& road = battle.map->waterCells;
    for (int index = 0; index < std::ssize(road); ++index) {
        const auto [col, row] = road[index];
        // The road cell itself counts as near the road, along with its four direct neighbours. At
        // the map's edge a neighbour may not exist, and getField then gives null.
        for (GridPos near : {road[index], {col - 1, row}, {col + 1, row}, {col, row - 1}, {col, row + 1}}) {
            if (VU5Field* cell = battle.getField(near))
                cell->isNearPath = true;
        }
        VU5Field* cell = battle.getField(road[index]);
        if (!cell)
            continue;
        cell->isOnPath = true;
        cell->pathIndex = index;
        // Picks cells 3, 8, 13 and so on along the road, so its first three cells stay free. Mazes
        // and the Dungeon have no slots.
        if (index % 5 == 3 && !battle.mazeMap && !battle.isDungeon)
            makeShieldSlot(battle, *cell);
    }
    if (!road.empty())
        battle.map->lastWaterField = battle.getField(road.back());
}

int drawTreeCount(const VU5BattleLayer& battle) {
    RandomSource& dice = randomSource();
    int count = dice.between(3, 6);
    if (battle.ownSide->gift28L1)
        count += dice.between(1, 3);
    // The Forest adds to the number drawn so far, while Pirates and Sea replace it with 3,
    // whatever the dice and the gift gave.
    if (battle.chapter == chapters::Forest)
        count += dice.between(1, 2);
    else if (isOneOf(battle.chapter, chapters::Pirates, chapters::Sea))
        count = 3;
    // Never asks for more trees than the map has building places.
    return std::min(count, static_cast<int>(battle.map->towerPositions.size()));
}

void drawTreeCells(VU5BattleLayer& battle, bool nearRoad, int count) {
    FieldList candidates = battle.fields.filter([nearRoad](const VU5Field* cell) {
        return cell->isNearPath == nearRoad && cell->canBuild && !cell->isShieldSlot && !cell->isTrapField &&
               !cell->hasWatcherCamp && !cell->hasPoisonTank;
    });
    // A drawn cell leaves the candidates, so it cannot be drawn twice. If they run out first, the
    // map simply gets fewer trees.
    for (; count > 0 && !candidates.empty(); --count) {
        VU5Field* cell = candidates.random();
        candidates.remove(cell);
        battle.treeCells.push_back(cell->getGridPos());
    }
}

bool takesTree(int mapId, GridPos place) {
    if (isOneOf(mapId, 64, mapIds::Dungeon) || isBetween(mapId, 66, 69))
        return false;
    return !(mapId == 0 && place == GridPos{3, 4}) && !(mapId == 29 && place == GridPos{5, 3});
}

} // namespace

void VU5BattleLayer::initFields() {
    // Columns on the outside and rows on the inside: getField computes its index from this order,
    // so the two must change together.
    for (int col = 0; col < map->columnCount; ++col) {
        for (int row = 0; row < map->rowCount; ++row) {
            auto* cell = make<VU5Field>(col, row);
            cell->setVisible(false);
            mapNode->addChild(cell, mapOrder::Cell);
            fields.add(cell);
        }
    }
    // Must come before markRoad, which may close some of these cells again or open slots on the
    // road.
    for (VU5Field* cell : getFields(map->towerPositions))
        cell->canBuild = true;
    markRoad(*this);
    if (mazeMap) {
        for (VU5Field* cell : getFields(map->path))
            cell->isAStarWalkable = true;
    }
    initSpecialFields();
    initFieldItems();
}

void VU5BattleLayer::initFieldItems() {
    if (mapId == OctopusMap)
        return;
    if (mapId == ShipDeckMap) {
        treeCells = {{1, 2}, {3, 0}, {3, 4}};
    } else if (treeCells.empty()) {
        // Reached only if no tree cells were set beforehand. Half of them go beside the road,
        // rounded down: of 5 trees, 2 stand near it and 3 away from it.
        const int count = drawTreeCount(*this);
        drawTreeCells(*this, true, count / 2);
        drawTreeCells(*this, false, count - count / 2);
    }
    for (VU5Field* cell : getFields(treeCells)) {
        // Refused places are not replaced by others, so a map can end up with fewer trees than
        // were drawn.
        if (takesTree(mapId, cell->getGridPos()))
            cell->createTree(VU5Map::getTreeType(mapId));
    }
}

VU5Field* VU5BattleLayer::getField(int col, int row) const {
    if (col < 0 || row < 0 || col >= map->columnCount || row >= map->rowCount)
        return nullptr;
    // The list runs down one column after another. With 7 rows, column 2, row 3 is entry 2 * 7 + 3
    // = 17.
    return fields[col * map->rowCount + row];
}

FieldList VU5BattleLayer::getFields(const GridPath& places) const {
    FieldList cells;
    for (GridPos place : places)
        cells.add(getField(place));
    return cells;
}

// Takes a position in the flat list, not a grid position, so the index must lie within the list.
bool VU5BattleLayer::isFieldAvailable(int index) const {
    const VU5Field* cell = fields[index];
    return cell && cell->canBuild;
}

void VU5BattleLayer::showRoadGrids() {
    VU5Sound::playOtherEffect(sound::ShowGrids);
    for (VU5Field* cell : getFields(map->path)) {
        if (!cell->hasTower)
            cell->show();
    }
}

bool VU5BattleLayer::isNext(const VU5Field* a, const VU5Field* b) {
    return a->isNear(b);
}
