/*
 * Endless, forever and world score handling ends in defect reports, so no score is sent and no
 * reply is read here.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::endlessReulst(bool) {
    unbuilt();
}

void VU5BattleLayer::processForeverStageWin(bool) {
    unbuilt();
}

// The value passed in is not kept for a later submit.
void VU5BattleLayer::submitEndlessInfo(int) {
    unbuilt();
}

void VU5BattleLayer::HTTP_RECEIVE_foreverBattle(const Document&, const std::string&) {
    unbuilt();
}

void VU5BattleLayer::HTTP_SEND_submitForverScore() {
    unbuilt();
}

void VU5BattleLayer::HTTP_RECEIVE_submitForverScore(const Document&, const std::string&) {
    unbuilt();
}

void VU5BattleLayer::processWorldResult() {
    unbuilt();
}

void VU5BattleLayer::HTTP_RECEIVE_submitWorldScore(const Document&, const std::string&) {
    unbuilt();
}
