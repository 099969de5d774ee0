/*
 * Backs the heal and shield calls with bodies that call unbuilt(), so no unit is changed here and
 * no chain step calls the next.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::fireHealChain(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireHealChainOnce(Point, VU5UnitLayer*, int, int, int, int) {
    unbuilt();
}

// Null is the one result if unbuilt() returns; a loop that runs until there is no next target
// would end at its first step.
VU5UnitLayer* VU5BattleLayer::getNextTargetToHealChain(Point, int, bool, VU5UnitLayer*) {
    unbuilt();
    return {};
}

void VU5BattleLayer::fireHolyShield(VU5UnitLayer*, VU5UnitLayer*, bool) {
    unbuilt();
}

void VU5BattleLayer::fireGlowShield(VU5UnitLayer*, VU5UnitLayer*, float, float) {
    unbuilt();
}

void VU5BattleLayer::fireShield(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::rumHeal(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::rumHealer(float, Point, bool) {
    unbuilt();
}

void VU5BattleLayer::cureless(bool, Point, float, float, float) {
    unbuilt();
}
