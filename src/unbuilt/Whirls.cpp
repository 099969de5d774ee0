/*
 * These battle layer members each only call unbuilt(). They take one unit or two, and fireHook() a
 * number as well, but read none of them, so null or the same unit twice makes no difference here.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::fireBladeStorm(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireRound(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireRound2(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireSweep(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::createChakram(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::createChakram2(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireBlackFrost(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::coherentAction(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireHook(VU5UnitLayer*, float) {
    unbuilt();
}
