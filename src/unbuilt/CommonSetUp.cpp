/*
 * Leads the common set-up of a battle to unbuilt(). initCommon does not call the other members, so
 * it does not bring the batch nodes, comber or music with it.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::initCommon() {
    unbuilt();
}

void VU5BattleLayer::initBatchNodes() {
    unbuilt();
}

void VU5BattleLayer::initComber() {
    unbuilt();
}

void VU5BattleLayer::sceneryMusic() {
    unbuilt();
}

void VU5BattleLayer::initMusic() {
    unbuilt();
}
