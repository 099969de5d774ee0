/*
 * Backs the panel's clock with bodies that call unbuilt(); no time is counted between timeStart()
 * and timeStop().
 */
#include "battle/hud/VU5CardLayer.h"
#include "unbuilt/Unbuilt.h"

// Gives 0 for any argument if unbuilt() returns.
int VU5CardLayer::getTimeMAX(int) const {
    unbuilt();
    return {};
}

void VU5CardLayer::timeStart() {
    unbuilt();
}

void VU5CardLayer::timeStop() {
    unbuilt();
}

void VU5CardLayer::timeThread() {
    unbuilt();
}

void VU5CardLayer::timeThread2() {
    unbuilt();
}

void VU5CardLayer::updateTimeLabel() {
    unbuilt();
}
