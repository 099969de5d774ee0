/*
 * Status passes report themselves and change no unit; statusThread() does not go on to
 * checkAllStatus().
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::statusThread() {
    unbuilt();
}

void VU5BattleLayer::checkStatusOneData(VU5BattleData*) {
    unbuilt();
}

void VU5BattleLayer::checkAllStatus(VU5UnitLayer*) {
    unbuilt();
}

FieldList VU5BattleLayer::getGridsFromPoints(const GridPath&, GridPos) const {
    unbuilt();
    // A default FieldList, whatever points are given.
    return {};
}
