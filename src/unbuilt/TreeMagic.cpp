/*
 * Tree and druid magic reports each call and leaves units as they are; binds, poison and rebirth
 * start nothing that a later call would have to undo.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::shadowSeed(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::treeBlueMagic(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::createTreeBlueBind(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

// Needs no earlier createTreeBlueBind() call, as neither method records a bind.
void VU5BattleLayer::unTreeBlueBind(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::createTreeGreen(Point, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::treeBossMagic(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::treeAncientMagic(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::treeVinesMagic(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::vinesPoison(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::mushRoomPoisonMagic(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::treeDruidReborn(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::druidActivateTrees(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::allMapActivateTrees(const UnitList&) {
    unbuilt();
}

int VU5BattleLayer::getTreeManType(int) {
    unbuilt();
    // 0 for each input, so different arguments cannot be told apart by the result.
    return {};
}

void VU5BattleLayer::fireTreeThorn(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}
