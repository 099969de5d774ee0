/*
 * The target lookups and the actions beside them only call unbuilt() and do not look at the units
 * passed in. Lookups for several targets then return an empty list by value, those for a single
 * target return null.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

UnitList VU5BattleLayer::getWolfFeteTargets(VU5UnitLayer*) {
    unbuilt();
    return {};
}

VU5UnitLayer* VU5BattleLayer::getScaryTarget(VU5UnitLayer*) {
    unbuilt();
    return {};
}

VU5UnitLayer* VU5BattleLayer::getMarquisShootTarget(VU5UnitLayer*) {
    unbuilt();
    return {};
}

UnitList VU5BattleLayer::getMarquisFearTargets(VU5UnitLayer*) {
    unbuilt();
    return {};
}

VU5UnitLayer* VU5BattleLayer::getWolfMarquisTearTarget(VU5UnitLayer*) {
    unbuilt();
    return {};
}

void VU5BattleLayer::fireWolfTear(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::clearTearAttackers(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::processWolfSpeedUp(VU5UnitLayer*, float) {
    unbuilt();
}
