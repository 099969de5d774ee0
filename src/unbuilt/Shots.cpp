/*
 * Each ranged, blade or battery shot reports itself under its own name, and no ball is launched or
 * damage applied here.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::fireRange(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireRangeMulti(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireRangeWhirl(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireRangePara(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireRangePara2(VU5UnitLayer*, Point) {
    unbuilt();
}

void VU5BattleLayer::fireFlyBlade(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireTideBladeAll(VU5UnitLayer*) {
    unbuilt();
}

// The unit list is not walked, so an empty list and a full one act alike.
void VU5BattleLayer::fireBatteryRange(VU5UnitLayer*, const UnitList&) {
    unbuilt();
}
