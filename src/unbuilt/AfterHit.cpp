/*
 * Hands the fire, faint and cure calls that take a unit or a ball to unbuilt(). The pointers are
 * not dereferenced in these bodies.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::fireRingAoe(VU5UnitLayer*, VU5UnitLayer*, float) {
    unbuilt();
}

void VU5BattleLayer::fireHuodun(VU5UnitLayer*, VU5UnitLayer*, float, float) {
    unbuilt();
}

void VU5BattleLayer::yueYaoLogic(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::processFaintBall(VU5Ball*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::processCureLowBall(VU5Ball*, VU5UnitLayer*) {
    unbuilt();
}
