/*
 * Hands the counters for gold, hit points, gear, keys and luck to unbuilt(). setGold neither
 * stores its number nor calls updateGold here, so changing a value and showing it stay separate
 * calls.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::setGold(int) {
    unbuilt();
}

void VU5BattleLayer::initGold() {
    unbuilt();
}

void VU5BattleLayer::updateGold() {
    unbuilt();
}

void VU5BattleLayer::updateHp() {
    unbuilt();
}

void VU5BattleLayer::updateGear() {
    unbuilt();
}

void VU5BattleLayer::updateKey() {
    unbuilt();
}

void VU5BattleLayer::updateJob() {
    unbuilt();
}

void VU5BattleLayer::updateLucky() {
    unbuilt();
}

void VU5BattleLayer::updateThiefGold() {
    unbuilt();
}

void VU5BattleLayer::freeEnd() {
    unbuilt();
}

void VU5BattleLayer::chargeSoundBegin() {
    unbuilt();
}

void VU5BattleLayer::chargeSoundEnd() {
    unbuilt();
}
