/*
 * Shows how a battle ended and leads the player out of it. The result must be filled before
 * initPanel runs, because the layout, score, buttons, sound and animation are all chosen from it.
 * initPanel sets up the parts and then takes one of two ways: a loss only drops its banner, while
 * a win plays banner, stars and reward strips in turn and reveals the rewards last. In taught
 * battles a win also adds a pointing finger. The buttons then restart the battle, open the
 * statistics board or leave, and leaving may first stop to present a newly unlocked unit.
 */
#include "battle/results/VU5ResultPanel.h"

#include "app/VU5Global.h"
#include "app/ids/Notifications.h"
#include "battle/VU5BattleLayer.h"
#include "battle/hud/VU5CardLayer.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "panels/common/PanelSteps.h"
#include "scenes/guide/VU5GuideComponent.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"
#include "util/VU5Sound.h"

namespace {

constexpr int WavesText = 766;
constexpr int BarrelsText = 767;
constexpr int SecondsText = 768;
constexpr int ChestsText = 769;
constexpr int FirstWinText = 770;
constexpr int SecondWinText = 771;
constexpr int NewUnitText = 772;

// Where the banner comes to rest after a win as well as a loss.
constexpr Point BannerPlace{568, 455};

// These modes show a number where others show stars: initPanel calls initScore for them, and
// starSteps returns nothing.
bool isScored(int mode) {
    return isOneOf(mode, battleMode::Endless, battleMode::WorldBoss);
}

// Keeps the order of challengeScore, so the caption fits the number. The stages scored by damage
// need no case here, because initScore returns before asking for a caption.
int scoreUnitText(const VU5BattleLayer& battle) {
    if (battle.stealGivesKey)
        return ChestsText;
    if (battle.tideFlag || battle.arenaStage)
        return SecondsText;
    return battle.bucketStage ? BarrelsText : WavesText;
}

bool isFirstChapterStage(const VU5BattleLayer& battle, int stage) {
    return battle.isStage(chapters::Bandits, stage, difficulties::Normal);
}

} // namespace

// A rank that fails the test leaves the earlier rankInfo as it was.
void VU5ResultPanel::setRankInfo(int rank) {
    if (isBetween(rank, 1, 100))
        rankInfo = rank;
}

void VU5ResultPanel::initPanel() {
    BasePanel::initPanel();
    useLayout("resultPanel.csb");
    for (const char* strip : {"res1Layout", "res2Layout"})
        ui.node(strip)->setScaleY(1); // they unroll sideways
    const VU5BattleLayer& battle = *currentBattle();
    keepTurning(ui.node("resultLayout/light"));
    ui.setVisible("waring", isBagFull() && !battle.isPvp());
    // Raises the stored result itself, so running initPanel again on the same result would add
    // another point.
    if (isPerfectPass && chapterInfo().isPerfectPass(battle.difficulty, battle.chapter, battle.stage))
        ++result.techPoint;
    initRewardTiles(battle);
    initHeroFrames();
    if (isScored(result.battleType))
        initScore(battle);
    initButtons(battle);

    VU5Sound::stopBackGroundMusic();
    VU5Sound::playOtherEffect(result.isWin ? sound::Win : sound::Lose);
    // A loss ends here, so the hints for taught battles appear only after a win.
    if (!result.isWin)
        return showLoss();
    showWin();
    if (battle.isTeachBattle)
        guideOn(battle);
}

void VU5ResultPanel::initScore(const VU5BattleLayer& battle) {
    ui.setImage("resultLayout/bg", "result_18.png");
    // A lost tide or arena battle was given no score by processForeverStageWin, so only the
    // background changes.
    if (!result.isWin && (battle.tideFlag || battle.arenaStage))
        return;
    // The same condition as the first one in challengeScore; both must change together, or damage
    // would be shown with a caption for waves.
    if (battle.octopusStage || (battle.chapter == chapters::Demons && battle.stage == chapters::LastStage))
        return ui.setText("damageScore", GameDataUtils::processNumbers(static_cast<float>(result.score)));

    const bool withUnit = result.battleType != battleMode::WorldBoss;
    auto* digits = make<CharMapLabel>(std::to_string(result.score), "number3.png", Size{46, 56});
    digits->setAnchorPoint(CentreAnchor);
    digits->setScale(0.95f);
    digits->setPosition({withUnit ? 320.f : 344.f, 367});
    ui.node("resultLayout")->addChild(digits, 5);
    if (withUnit) {
        ui.setText("scoreUnit", allText(scoreUnitText(battle)));
        // The caption starts at 378 or 6 past the last digit, whichever is further right: digits
        // ending at 350 leave it at 378, digits ending at 410 push it to 416.
        ui.node("scoreUnit")->setPositionX(std::max(378.f, digits->getBoundingBox().maxX() + 6));
    }
}

void VU5ResultPanel::initButtons(const VU5BattleLayer& battle) {
    ui.onTap("confirmBtn", this, &VU5ResultPanel::exitBattleEvent);
    ui.onTap("btn2", this, &VU5ResultPanel::restartGameEvent);
    ui.onTap("countBtn", this, &VU5ResultPanel::statisticsEvent)->setVisible(result.battleType == battleMode::Pvp);
    // What follows is for a lost story battle only. The retry button appears when the food covers
    // the stage's cost, an exact match included.
    if (battle.mode != battleMode::Story || result.isWin)
        return;
    ui.setVisible("tips", true);
    ui.node("confirmBtn")->setPosition({1073, 147});
    ui.setVisible("btn2", VU5ChapterInfo::getStageApCost(battle.difficulty) <= playerInfo().getFood());
}

