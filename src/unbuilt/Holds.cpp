/*
 * Backs the freeze, net, faint and fear calls with bodies that call unbuilt(). No unit or list is
 * touched and no int or float is kept, so these bodies leave nothing that has to be undone later.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::frozeUnit(VU5UnitLayer*, int) {
    unbuilt();
}

void VU5BattleLayer::frozeUnit2(VU5UnitLayer*, int) {
    unbuilt();
}

void VU5BattleLayer::frozeUnit3(VU5UnitLayer*, int, float) {
    unbuilt();
}

void VU5BattleLayer::spiderNetUnit(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::puckNetAnimate(VU5UnitLayer*, VU5UnitLayer*, float) {
    unbuilt();
}

void VU5BattleLayer::nova(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireJueduiLingdu(VU5UnitLayer*, float, float) {
    unbuilt();
}

void VU5BattleLayer::iceFrostBomb(VU5UnitLayer*, float) {
    unbuilt();
}

void VU5BattleLayer::faintRange(VU5UnitLayer*, float, float) {
    unbuilt();
}

// Gives a value-initialised list if unbuilt() returns, with nothing gathered from the unit. The
// list is returned by value, so the caller owns it.
UnitList VU5BattleLayer::getBindControlTargets(VU5UnitLayer*) {
    unbuilt();
    return {};
}

void VU5BattleLayer::bindControl(const UnitList&, int, float) {
    unbuilt();
}

void VU5BattleLayer::fireFear(VU5UnitLayer*, const UnitList&, float) {
    unbuilt();
}

void VU5BattleLayer::guardHalo(VU5UnitLayer*, bool) {
    unbuilt();
}
