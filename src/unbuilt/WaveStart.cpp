/*
 * Wave tags, the wave number and the labels are handled by members that only call unbuilt(). None
 * calls another, so setWave() does not lead to updateWave() or updateLabels() here. The numeric
 * queries then give zero.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::initWaveTag() {
    unbuilt();
}

void VU5BattleLayer::addWaveTag() {
    unbuilt();
}

void VU5BattleLayer::waveTagThread() {
    unbuilt();
}

void VU5BattleLayer::touchWaveTag(VU5WaveTag*, bool) {
    unbuilt();
}

void VU5BattleLayer::processWaveBeginTime(float, bool) {
    unbuilt();
}

void VU5BattleLayer::setWave(int) {
    unbuilt();
}

void VU5BattleLayer::updateWave() {
    unbuilt();
}

void VU5BattleLayer::updateLabels() {
    unbuilt();
}

float VU5BattleLayer::getCurrentWavePower() const {
    unbuilt();
    return {};
}

int VU5BattleLayer::getEndlessModelType(int) {
    unbuilt();
    return {};
}

int VU5BattleLayer::getRandNianWave() {
    unbuilt();
    return {};
}
