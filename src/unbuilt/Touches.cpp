/*
 * Touch handlers and the hide calls report a defect and leave the layer alone.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

bool VU5BattleLayer::onTouchBegan(const Touch&) {
    unbuilt();
    // False for each touch, whatever its position.
    return {};
}

void VU5BattleLayer::onTouchMoved(const Touch&) {
    unbuilt();
}

void VU5BattleLayer::onTouchEnded(const Touch&) {
    unbuilt();
}

void VU5BattleLayer::hideAllCancelLabel() {
    unbuilt();
}

void VU5BattleLayer::hideScreenPlug() {
    unbuilt();
}
