/*
 * Each spade, tree, flag and pirate-field operation reports itself through unbuilt() and leaves
 * its field arguments unread.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::spade(VU5Field*) {
    unbuilt();
}

int VU5BattleLayer::getSpadeType1() {
    unbuilt();
    // Both spade type getters give 0, a fixed value that does not depend on the layer's state.
    return {};
}

int VU5BattleLayer::getSpadeType2() {
    unbuilt();
    return {};
}

void VU5BattleLayer::spadeEvent(VU5Field*, int) {
    unbuilt();
}

void VU5BattleLayer::createSpadeItem(VU5Field*, int) {
    unbuilt();
}

void VU5BattleLayer::spadeEffect(VU5Field*) {
    unbuilt();
}

void VU5BattleLayer::clickSpadeItem(VU5Field*) {
    unbuilt();
}

VU5UnitLayer* VU5BattleLayer::createTree(VU5Field*) {
    unbuilt();
    // Null, whatever field is passed.
    return {};
}

void VU5BattleLayer::flagField(VU5Field*) {
    unbuilt();
}

void VU5BattleLayer::pavedPathWater() {
    unbuilt();
}

void VU5BattleLayer::choosePirateField(VU5Field*) {
    unbuilt();
}

void VU5BattleLayer::combinePirate(const FieldList&, VU5Field*) {
    unbuilt();
}
