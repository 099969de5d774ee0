/*
 * Finds ways through the grid with an A* search, and uses them to reroute monsters and to ban
 * tower cells that would close the way. The costs and parents are stored in the cells themselves,
 * so a search overwrites the last one and two must not be interleaved. After a tower is built,
 * processAStarPathWhenTowerBuild first renews the detours and then tests the free slots, because
 * that test reads the detours.
 */
#include "battle/waves/WaveWorld.h"

using namespace waves;

namespace {

// Counts steps along columns and rows, which suits a search without diagonals: from 1, 1 to 3, 4
// it is 5. Between neighbours it is 1, and it never exceeds the true length of a way.
float stepsBetween(const VU5Field* a, const VU5Field* b) {
    return static_cast<float>(std::abs(a->col - b->col) + std::abs(a->row - b->row));
}

/// The cost of reaching a cell by way of another.
float calcAlgorithmG(const VU5Field* cell, const VU5Field* via) {
    return via->aStarG + stepsBetween(cell, via);
}

/// Sets the costs of a cell that the search has just reached; the start is reached from nowhere.
void CalcAlgorithmF(VU5Field* cell, VU5Field* from, const VU5Field* goal) {
    cell->aStarParent = from;
    cell->aStarG = from ? calcAlgorithmG(cell, from) : 0;
    cell->aStarH = stepsBetween(cell, goal);
    cell->aStarF = cell->aStarG + cell->aStarH;
}

/// Of equally promising cells, the one that was opened first.
VU5Field* findMinFOfField(const FieldList& open) {
    // Stays null when nothing is open, which findPath takes to mean that the goal cannot be
    // reached.
    VU5Field* best = nullptr;
    for (VU5Field* cell : open) {
        if (!best || cell->aStarF < best->aStarF)
            best = cell;
    }
    return best;
}

FieldList fieldsFilter(const FieldList& cells, const FieldList& closed) {
    return cells.filter([&](const VU5Field* cell) { return !closed.contains(cell); });
}

bool isOnDetour(const VU5UnitLayer* monster) {
    // The path must be known to have cells before its last one is read. A monster standing on that
    // last cell has finished its detour.
    return !monster->stationary && !monster->aStarPath.empty() &&
           cellAt(monster->getPosition()) != monster->aStarPath.back();
}

GridPath restOfDetour(VU5BattleLayer& battle, const VU5UnitLayer* monster, bool tolerant) {
    return battle.getAStarPath(battle.getField(cellAt(monster->getPosition())),
                               battle.getField(monster->aStarPath.back()), tolerant);
}

bool isWayClosed(VU5BattleLayer& battle) {
    const VU5Map& map = *battle.map;
    if (battle.getAStarPath(battle.getField(map.aStarStart), battle.getField(map.aStarGoal), false).empty())
        return true;
    // Besides the main way, one monster on a detour is checked, the first that the unit list
    // yields.
    const VU5UnitLayer* foremost = battle.enemySide->units.findIf(isOnDetour);
    return foremost && restOfDetour(battle, foremost, false).empty();
}

} // namespace

FieldList VU5BattleLayer::getSurroundFields(VU5Field* cell, bool tolerant) {
    constexpr GridPos steps[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    FieldList neighbours;
    for (GridPos step : steps) {
        VU5Field* neighbour = getField(cell->col + step.col, cell->row + step.row);
        if (neighbour && neighbour->isAStarCanThrough(tolerant))
            neighbours.add(neighbour);
    }
    return neighbours;
}

// Gives the cells from the goal back to the start. The list is empty when there is no way, but
// also when start and goal are the same cell.
FieldList VU5BattleLayer::findPath(VU5Field* start, VU5Field* goal, bool tolerant) {
    if (!start || !goal || start == goal)
        return {};
    // The start gets a null parent, which wipes what an earlier search left there and ends the
    // walk back at the bottom.
    CalcAlgorithmF(start, nullptr, goal);
    FieldList open{start};
    FieldList closed;
    while (!open.contains(goal)) {
        VU5Field* current = findMinFOfField(open);
        if (!current)
            return {};
        open.remove(current);
        closed.add(current);
        for (VU5Field* neighbour : fieldsFilter(getSurroundFields(current, tolerant), closed)) {
            if (!open.contains(neighbour)) {
                CalcAlgorithmF(neighbour, current, goal);
                open.add(neighbour);
            } else if (const float cost = calcAlgorithmG(neighbour, current); cost < neighbour->aStarG) {
                // A cell that is already open changes its parent just for a strictly cheaper way.
                neighbour->updateAlgorithmParent(current, cost);
            }
        }
    }
    FieldList way;
    for (VU5Field* cell = goal; cell; cell = cell->aStarParent)
        way.add(cell);
    return way;
}

GridPath VU5BattleLayer::getAStarPath(VU5Field* start, VU5Field* goal, bool tolerant) {
    GridPath route;
    for (const VU5Field* cell : findPath(start, goal, tolerant))
        route.push_back(cell->getGridPos());
    std::ranges::reverse(route);
    return route;
}

bool VU5BattleLayer::isAStarPathBan(VU5Field* cell) {
    // A cell that is already banned must leave here, since the trial below ends by setting the
    // flag to false.
    if (cell->hasTower || cell->aStarBanned)
        return false;
    cell->aStarBanned = true;
    const bool closed = isWayClosed(*this);
    cell->aStarBanned = false;
    return closed;
}

void VU5BattleLayer::processAStarPathWhenTowerBuild(VU5Field*) {
    if (mazeGateStage || statueStage)
        return;
    for (VU5UnitLayer* monster : enemySide->units) {
        if (monster->circleWalker || !isOnDetour(monster))
            continue;
        // If no way is found, the monster keeps the path it has.
        if (const GridPath route = restOfDetour(*this, monster, true); !route.empty())
            monster->autoAStarPathBegin(route);
    }
    for (VU5Field* slot : getFields(map->towerPositions)) {
        if (slot->hasTower)
            continue;
        // The old ban is cleared first so that it cannot influence the new test.
        slot->isBanned = false;
        slot->isBanned = isAStarPathBan(slot);
    }
}
