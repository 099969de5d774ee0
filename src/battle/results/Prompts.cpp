// The questions that a battle asks, and the ways out of it.

#include "app/VU5Global.h"
#include "battle/VU5BattleLayer.h"
#include "battle/ball/VU5Ball.h"
#include "battle/hud/VU5CardLayer.h"
#include "framework/NodeIndex.h"
#include "model/pvp/VU5PVPInfo.h"
#include "unbuilt/LaterPanels.h"
#include "util/CsvTools.h"
#include "util/VU5Sound.h"

namespace {

constexpr int DungeonLeftText = 1432;
constexpr int SurrenderText = 1433;

// Picks the handler for the confirm button. Exit and LeaveDungeon share exitConfirm(), which tells
// a dungeon apart by the battle's mode and not by the kind of prompt.
auto confirmationOf(BattlePromptType kind) {
    switch (kind) {
    case BattlePromptType::Surrender: return &VU5BattleLayer::surrenderConfirm;
    case BattlePromptType::Restart: return &VU5BattleLayer::restartConfirm;
    case BattlePromptType::SubmitAndExit: return &VU5BattleLayer::submitExitConfirm;
    case BattlePromptType::SaveDungeon: return &VU5BattleLayer::saveDungeonConfirm;
    case BattlePromptType::Exit:
    case BattlePromptType::LeaveDungeon: break;
    }
    return &VU5BattleLayer::exitConfirm;
}

} // namespace

void VU5BattleLayer::showSurrenderLayer(const std::string& question, BattlePromptType kind) {
    // Removes a prompt that is still up. Otherwise the pointer to it would be overwritten below
    // and it could no longer be taken down.
    hideSurrenderLayer();
    NodeIndex prompt;
    surrenderLayer = prompt.load("battlePrompt.csb", this);
    prompt.setText("question", question);
    if (kind == BattlePromptType::LeaveDungeon)
        prompt.setText("remark", allText(DungeonLeftText));
    prompt.onTap("cancel", this, &VU5BattleLayer::surrenderCancel, sound::Silent);
    prompt.onTap("confirm", this, confirmationOf(kind), sound::Silent);
}

void VU5BattleLayer::hideSurrenderLayer() {
    if (surrenderLayer)
        surrenderLayer->removeFromParent();
    // Cleared so that a second call, such as the one in battleResume() after a prompt was
    // cancelled, doesn't touch a removed node.
    surrenderLayer = nullptr;
}

void VU5BattleLayer::surrenderCancel() {
    hideSurrenderLayer();
}

void VU5BattleLayer::surrenderConfirm() {
    if (pvpExitMenu)
        pvpExitMenu->setVisible(false);
    hideSurrenderLayer();
    // Runs the whole report of a defeat, including freeze(), before the battle is marked as no
    // longer running.
    lose();
    battleRunning = false;
}

void VU5BattleLayer::restartConfirm() {
    hideSurrenderLayer();
    controlPanel->VU5Restart();
}

void VU5BattleLayer::exitConfirm() {
    hideSurrenderLayer();
    // Outside a dungeon the battle is left without a result. A dungeon has to be settled first, so
    // leaving it counts as giving up and leads to lose().
    if (mode != battleMode::Dungeon)
        return controlPanel->VU5Exit();
    gaveUp = true;
    // A battle that is standing still is lost right here. One that is running only gets the flag,
    // and the defeat follows later.
    if (!battleRunning || paused)
        lose();
    else
        losePending = true;
    controlPanel->VU5Pause();
}

void VU5BattleLayer::submitExitConfirm() {
    losePending = true;
    controlPanel->VU5Pause();
}

void VU5BattleLayer::PvpSurrenderEvent() {
    showSurrenderLayer(allText(SurrenderText), BattlePromptType::Surrender);
}

void VU5BattleLayer::gotoSetTeam() {
    pvpInfo().testBattle = false;
    showUnbuiltFormationTest();
    VU5Sound::stopBackGroundMusic();
}

void VU5BattleLayer::end() {
    endLayer->setVisible(true);
}

void VU5BattleLayer::endConfirm() {
    endLayer->setVisible(false);
    controlPanel->VU5Pause();
    // The world boss is settled by way of a defeat, which ends in processWorldResult(). Other
    // modes send their score directly.
    if (mode == battleMode::WorldBoss)
        losePending = true;
    else
        HTTP_SEND_submitForverScore();
}

int VU5BattleLayer::showRebornLayer() {
    rebornLayer->setVisible(true);
    // Returns the chances left after this one is used: with 2 left, the call gives 1.
    return --rebornChances;
}

void VU5BattleLayer::rebornCancel() {
    battleResume();
    rebornLayer->setVisible(false);
    // Declining the revival turns into a defeat, but only once the battle has been resumed.
    losePending = true;
}

void VU5BattleLayer::rebornConfirm() {
    spendTool(tool::Revive);
    // The player comes back with a single hit point, so killAll() below clears the field before
    // the remaining enemies can end the battle again.
    setHP(1);
    updateHp();
    battleResume();
    rebornLayer->setVisible(false);
    killAll();
    if (toolNumberLabels.front()->isVisible())
        showUseNumbers();
}

void VU5BattleLayer::battleResume() {
    paused = false;
    director().resume();
    hideSurrenderLayer();
    // Only these four kinds are given their speed anew, from the current shift. Other balls keep
    // what they had.
    for (VU5Ball* ball : balls)
        if (isOneOf(ball->ballType, ballKind::QiBall, ballKind::QiBallReal, ballKind::QiBallBlood,
                    ballKind::BlackFrost))
            ball->adjustSpeed(getShift());
}

void VU5BattleLayer::exitBattle() {
    chargeSoundEnd();
    exitFromResultPanel();
}

void VU5BattleLayer::exitFromResultPanel() {
    // The director is resumed before leaving, so that it isn't still paused when the battle is
    // gone.
    director().resume();
    paused = false;
    controlPanel->VU5Exit();
}
