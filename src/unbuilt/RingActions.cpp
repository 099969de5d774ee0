/*
 * Button clicks and formate() end at a defect report, with no button, field or unit touched.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::clickButton(VU5Button*) {
    unbuilt();
}

void VU5BattleLayer::processClickUsableButton(VU5Field*, int, VU5Button*) {
    unbuilt();
}

void VU5BattleLayer::formate(VU5UnitLayer*) {
    unbuilt();
}
