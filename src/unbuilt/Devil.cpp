/*
 * Passes the devil's creation, the end of its entrance and its arm tips to unbuilt(), and holds no
 * record of how far the entrance has come.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::createDevil(int) {
    unbuilt();
}

void VU5BattleLayer::onDevilEntranceEnd() {
    unbuilt();
}

void VU5BattleLayer::devilArmDeadTip(int) {
    unbuilt();
}
