/*
 * Backs the path search with bodies that call unbuilt() and return a value-initialised result
 * where one is due; no field is visited.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

GridPath VU5BattleLayer::getAStarPath(VU5Field*, VU5Field*, bool) {
    unbuilt();
    return {};
}

FieldList VU5BattleLayer::findPath(VU5Field*, VU5Field*, bool) {
    unbuilt();
    return {};
}

FieldList VU5BattleLayer::getSurroundFields(VU5Field*, bool) {
    unbuilt();
    return {};
}

// False is the only answer if unbuilt() returns, so no field is reported as banned.
bool VU5BattleLayer::isAStarPathBan(VU5Field*) {
    unbuilt();
    return {};
}

void VU5BattleLayer::processAStarPathWhenTowerBuild(VU5Field*) {
    unbuilt();
}
