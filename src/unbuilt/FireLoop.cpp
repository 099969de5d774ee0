/*
 * Sends the firing loop to unbuilt(). fireThread does not pass units on to fireLogic here, nor
 * does fireLogic reach doAction.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::fireThread() {
    unbuilt();
}

void VU5BattleLayer::fireLogic(const UnitList&) {
    unbuilt();
}

void VU5BattleLayer::doAction(VU5UnitLayer*, VU5UnitLayer*, int) {
    unbuilt();
}
