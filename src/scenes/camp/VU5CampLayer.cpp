/*
 * Builds the camp, connects it to notifications and timers, and plays the tutorial steps that take
 * place in it. Setting up loads the layouts, lets each part of the camp prepare its own nodes, and
 * starts the refreshing and observing last. On the first entry the saved progress decides between
 * resuming a tutorial section and claiming the sign-in prize. Each tutorial step then arrives in
 * guideProcess, which points at a button or opens a feature and, for some steps, records the
 * progress. Cleaning up cuts the ties to notifications and tutorial.
 */
#include "scenes/camp/VU5CampLayer.h"

#include "app/VU5Global.h"
#include "app/ids/BattleIds.h"
#include "app/ids/Notifications.h"
#include "framework/BasePopupPanel.h"
#include "framework/NumberRecord.h"
#include "framework/ShowWindowNotificationData.h"
#include "model/player/VU5ChapterInfo.h"
#include "net/NetJasonStruct.h"
#include "panels/common/VU5ResBar.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "util/CsvTools.h"
#include "util/GlobalManager.h"
#include "util/VU5Sound.h"

namespace {

// Matched against the subSeq of the tutorial's steps, so the values must agree with the guide
// data: counting from 1, PointAtHeroAgain is 5 and OpenEndless is 10. An entry put in between
// would shift all that follow.
enum Step {
    PointAtHero = 1,
    OpenHero,
    PointAtChest,
    OpenChest,
    PointAtHeroAgain,
    OpenHeroAgain,
    PointAtFight,
    GoToMap,
    PointAtEndless,
    OpenEndless
};

constexpr int VisitHeroText = 402;
constexpr int VisitChestText = 403;
constexpr int GoFightText = 404;
constexpr int VisitEndlessText = 405;

/// The section after which the tutorial goes on in the camp, if it does.
std::optional<int> sectionToResume(int progress) {
    using namespace guideProgress;
    constexpr int TeachingStages = 3;
    // Several progress values share one section, so a player who broke off at any of them resumes
    // at the same point.
    switch (progress) {
    case TeachingBattlesWon:
    case LeftChapter:
    case LeftMap: return LeftMap;
    case HeroTrained: return HeroTrained;
    case UnitUnlocked:
        // With 3 stages passed in the first chapter the section still resumes; with 4 the player
        // is past the lesson and the tutorial stays away.
        if (chapterInfo().getEachChapterPassNumber(difficulties::Normal, 0) > TeachingStages)
            return std::nullopt;
        [[fallthrough]];
    case ChestDrawn: return UnitUnlocked;
    default: return std::nullopt;
    }
}

void claimSevenDayPrize() {
    constexpr int LastDay = 6;
    VU5PlayerInfo& player = playerInfo();
    // The exchange comes last, so canPrize is used up only when the other conditions hold, and the
    // request goes out once. A sign-in count of 6 still passes, 7 does not.
    if (player.prizeType == PrizeState::SevenDaySignIn && player.get7DaysSign() <= LastDay &&
        std::exchange(player.canPrize, false))
        player.send7DaysSignNetwork();
}

} // namespace

VU5CampLayer::VU5CampLayer() : VU5GuideComponent{"VU5CampLayer"} {
    // Clears panels left over from before, so that none stands over the new camp.
    BasePopupPanel::getInstance()->removeAllPopup();
}

bool VU5CampLayer::init(Ref* data) {
    if (!BaseLayer::init(data))
        return false;
    initData();
    return true;
}

void VU5CampLayer::initData() {
    // The layouts come first because the init methods below look up their nodes by name. The
    // resource bar must exist before initNoticeAndBuffs, which uses its buff button. The buff
    // layer's order of 100 puts it above the bar at 10.
    useLayout("Camp.csb");
    useLayout("newShowUI.csb");
    useLayout("buffLayer.csb")->setLocalZOrder(100);
    useLayout("headPanel.csb")->setPosition({20, 464});
    resourceBar = make<VU5ResBar>();
    resourceBar->getBackButton()->setVisible(false);
    rootWidget->addChild(resourceBar, 10);

    initHeadPanel();
    initMenuButtons();
    initSideButtons();
    initFightRedPoint();
    initNoticeAndBuffs();
    initPromotions();
    initServiceWar();

    listenForTouches(true);
    // Called once directly, so the red points are right before the first scheduled refresh.
    refreshUI();
    scheduleEveryFrame(&VU5CampLayer::refreshUI);
    schedule(&VU5CampLayer::updateToolBar, 0.25f);
    observeNotifications();
}

