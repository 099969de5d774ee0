/*
 * Throws, bolts, potions and flying gear report a defect and launch nothing; the units passed in
 * are not read, so their state has no bearing on the call.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::fireThrow(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireThrow2(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

// Does not build on fireThrow(); the report carries this method's name alone.
void VU5BattleLayer::fireThrowExplode(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireThrowBomb(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireBurnBolt(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::firePotion1(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::firePotion2(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::firePotion3(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireWine(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::bombDown(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::hemletFly(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::shieldFly(VU5UnitLayer*) {
    unbuilt();
}
