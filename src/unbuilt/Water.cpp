/*
 * Defines members of two classes, VU5BattleLayer and VU5Field, which only call unbuilt(). The tide
 * grids then come back as an empty list by value and the next bridge field as null.
 */
#include "battle/VU5BattleLayer.h"
#include "battle/field/VU5Field.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::turnToWater(VU5Field*, bool) {
    unbuilt();
}

void VU5BattleLayer::calWaterSet() {
    unbuilt();
}

FieldList VU5BattleLayer::getTideGrids() const {
    unbuilt();
    return {};
}

VU5Field* VU5BattleLayer::getNextWaterBridgeField(const GridPath&, const FieldList&) {
    unbuilt();
    return {};
}

void VU5BattleLayer::waterBridge() {
    unbuilt();
}

void VU5Field::showWater() {
    unbuilt();
}

void VU5Field::hideWater() {
    unbuilt();
}
