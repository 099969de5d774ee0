/*
 * Leads the boss attacks to unbuilt(). The target finders are not called by the attacks here:
 * fireHotWar takes its field as an argument, so choosing one is left to the caller.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::fireWaterDragon(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::createWaterDragonWave(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::createWaterDragonIce(VU5UnitLayer*) {
    unbuilt();
}

VU5Field* VU5BattleLayer::getHotWarField() {
    unbuilt();
    // Null stands for no field and has to be tested before use.
    return {};
}

void VU5BattleLayer::fireHotWar(VU5UnitLayer*, VU5Field*) {
    unbuilt();
}

void VU5BattleLayer::fireBurningEarth(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireDevilMeteor(VU5UnitLayer*, VU5Field*) {
    unbuilt();
}

VU5UnitLayer* VU5BattleLayer::getDeathKnightTarget(VU5UnitLayer*) {
    unbuilt();
    // Null whichever unit asks, so a caller needs a path for having no target.
    return {};
}

void VU5BattleLayer::fireIceStorm(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireFlyGear(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireGrenade(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireBrick(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::createFullScreenAoe(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::blackFurnaceAoeAnimate(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireBanaAoe(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::activeBombBlast(Point, float, float) {
    unbuilt();
}
