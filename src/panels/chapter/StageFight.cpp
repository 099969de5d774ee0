// From the fight button to the battle.

#include "app/VU5Global.h"
#include "app/ids/BattleIds.h"
#include "battle/VU5BattleLayer.h"
#include "framework/BaseScene.h"
#include "framework/GameAlertManager.h"
#include "framework/GameNotificationManager.h"
#include "model/loot/VU5LootData.h"
#include "model/player/Grants.h"
#include "model/player/VU5BagInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "net/VU5GameTestNetwork.h"
#include "panels/chapter/VU5ChapterPanel.h"
#include "panels/common/PanelSteps.h"
#include "scenes/guide/VU5GuideEngine.h"
#include "unbuilt/LaterPanels.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"
#include "util/VU5Sound.h"

namespace {

constexpr int NotEnoughFoodText = 105;
constexpr int BagNearlyFullText = 141;
constexpr int NoFightsLeftText = 412;
constexpr int StageLockedText = 414;
constexpr int NeedsThreeStarsText = 415;

/// The teaching stages hand out their units beforehand, so that the lessons can use them.
std::string unitsToGrant(int chapter, int stage) {
    // Lists the unlocked types that still have level 0, each as type and level: types 2 and 5 give
    // "2:1,5:1". Units already owned are left out, and other chapters or later stages give an
    // empty list.
    std::vector<std::string> entries;
    if (chapter == 0 && stage < VU5ChapterPanel::TeachingStages)
        for (const int type : VU5LootData::getTowerUnlock(stage))
            if (towerInfo().getTowerLevel(type) == 0)
                entries.push_back(fmt::format("{}:1", type));
    return GameDataUtils::join(entries, ",");
}

} // namespace

// The checks stop at the first that fails, so the player gets one warning at a time. The bag comes
// last because its question may be answered later; the request is sent only from there.
void VU5ChapterPanel::battleEvent() {
    if (!isStageOpen())
        warn(difficult == difficulties::Normal ? StageLockedText : NeedsThreeStarsText);
    else if (checkFood() && checkFightLeft())
        checkBag(&VU5ChapterPanel::HTTP_SEND_BEFORE_BATTLE);
}

bool VU5ChapterPanel::checkFood() const {
    const bool enough = playerInfo().getFood() >= VU5ChapterInfo::getStageApCost(difficult);
    if (!enough)
        warn(NotEnoughFoodText);
    return enough;
}

bool VU5ChapterPanel::checkFightLeft() const {
    if (!hasFightLeft(stageIndex))
        warn(NoFightsLeftText);
    return hasFightLeft(stageIndex);
}

// Calls goOn at once with more than three free slots: 4 pass, 3 bring up the question. As the
// answer comes later, nothing that depends on goOn having run may follow a call to this method.
void VU5ChapterPanel::checkBag(void (VU5ChapterPanel::*goOn)()) {
    constexpr int NearlyFull = 3;
    const int freeSlots = bagInfo().getBagSurplus();
    if (freeSlots > NearlyFull) {
        (this->*goOn)();
        return;
    }
    const auto onAnswer = [this, goOn](int button) {
        // Confirming goes on despite the full bag; any other answer opens the bag on its first tab
        // and drops the fight.
        if (button == alertButton::Confirm) {
            (this->*goOn)();
        } else {
            bagInfo().bagTab = 0;
            openUnbuiltPanel(PanelName::Bag);
        }
    };
    // The surplus can fall below zero, but the text then says 0.
    showAlert({.type = AlertPanelType::BagFull,
               .title = "alertTitle2",
               .text = formatText(BagNearlyFullText, std::max(freeSlots, 0)),
               .fontSize = 27,
               .buttons = alertButton::Both,
               .target = this,
               .onClose = onAnswer});
}

// Goes straight to the request, without battleEvent's checks of stage, food, fights and bag. The
// target is also stored in the guide engine, because startTeachingBattle reads it from there and
// not from this panel.
void VU5ChapterPanel::chapterBattleTeachEvent(int chapter, int stage, int difficulty) {
    setData(chapter, difficulty);
    stageIndex = stage;
    VU5GuideEngine& lessons = *VU5GuideEngine::getInstance();
    lessons.targetChapter = chapter;
    lessons.targetStage = stage;
    lessons.targetDifficulty = difficulty;
    lessons.battleRequested = true;
    HTTP_SEND_BEFORE_BATTLE();
}

void VU5ChapterPanel::HTTP_SEND_BEFORE_BATTLE() {
    VU5GameTestNetwork::getInstance()->startFightEvent(
        GameDataUtils::serverParameterList(api::t_fight, {{"chapter_id", chapterIndex},
                                                          {"stage_id", stageIndex},
                                                          {"mode_id", difficult},
                                                          {"passcase", difficult == difficulties::Challenge ? 30 : 10},
                                                          {"heros", unitsToGrant(chapterIndex, stageIndex)}}),
        this, &VU5ChapterPanel::HTTP_RECEIVE_BEFORE_BATTLE);
}

// Takes over the units, food and buffs first and only then decides whether a battle begins, so
// that the player's data match the reply even if he has left.
void VU5ChapterPanel::HTTP_RECEIVE_BEFORE_BATTLE(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    VU5Sound::playOtherEffect(sound::ToBattle);
    const ReplyValue data = reply.data();
    if (!data)
        return;
    applyHeroes(data["hero"]);
    applyTotals(data, {"food"});
    playerInfo().setBuffs(data["buff"]);
    // Only an initialised panel that is no longer showing stops here; one never initialised goes
    // on, so a teaching battle can start without the panel on screen.
    if (isInitialized() && !isShowing())
        return; // the player left the panel meanwhile: no fight begins behind his back

    // The exchange reads the request and clears it in one step, so that the next story fight takes
    // the usual way through leaveForBattle.
    if (difficult == difficulties::Challenge)
        leaveForBattle(*this, battleMode::Endless, difficult, chapterIndex, stageIndex);
    else if (std::exchange(VU5GuideEngine::getInstance()->battleRequested, false))
        startTeachingBattle();
    else
        leaveForBattle(*this, battleMode::Story, difficult, chapterIndex, stageIndex);

    // The tutorial counts as finished when the first stage after the teaching ones begins, whether
    // or not that fight is won. Stages count from 0, so its index equals TeachingStages.
    if (chapterIndex == 0 && difficult == difficulties::Normal && stageIndex == TeachingStages &&
        chapterInfo().getEachChapterPassNumber(difficulties::Normal, 0) >= TeachingStages)
        storeGuideProgress(guideProgress::Finished);
}

/// It begins at once, with no loading screen, under the opening story.
void VU5ChapterPanel::startTeachingBattle() {
    const VU5GuideEngine& lessons = *VU5GuideEngine::getInstance();
    VU5BattleLayer* battle = VU5BattleLayer::createInScene();
    battle->isTeachBattle = true;
    battle->initModeStage(battleMode::Story, lessons.targetDifficulty, lessons.targetChapter, lessons.targetStage,
                          &towerInfo());
    BaseScene::getInstance()->setCurrentScene(battle->getBattleScene(), SCENE_SET_MODE::Replace);
    // The story shows only until the very first stage is passed on normal; later teaching battles
    // begin without it.
    if (!chapterInfo().isPass(difficulties::Normal, 0, 0))
        chapterInfo().showOriginDialog(battle);
}
