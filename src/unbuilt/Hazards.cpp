/*
 * Backs the calls for balls, flames and swamps with bodies that call unbuilt(). The two that
 * return a pointer allocate nothing themselves.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

// Gives a null pointer if unbuilt() returns, whatever the arguments, so the caller gets no object
// to own or release.
VU5Aoe* VU5BattleLayer::fireAoeOnPosition(VU5UnitLayer*, int, Point) {
    unbuilt();
    return {};
}

VU5Ball* VU5BattleLayer::fireBallOnUnit(float, Point, bool) {
    unbuilt();
    return {};
}

void VU5BattleLayer::createFlameFrom(VU5Ball*, Point, bool) {
    unbuilt();
}

void VU5BattleLayer::CreateFirePillar(VU5Ball*, Point) {
    unbuilt();
}

void VU5BattleLayer::flameThread() {
    unbuilt();
}

void VU5BattleLayer::createPoisonSwamp(VU5UnitLayer*, Point) {
    unbuilt();
}

void VU5BattleLayer::createLavaSwamp(VU5UnitLayer*, VU5Field*) {
    unbuilt();
}

void VU5BattleLayer::processBallEndAnimate(VU5Ball*) {
    unbuilt();
}
