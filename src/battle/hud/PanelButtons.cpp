/*
 * Runs the battle's pause, speed, end, exit and restart buttons. restartGameEvent and
 * exitGameEvent merely put up a question suited to the mode, while VU5Restart and VU5Exit do the
 * work. VU5Pause toggles between openPausePanel and VU5Resume, which undo each other's changes to
 * buttons, dimming and texts. While a lesson picture is showing, the speed, pause, end, exit and
 * restart handlers do nothing.
 */
#include "battle/dungeon/VU5OperationLayer.h"
#include "battle/hud/VU5CardLayer.h"
#include "battle/input/ControlSteps.h"
#include "devtools/VU5EndlessLayer.h"
#include "framework/BaseScene.h"
#include "framework/ShowWindowNotificationData.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/pvp/VU5PVPInfo.h"
#include "panels/pvp/VU5GroupPvpPanel.h"
#include "panels/pvp/VU5PVPPanel.h"
#include "panels/pvp/VU5ServicePvpPanel.h"
#include "scenes/camp/VU5CampLayer.h"
#include "scenes/guide/VU5GuideEngine.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "scenes/loading/VU5LoadingLayer.h"

namespace {

constexpr int ExitQuestionText = 1429;
constexpr int LeaveDungeonQuestionText = 1430;
constexpr int SubmitQuestionText = 1431;
constexpr int SaveQuestionText = 1542;
constexpr int RestartQuestionText = 1543;

/// Whether leaving now gives up an endless run that has something to submit.
bool hasScoreToSubmit(const VU5BattleLayer& battle) {
    // Arena and tide runs are left out even when they are endless. For the rest one wave is
    // enough, or one broken bucket in a bucket stage.
    if ((battle.mode != battleMode::Endless && !battle.stageEndless) || battle.arenaStage || battle.tideFlag)
        return false;
    return battle.getWave() >= 1 || (battle.bucketStage && battle.getBucketBreakCount() >= 1);
}

void returnToPvpPanel(int pvpKind) {
    // The camp comes first because the panels are opened with the camp as their host. A kind not
    // listed below ends in the camp with no panel.
    showScene<VU5CampLayer>(SceneTag::Camp);
    VU5Sound::playBackGroundMusic(music::Camp);
    switch (pvpKind) {
    case pvpKinds::Arena: openPanel<VU5PVPPanel>(PanelHost::Camp); break;
    case pvpKinds::Group: openPanel<VU5GroupPvpPanel>(PanelHost::Camp); break;
    case pvpKinds::CrossServer: openPanel<VU5ServicePvpPanel>(PanelHost::Camp); break;
    }
}

void leave(const VU5BattleLayer& battle) {
    // An endless battle tied to a stage does not count as an endless run here, so it takes the
    // last branch below and goes back by its difficulty, chapter and stage.
    const bool endlessRun = battle.mode == battleMode::Endless && !battle.stageEndless;
    if (battle.isPvp())
        return returnToPvpPanel(battle.pvpKind);
    if (endlessRun && pvpInfo().endlessTest) {
        showScene<VU5EndlessLayer>(SceneTag::EndlessTest);
        return;
    }
    auto* loading = showScene<VU5LoadingLayer>(SceneTag::Loading);
    if (endlessRun || battle.mode == battleMode::Dungeon)
        loading->initWith(battle.mode, -1, -1, -1, false);
    else if (battle.mode == battleMode::WorldBoss)
        loading->initWithWorld(battle.mode, battle.worldBossType, false);
    else
        loading->initWith(battleMode::Story, battle.difficulty, battle.chapter, battle.stage, false);
}

VU5BattleLayer* setUpAgain(const VU5BattleLayer& old) {
    VU5BattleLayer* fresh = VU5BattleLayer::createInScene();
    // The tree cells, and stageEndless further down, are copied before the init calls so that
    // these already find them set.
    fresh->treeCells = old.treeCells;
    if (old.mode == battleMode::Story) {
        fresh->initModeStage(old.mode, old.difficulty, old.chapter, old.stage, &towerInfo());
    } else if (old.mode == battleMode::Endless) {
        fresh->stageEndless = old.stageEndless;
        fresh->initEndless(old.chapter, old.stage, &towerInfo());
    } else {
        // VU5Restart turns away PvP and dungeon battles, so what arrives here is not one of those
        // and is set up by its boss type.
        fresh->initModeWorld(old.worldBossType);
    }
    return fresh;
}

void abandonLesson() {
    VU5GuideEngine::getInstance()->teachEnd();
    VU5GuideEngineManager::getInstance()->hideGuideTipTalk();
}

} // namespace

bool VU5CardLayer::isLessonPictureUp() {
    return VU5GuideEngineManager::getInstance()->isTipShowing();
}

void VU5CardLayer::restartGameEvent() {
    VU5BattleLayer& battle = *currentBattle();
    // VU5Restart refuses a dungeon, so the same button offers to save there instead.
    if (battle.mode == battleMode::Dungeon)
        battle.showSurrenderLayer(allText(SaveQuestionText), BattlePromptType::SaveDungeon);
    else
        battle.showSurrenderLayer(allText(RestartQuestionText), BattlePromptType::Restart);
}

void VU5CardLayer::exitGameEvent() {
    VU5BattleLayer& battle = *currentBattle();
    const bool freeExit = global().endlessFreeExit;
    // A free exit skips both special questions, and a dungeon then gets the plain one too.
    if (!freeExit && hasScoreToSubmit(battle))
        battle.showSurrenderLayer(allText(SubmitQuestionText), BattlePromptType::SubmitAndExit);
    else if (!freeExit && battle.mode == battleMode::Dungeon)
        battle.showSurrenderLayer(allText(LeaveDungeonQuestionText), BattlePromptType::LeaveDungeon);
    else
        battle.showSurrenderLayer(allText(ExitQuestionText), BattlePromptType::Exit);
}

