/*
 * Backs the calls that settle a battle with bodies that call unbuilt(); the two int results are
 * then 0. Neither win() nor lose() calls another method here or marks the battle as over.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::win() {
    unbuilt();
}

void VU5BattleLayer::lose() {
    unbuilt();
}

void VU5BattleLayer::delayedLose() {
    unbuilt();
}

void VU5BattleLayer::shipLoseFinish() {
    unbuilt();
}

void VU5BattleLayer::ocopusEndWin() {
    unbuilt();
}

void VU5BattleLayer::processStageWin() {
    unbuilt();
}

// Ignores both ints, so no pair of them earns a star: the result is 0 if unbuilt() returns.
int VU5BattleLayer::processStarNumber(int, int) const {
    unbuilt();
    return {};
}

int VU5BattleLayer::processGold() {
    unbuilt();
    return {};
}

void VU5BattleLayer::HTTP_RECEIVE_result(const Document&, const std::string&) {
    unbuilt();
}