void VU5CampLayer::observeNotifications() {
    hostPanels(this, PanelHost::Camp);
    notifications().addObserver(this, notification::RefreshIcon, &VU5CampLayer::onRefreshIcon);
    notifications().addObserver(this, notification::CampRebateInfo, &VU5CampLayer::onRefreshNewRebate);
    notifications().addObserver(this, notification::BoxFloorInfo, &VU5CampLayer::onRefreshFloor);
    notifications().addObserver(this, notification::ServiceWarInfo, &VU5CampLayer::onRefreshServiceWar);
    notifications().addObserver(this, notification::ServiceWarSignUp, &VU5CampLayer::onRefreshServiceWarSign);
}

void VU5CampLayer::onEnter() {
    // Only a layer still at the origin is adjusted, so one that has been moved is not adjusted
    // again when it is entered again.
    if (getPosition() == Point{}) // before the tutorial takes its measures
        global().setIphoneX(this);
    BaseLayer::onEnter();
    GlobalManager::getInstance()->HTTP_SEND_Red();
    global().entering = false;
}

/// A pending request may keep the layer alive for a while, but it has no more part in anything.
void VU5CampLayer::cleanup() {
    // Has to happen here and not in the destructor: a late reply is posted as a notification and
    // would otherwise still reach the handlers of a camp that has been left.
    notifications().removeAllObservers(this);
    leaveGuide();
    BaseLayer::cleanup();
}

void VU5CampLayer::onFirstEnter() {
    // The prize is claimed only when no section is due, even if resuming then fails, so the two
    // never compete for the player's attention.
    if (const auto section = sectionToResume(loadGuideProgress())) {
        if (resumeGuideAfter(*section))
            guide().setStepFinishHandler([](const VU5GuideData&) { global().newPlayer = false; });
    } else {
        claimSevenDayPrize();
    }
    buttonsEnabled = true; // either a step's mask is up now, or no step is coming
    playerInfo().checkNonRechargeOrders();
}

void VU5CampLayer::guideProcess(const VU5GuideData& step) {
    buttonsEnabled = true;
    const auto open = [](PanelName panel, bool closeShowing) {
        guide().hideGuideTipTalk();
        guide().hidePointer();
        VU5Sound::playOtherEffect(sound::Button);
        openFeature(panel, closeShowing);
    };
    // A reference, so the assignments below write the global progress itself. They come before the
    // feature opens, so its panel already finds the new value.
    int& progress = global().guideStepIndex;
    switch (step.subSeq) {
    case PointAtHero:
    case PointAtHeroAgain: // above the tavern's name plate: below it there is no room before the bar
        return pointOut(ui.node("heroBtn"), VisitHeroText, {2, 58}, guidePosition::Above);
    case OpenHero:
    case OpenHeroAgain:
        // Both visits open the same panel; only the recorded progress tells them apart.
        progress = step.subSeq == OpenHero ? guideProgress::HeroOpened : guideProgress::HeroOpenedAgain;
        return open(PanelName::Hero, true);
    case PointAtChest: return pointOutBuilding("boxIcon", {491, 166}, VisitChestText, {0, 20});
    case OpenChest: progress = guideProgress::ChestOpened; return open(PanelName::Box, false);
    case PointAtFight:
        progress = guideProgress::SentToMap;
        // Beside the button: above it the activities' name plate stands.
        return pointOut(ui.node("fightBtn"), GoFightText, {-50, 32}, guidePosition::Left);
    case GoToMap: VU5Sound::playOtherEffect(sound::Button); return showGameMapPanel();
    case PointAtEndless: return pointOutBuilding("endlessIcon", {693, 195.5}, VisitEndlessText, {5, 0});
    case OpenEndless: return open(PanelName::Forever, false);
    }
}

void VU5CampLayer::pointOut(Node* target, int textRow, Point bubbleOffset, int position) {
    // An open side panel could cover the target.
    showSidePanel();
    guide().showGuideTipTalk(allText(textRow), guide().placeOf(target) + bubbleOffset, rootWidget, position);
    guide().pointAt(target);
}

void VU5CampLayer::pointOutBuilding(const char* building, Point middle, int textRow, Point bubbleOffset) {
    // One shared node marks whichever building is meant. It takes the building's size and the
    // given middle, and must do so before pointOut measures it for the bubble and the pointer.
    Node* hotspot = ui.node("boxBtnClone");
    hotspot->setContentSize(ui.node(building)->getContentSize());
    hotspot->setPosition(middle);
    pointOut(hotspot, textRow, bubbleOffset, guidePosition::Right);
}