void VU5CardLayer::VU5Shift() {
    constexpr const char* faces[] = {"battleShiftNormal.png", "battleShiftSelect.png", "battleShiftNormal3.png"};
    if (isLessonPictureUp())
        return;
    VU5BattleLayer& battle = *currentBattle();
    battle.setShift();
    // The speed is read after setShift has changed it. It must lie between 1 and 3, as it picks
    // one of three pictures.
    speedButton->loadTextures(faces[battle.speed - 1], faces[battle.speed - 1]);
}

void VU5CardLayer::VU5Pause() {
    if (isLessonPictureUp())
        return;
    VU5BattleLayer& battle = *currentBattle();
    if (battle.endLayer)
        battle.endLayer->setVisible(false);
    if (battle.paused)
        VU5Resume();
    else
        openPausePanel();
    // Has to come after openPausePanel, which sets the visibility of the very buttons that this
    // hides.
    keepBeginnerInBattle();
}

void VU5CardLayer::openPausePanel() {
    VU5BattleLayer& battle = *currentBattle();
    const bool dungeon = battle.mode == battleMode::Dungeon;
    // In a dungeon the player can leave only while a battle is running and the operation layer is
    // closed. The order of the tests means that operationLayer is not touched in other modes.
    const bool canLeave = !dungeon || (battle.battleRunning &&
                                       battle.operationLayer->chooseMode == VU5OperationLayer::ChooseMode::Closed);
    // A world boss battle can be ended only while it is running; an endless one can be ended
    // unless it is a tide or belongs to a stage. Other modes never show the button.
    const bool canEnd = battle.mode == battleMode::Endless
                            ? !battle.tideFlag && !battle.stageEndless
                            : battle.mode == battleMode::WorldBoss && battle.battleRunning;
    pauseButton->loadTextures("battleContinue.png", "battleContinue.png");
    restartButton->setVisible(canLeave);
    exitButton->setVisible(canLeave);
    endButton->setVisible(canEnd);
    battle.battlePause();
    battle.dimLayer->setVisible(!battle.isPvp());
    showPauseTexts(true);
    // The loot is shown only as long as dungeonPrize is not set.
    if (dungeon && !playerInfo().dungeonPrize)
        showLootSoFar();
}

void VU5CardLayer::showPauseTexts(bool shown) {
    const VU5BattleLayer& battle = *currentBattle();
    if (battle.mode != battleMode::Story)
        return;
    battle.stageTitleLabel->setVisible(shown);
    // A teaching battle shows its title but never the tip.
    battle.stageTipLabel->setVisible(shown && !battle.isTeachBattle);
}

void VU5CardLayer::keepBeginnerInBattle() {
    const int passed = chapterInfo().getEachChapterPassNumber(difficulties::Normal, chapters::Bandits);
    // With 0, 1 or 2 normal stages of the first chapter tested here passed, a teaching battle
    // hides restart and exit. From 3 on, both stay as openPausePanel set them.
    if (currentBattle()->isTeachBattle && passed < 3) {
        restartButton->setVisible(false);
        exitButton->setVisible(false);
    }
}

// Hides all three buttons whatever the mode, so it need not know which of them openPausePanel had
// shown.
void VU5CardLayer::VU5Resume() {
    VU5BattleLayer& battle = *currentBattle();
    for (Button* button : {restartButton, exitButton, endButton})
        button->setVisible(false);
    battle.battleResume();
    VU5BattleTeachEnd();
    hideLootPanel();
    pauseButton->loadTextures("battlePauseNormal.png", "battlePauseSelect.png");
    battle.dimLayer->setVisible(false);
    showPauseTexts(false);
}

void VU5CardLayer::VU5BattleTeachEnd() {
    // The confirm button is hidden together with the picture, so it is expected to exist whenever
    // the picture does.
    if (!tipPicture)
        return;
    tipPicture->setVisible(false);
    tipConfirmButton->setVisible(false);
}

void VU5CardLayer::VU5End() {
    if (!isLessonPictureUp())
        currentBattle()->end();
}

void VU5CardLayer::VU5Exit() {
    if (isLessonPictureUp() || !isOnCurrentScreen(this))
        return;
    timeStop();
    // The director is shared by all scenes; left paused, it would hold up the one shown next.
    director().resume();
    VU5Sound::stopBackGroundMusic();
    abandonLesson();
    // Comes last, because it replaces the scene that this panel belongs to.
    leave(*currentBattle());
}

void VU5CardLayer::VU5Restart() {
    if (isLessonPictureUp() || !isOnCurrentScreen(this))
        return;
    VU5BattleLayer& old = *currentBattle();
    // Checked before anything is stopped, so a refused restart leaves the battle as it was.
    if (isOneOf(old.mode, battleMode::Pvp, battleMode::Dungeon))
        return;
    timeStop();
    abandonLesson();
    // What is left of this step would already see the new battle.
    old.cleanup();
    // The new battle takes its mode, place and trees from the old one, so this has to happen
    // before the scene is replaced.
    VU5BattleLayer* fresh = setUpAgain(old);
    BaseScene::getInstance()->setCurrentScene(fresh->getBattleScene(), SCENE_SET_MODE::Replace);
    fresh->battleResume();
    VU5Sound::stopBackGroundMusic();
}
