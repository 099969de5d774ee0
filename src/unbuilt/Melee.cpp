/*
 * Backs the close-combat calls with bodies that only call unbuilt(), so no unit is read and no
 * damage is worked out.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::fireMelee(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireWheel(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireWheelPoint(VU5UnitLayer*, float, float, Point) {
    unbuilt();
}

void VU5BattleLayer::fireUnit(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}
