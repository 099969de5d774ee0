/*
 * Backs the card panel's pause, resume, restart and exit calls with bodies that only call
 * unbuilt(); no paused state is kept between them.
 */
#include "battle/hud/VU5CardLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5CardLayer::VU5Shift() {
    unbuilt();
}

void VU5CardLayer::VU5Pause() {
    unbuilt();
}

void VU5CardLayer::VU5Resume() {
    unbuilt();
}

void VU5CardLayer::VU5BattleTeachEnd() {
    unbuilt();
}

void VU5CardLayer::VU5End() {
    unbuilt();
}

void VU5CardLayer::VU5Exit() {
    unbuilt();
}

void VU5CardLayer::VU5Restart() {
    unbuilt();
}
