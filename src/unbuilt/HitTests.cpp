/*
 * Backs coordinate conversion and touch tests with bodies that call unbuilt() and, where a result
 * is due, return a value-initialised one. The point is never read, so no position is treated
 * differently from another.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

Point VU5BattleLayer::convertToBattleLocation(Point) const {
    unbuilt();
    return {};
}

// Ignores its input as convertToBattleLocation() does, so a round trip through the two ends at
// Point{} whatever the start, if unbuilt() returns.
Point VU5BattleLayer::convertToScreenLocation(Point) const {
    unbuilt();
    return {};
}

void VU5BattleLayer::panForTranslation(Point) {
    unbuilt();
}

Point VU5BattleLayer::boundLayerPos(Point) const {
    unbuilt();
    return {};
}

int VU5BattleLayer::isTouchField(Point) const {
    unbuilt();
    return {};
}

VU5WaveTag* VU5BattleLayer::isTouchWaveTag(Point) const {
    unbuilt();
    return {};
}

VU5Button* VU5BattleLayer::isTouchButton(Point) const {
    unbuilt();
    return {};
}

// Gives 0 rather than a negative number if unbuilt() returns, wherever the point lies.
int VU5BattleLayer::getTouchCardIndex(Point) const {
    unbuilt();
    return {};
}

VU5UnitLayer* VU5BattleLayer::isTouchMonster(Point) const {
    unbuilt();
    return {};
}

Point VU5BattleLayer::getWaveTagLoaction(int) const {
    unbuilt();
    return {};
}

void VU5BattleLayer::cleanAllWaveTag() {
    unbuilt();
}

void VU5BattleLayer::cleanWaveTag(VU5WaveTag*) {
    unbuilt();
}