void VU5ResultPanel::showLoss() {
    ui.setImage("resultLayout/bg", "result_12.png");
    ui.setImage("resultLayout/light", "result_13.png");
    runAction(act::sequence(act::targeted(ui.node("resultLayout"), act::easeBounceOut(act::moveTo(0.2f, BannerPlace))),
                            act::targeted(ui.node("resultLayout/light"), act::scaleTo(0.3f, 1))));
}

void VU5ResultPanel::showWin() {
    // Up to four tiles need only the first strip. From the fifth on, the first strip is moved and
    // the second unrolls after it.
    constexpr std::size_t TilesPerStrip = 4;
    std::vector steps{act::targeted(ui.node("resultLayout"), act::moveTo(0.2f, BannerPlace)),
                      act::targeted(ui.node("resultLayout/light"), act::scaleTo(0.3f, 1))};
    std::ranges::copy(starSteps(), std::back_inserter(steps));
    if (!rewardTiles.empty())
        steps.push_back(act::targeted(ui.node("res1Layout"), act::scaleTo(0.2f, 1)));
    if (rewardTiles.size() > TilesPerStrip) {
        ui.node("res1Layout")->setPosition({287, 229});
        steps.push_back(act::targeted(ui.node("res2Layout"), act::scaleTo(0.2f, 1)));
    }
    // Placed last in the sequence, so the tiles appear only when their strips are open.
    steps.push_back(act::call([this] {
        revealRewardTiles();
        updateAchievePanel();
        updateActivityCoinPanel();
    }));
    runAction(act::sequenceOf(steps));
}

// Gives the star animations as separate steps, so showWin plays them one after another, while the
// fade and growth of a single star run together.
std::vector<Action*> VU5ResultPanel::starSteps() {
    const auto appear = [this](const char* star, float scale = 1) {
        return act::targeted(ui.node(star), act::spawn(act::fadeIn(0.2f), act::scaleTo(0.2f, scale)));
    };
    // Player battles show three stars whatever the result holds, so even a negative count does not
    // hide them there. Elsewhere a negative count means no stars.
    const int stars = result.battleType == battleMode::Pvp ? 3 : result.starCount;
    if (isScored(result.battleType) || stars < 0)
        return {};
    switch (stars) {
    // No stars still shows the middle one, with another picture. Two stars use a pair of nodes of
    // their own, and a count above three shows "huanguan" instead.
    case 0: ui.setImage("star2", "result_15.png"); [[fallthrough]];
    case 1: return {appear("star2")};
    case 2: return {appear("leftOfTwo", 0.9f), appear("rightOfTwo", 0.9f)};
    case 3: return {appear("star2"), appear("star1"), appear("star3")};
    default: return {appear("huanguan")};
    }
}

void VU5ResultPanel::guideOn(const VU5BattleLayer& battle) {
    if (isFirstChapterStage(battle, 0)) {
        pointAtExit(FirstWinText);
    } else if (isFirstChapterStage(battle, 1)) {
        pointAtExit(SecondWinText);
    } else if (isFirstChapterStage(battle, 2)) {
        pointAtExit({});
        // Progress is stored only after the third stage, counted from 0, where the finger appears
        // without words.
        storeGuideProgress(guideProgress::TeachingBattlesWon);
    }
}

// An empty textRow gives the finger alone. It sits half the button's size right of and below its
// position: for a button of 200 by 80 that is 100 to the right and 40 down.
void VU5ResultPanel::pointAtExit(std::optional<int> textRow) {
    const Node* exit = ui.node("confirmBtn");
    auto* finger = make<Sprite>("finger.png");
    finger->setName("guideFinger");
    finger->setPosition(exit->getPosition() +
                        Point{exit->getContentSize().width, -exit->getContentSize().height} * 0.5f);
    finger->runAction(act::repeatForever(act::sequence(act::moveBy(0.42f, {-20, 20}), act::moveBy(0.42f, {20, -20}))));
    addChild(finger);
    if (textRow)
        guide().showGuideTipTalk(allText(*textRow), finger->getPosition() + Point{-100, 60}, this,
                                 guidePosition::Above);
}

void VU5ResultPanel::restartGameEvent() {
    currentBattle()->controlPanel->VU5Restart();
    beforeHide();
}

void VU5ResultPanel::statisticsEvent() {
    VU5BattleLayer& battle = *currentBattle();
    // The board must exist before showSTAs fills it. False gives it the plain close button, which
    // starts no new round.
    battle.initStatisticsLayer(false);
    battle.showSTAs();
}

// The first press may only present the unlocked unit and return with the panel still open; the
// next press then leaves the battle.
void VU5ResultPanel::exitBattleEvent() {
    constexpr int PreacherStage = 3, LastTaughtUnlockStage = 5;
    const VU5BattleLayer& battle = *currentBattle();
    const bool introducedInBattle =
        battle.chapter == chapters::Bandits && battle.stage == PreacherStage && result.unlockUnitId == unit::Preacher;
    // The exchange stands last so that unlockShown is set only when the unit is really presented.
    // A negative unit id means that nothing was unlocked.
    if (result.isFirstPass && result.unlockUnitId >= 0 && !introducedInBattle && !std::exchange(unlockShown, true)) {
        VU5TowerInfo::updateUnlockPanel(result.unlockUnitId, result.showUnlockCost,
                                        ui.node("achievePanel")->getParent(), 50, false);
        if (result.isWin && battle.isTeachBattle && isFirstChapterStage(battle, LastTaughtUnlockStage))
            pointAtExit(NewUnitText);
        return;
    }
    // Ends a win sequence that is still playing, so its final callback does not reveal rewards on
    // a panel that is closing.
    stopAllActions();
    notifications().post(notification::ExitBattle);
    guide().hideGuideTipTalk();
    beforeHide();
}
