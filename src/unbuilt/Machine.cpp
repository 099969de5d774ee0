/*
 * Backs the T01 and missile calls with bodies that call unbuilt().
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::createT01(int) {
    unbuilt();
}

void VU5BattleLayer::hellT01Thread() {
    unbuilt();
}

void VU5BattleLayer::hellMissileAttackThread() {
    unbuilt();
}

// Returns one pointer, not a list, and it is null if unbuilt() returns.
VU5UnitLayer* VU5BattleLayer::getHeallMissileTargets() {
    unbuilt();
    return {};
}

void VU5BattleLayer::fireHellMissle(VU5Field*, bool) {
    unbuilt();
}
