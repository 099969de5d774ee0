/*
 * Passes the clean-up of a dying unit to unbuilt(). Neither body releases the unit, so its
 * ownership does not change here.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::clearDataWhenDie(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::delayDie(VU5UnitLayer*) {
    unbuilt();
}
