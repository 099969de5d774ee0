/*
 * Leads the set-up of the tree boss and its vines to unbuilt(), with no order between the three
 * calls kept here.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::initTreeFinalBossImage(VU5Field*) {
    unbuilt();
}

void VU5BattleLayer::createTreeFinalBoss() {
    unbuilt();
}

void VU5BattleLayer::createTreeVines(VU5Field*, VU5UnitLayer*) {
    unbuilt();
}
