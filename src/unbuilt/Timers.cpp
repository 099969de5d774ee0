/*
 * Stop, continue, pause and periodic calls each report a defect without touching a timer, so a
 * stop here halts nothing and needs no matching continue.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::continueAllthread() {
    unbuilt();
}

// Does not fan out to stopAllFieldThread() or stopAllMonster().
void VU5BattleLayer::stopAllthread() {
    unbuilt();
}

void VU5BattleLayer::continueAllFieldThread() {
    unbuilt();
}

void VU5BattleLayer::stopAllFieldThread() {
    unbuilt();
}

void VU5BattleLayer::continueAllMonster() {
    unbuilt();
}

void VU5BattleLayer::stopAllMonster() {
    unbuilt();
}

void VU5BattleLayer::battlePause() {
    unbuilt();
}

void VU5BattleLayer::setShift() {
    unbuilt();
}

void VU5BattleLayer::zorderThread() {
    unbuilt();
}

void VU5BattleLayer::buttonThread() {
    unbuilt();
}

void VU5BattleLayer::immediateThread() {
    unbuilt();
}

void VU5BattleLayer::endCancel() {
    unbuilt();
}
