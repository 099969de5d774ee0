/*
 * Sends the dragons, their ghosts and their attacks to unbuilt(). dragonLeave and dragonCome note
 * no absence on the unit, so neither checks that the other came first.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::createDragon(VU5UnitLayer*, int, Point) {
    unbuilt();
}

VU5UnitLayer* VU5BattleLayer::createDragonGhost(VU5UnitLayer*, int, Point) {
    unbuilt();
    // Null, so the result must be tested before it goes to dragonGhostLogic or is dereferenced.
    return {};
}

void VU5BattleLayer::dragonGhostLogic(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireDragon(VU5UnitLayer*, VU5UnitLayer*, int, float, bool) {
    unbuilt();
}

void VU5BattleLayer::fireDragonLaser(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireDragonUltraSkill(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireAirBomb(VU5UnitLayer*, VU5UnitLayer*, float, float, float) {
    unbuilt();
}

void VU5BattleLayer::dragonLeave(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::dragonCome(VU5UnitLayer*) {
    unbuilt();
}
