/*
 * Backs the missile and machine-explosion calls with bodies that only call unbuilt(); the units
 * and points are ignored.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::shootMissileAnimate(const UnitList&) {
    unbuilt();
}

void VU5BattleLayer::machineBodyBomb() {
    unbuilt();
}

void VU5BattleLayer::machineBoom(Point) {
    unbuilt();
}

void VU5BattleLayer::machineDead(VU5UnitLayer*) {
    unbuilt();
}
