/*
 * Passes the building of a tower and the work after it to unbuilt(); buildTower does not call
 * processTowerAdd here.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

VU5UnitLayer* VU5BattleLayer::buildTower(int, VU5Field*, UnitList*) {
    unbuilt();
    // Null, and nothing has been appended to the list that the caller passed.
    return {};
}

void VU5BattleLayer::processTowerAdd(VU5UnitLayer*, bool) {
    unbuilt();
}
