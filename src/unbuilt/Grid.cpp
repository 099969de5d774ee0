/*
 * Answers grid queries with fixed defaults: each body calls unbuilt(), and the non-void ones then
 * return {} so that control can't run off their end.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::initFields() {
    unbuilt();
}

void VU5BattleLayer::initFieldItems() {
    unbuilt();
}

// If unbuilt() returns, any pair of numbers gives a null field pointer, so test the result before
// using it.
VU5Field* VU5BattleLayer::getField(int, int) const {
    unbuilt();
    return {};
}

FieldList VU5BattleLayer::getFields(const GridPath&) const {
    unbuilt();
    return {};
}

bool VU5BattleLayer::isFieldAvailable(int) const {
    unbuilt();
    return {};
}

void VU5BattleLayer::showRoadGrids() {
    unbuilt();
}

bool VU5BattleLayer::isNext(const VU5Field*, const VU5Field*) {
    unbuilt();
    return {};
}
