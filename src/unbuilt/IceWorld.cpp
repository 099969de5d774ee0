/*
 * Backs the ice world's begin, end and thread calls with bodies that only call unbuilt(). No begin
 * call sets a flag that its end call reads, so neither depends on the other here.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::initIceWorld() {
    unbuilt();
}

void VU5BattleLayer::iceWorldBegin(float, bool) {
    unbuilt();
}

void VU5BattleLayer::iceWorldEnd() {
    unbuilt();
}

void VU5BattleLayer::iceWorldBeginNorthChapter() {
    unbuilt();
}

void VU5BattleLayer::iceWorldEndNorthChapter() {
    unbuilt();
}

void VU5BattleLayer::temperatureThread() {
    unbuilt();
}

void VU5BattleLayer::splitGround(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::stoneThread() {
    unbuilt();
}
