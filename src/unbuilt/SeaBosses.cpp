/*
 * Water dragon, leviathan, crab and bubble operations report themselves; none creates a unit,
 * moves one or starts the next step.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

PointPath VU5BattleLayer::getWaterDragonLocationPoint() {
    unbuilt();
    // A default PointPath, the same on each call; it carries no computed location.
    return {};
}

void VU5BattleLayer::createWaterDragonBoss() {
    unbuilt();
}

void VU5BattleLayer::waterDragonMove(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::initWolrdBoss() {
    unbuilt();
}

void VU5BattleLayer::createLeviathan() {
    unbuilt();
}

void VU5BattleLayer::createRandSeaBubble(int) {
    unbuilt();
}

void VU5BattleLayer::fireTsunami(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::afterTsunami() {
    unbuilt();
}

void VU5BattleLayer::crabCreateBubble(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::createSeaBubble(VU5Field*) {
    unbuilt();
}
