/*
 * Each close strike, crash, slam or ghost attack reports itself and applies no damage or movement
 * to the units passed in.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::fireSteal2(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireMeleeClose(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::crackEvil(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireCrash(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireSlam(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireShake(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireHammer(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireChopDragon(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireTreeSkin(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

// Does not loop over fireGhost(); one call gives one report, under this method's name.
void VU5BattleLayer::fireGhosts(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireGhost(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}
