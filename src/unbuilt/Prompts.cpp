/*
 * The surrender, restart, exit, end and reborn prompt handlers each come down to a defect report,
 * so no handler here calls another or moves the battle on.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

// The text and the prompt type are unnamed and unread, so two calls with different types act
// alike.
void VU5BattleLayer::showSurrenderLayer(const std::string&, BattlePromptType) {
    unbuilt();
}

void VU5BattleLayer::hideSurrenderLayer() {
    unbuilt();
}

void VU5BattleLayer::surrenderCancel() {
    unbuilt();
}

void VU5BattleLayer::surrenderConfirm() {
    unbuilt();
}

void VU5BattleLayer::restartConfirm() {
    unbuilt();
}

void VU5BattleLayer::exitConfirm() {
    unbuilt();
}

void VU5BattleLayer::submitExitConfirm() {
    unbuilt();
}

void VU5BattleLayer::PvpSurrenderEvent() {
    unbuilt();
}

void VU5BattleLayer::gotoSetTeam() {
    unbuilt();
}

void VU5BattleLayer::end() {
    unbuilt();
}

void VU5BattleLayer::endConfirm() {
    unbuilt();
}

int VU5BattleLayer::showRebornLayer() {
    unbuilt();
    // A fixed 0, since no state is consulted.
    return {};
}

void VU5BattleLayer::rebornCancel() {
    unbuilt();
}

void VU5BattleLayer::rebornConfirm() {
    unbuilt();
}

void VU5BattleLayer::battleResume() {
    unbuilt();
}

void VU5BattleLayer::exitBattle() {
    unbuilt();
}

void VU5BattleLayer::exitFromResultPanel() {
    unbuilt();
}
