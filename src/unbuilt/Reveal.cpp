/*
 * The scale and corpse passes report on each call; scaleLogic() reads neither unit list.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::scaleThread() {
    unbuilt();
}

void VU5BattleLayer::scaleLogic(const UnitList&, const UnitList&) {
    unbuilt();
}

void VU5BattleLayer::corpseThread() {
    unbuilt();
}
