/*
 * Backs the ice and water attack calls with bodies that only call unbuilt(), so no unit, field or
 * point is read.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::fireBlizzard(VU5UnitLayer*, Point) {
    unbuilt();
}

void VU5BattleLayer::fireBlizzardInDungeon(VU5UnitLayer*, Point, int) {
    unbuilt();
}

// Takes the parameters of fireBlizzardOnce() in the same order with one more float in front, but
// does not forward to it.
void VU5BattleLayer::fireBlizzardOnceAfter(float, VU5UnitLayer*, Point, bool, float) {
    unbuilt();
}

void VU5BattleLayer::fireBlizzardOnce(VU5UnitLayer*, Point, bool, float) {
    unbuilt();
}

void VU5BattleLayer::fireIceSlowAll(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireIcePiece(int, Point, int, float, float, VU5UnitLayer*, bool) {
    unbuilt();
}

void VU5BattleLayer::fireWater(VU5UnitLayer*, VU5Field*) {
    unbuilt();
}

void VU5BattleLayer::fireWater2(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}
