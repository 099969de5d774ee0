/*
 * Backs the lightning and totem calls with bodies that call unbuilt(). The single-target, list and
 * chain forms don't call one another, so a change to one does not carry over to the rest. The
 * totem calls share no record of totems.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::fireLightning(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

// Takes the list by const reference, so the units are not copied into the call; the list is not
// walked here.
void VU5BattleLayer::fireLightningAll(VU5UnitLayer*, const UnitList&) {
    unbuilt();
}

void VU5BattleLayer::fireLightning2(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireLightningAll2(VU5UnitLayer*, const UnitList&) {
    unbuilt();
}

void VU5BattleLayer::createLightingBall2(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireThurder(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireLightingChainOnce(Point, Point) {
    unbuilt();
}

void VU5BattleLayer::fireLightingChain(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireLightingChainInDungeon(VU5UnitLayer*, VU5UnitLayer*, int) {
    unbuilt();
}

void VU5BattleLayer::createTotems(VU5UnitLayer*, int) {
    unbuilt();
}

void VU5BattleLayer::hideTotems(VU5UnitLayer*) {
    unbuilt();
}

// Gives a value-initialised list if unbuilt() returns; thunderTotemsAttack() does not consult it.
UnitList VU5BattleLayer::checkThunderTotems(VU5UnitLayer*) {
    unbuilt();
    return {};
}

void VU5BattleLayer::thunderTotemsAttack(VU5UnitLayer*) {
    unbuilt();
}
