/*
 * Sets up the chests' buttons, tracks their free draws and leads the player through the tutorial's
 * draw. Before each show the server is asked for the state of the free draws; its reply fills
 * freeDraws, from which labels, red dots and a one-second countdown are worked out. The countdown
 * then goes on locally, without asking again. In the tutorial the guide calls guideProcess step by
 * step, pauses for the draw and goes on through resumeGuideAfterReveal.
 */
#include "panels/chest/VU5BoxPanel.h"

#include "app/VU5Global.h"
#include "framework/BaseLayer.h"
#include "framework/BaseScene.h"
#include "framework/GameAlertManager.h"
#include "framework/VU5Animate.h"
#include "model/roster/VU5TowerInfo.h"
#include "net/VU5AdvanceNetwork.h"
#include "panels/common/PanelSteps.h"
#include "panels/common/VU5ResBar.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"
#include "util/VU5Sound.h"

namespace {

constexpr int BackToCampText = 750;
constexpr int FreeText = 778;
constexpr int UsedUpText = 779;
constexpr int UntilFreeText = 780;
constexpr int TryTenDrawText = 782;
constexpr int TakeCardsText = 783;

/// By chest::Kind.
constexpr struct {
    const char* node;
    const char* dropRates;
} chestFaces[] = {
    {"nBox", "素材宝箱掉落概率：\n\n通用素材：77.5%\n灵魂石：13%\n稀有素材：8%\n龙蛋：1.5%"},
    {"sBox", "装备宝箱掉落概率：\n\n装备：77.5%\n道具：13%\n传说碎片：4%\n龙蛋：1.5%\n万能碎片：0.5%"},
    {"gBox",
     "灵魂石宝箱掉落概率：\n\n灵魂石：90%\n龙蛋：4%\n灵魂宝钻：2.5%\n英雄：1.6%\n炽热之魂：1.5%\n传说装备：0.4%"},
};

// The gold chest has to be excluded from the daily count: with limit and count both left at 0,
// they would be equal and it would pass for used up.
bool hasDailyLimit(chest::Kind kind) {
    return kind != chest::Gold;
}

} // namespace

void VU5BoxPanel::initPanel() {
    BasePanel::initPanel();
    useLayout("boxPanel.csb");
    auto* bar = make<VU5ResBar>();
    ui.node("mainPanel")->addChild(bar, 10);
    backButton = bar->getBackButton();
    backButton->onClick([this] { onCloseBtnClicked(); });

    for (const chest::Kind kind : chest::All)
        initChest(kind);
    ui.node("gBox/boxClone")
        ->runAction(act::repeatForever(VU5Animate::animateWithSprite("gboxEffect", 1, 10, 1.5f, false)));

    // The reveal has its own index below "openBoxPanel", so its "pay1" is not the "pay1" of a
    // chest. It must be set before the handlers are attached.
    reveal = ui.in("openBoxPanel");
    reveal.onTap("yesBtn", this, &VU5BoxPanel::hideOpenBoxPanel);
    reveal.onTap("pay1", this, &VU5BoxPanel::repeatBoxEvent);
}

void VU5BoxPanel::initChest(chest::Kind kind) {
    const NodeIndex nodes = chestNodes(kind);
    keepTurning(nodes.node("light"));
    // The price of the single draw is not set here, because showFreeDraw switches it between
    // number and free text.
    nodes.setText("price2", getBoxCost({kind, chest::TenDraw}));
    nodes.onTap("pay1", [this, kind] { boxEvent({kind, 1}); });
    nodes.onTap("pay2", [this, kind] { boxEvent({kind, chest::TenDraw}); });
    nodes.onTap("rateBtn", [kind] {
        showAlert({.type = AlertPanelType::Note,
                   .text = chestFaces[kind].dropRates,
                   .fontSize = 28,
                   .buttons = alertButton::Close});
    });
}

NodeIndex VU5BoxPanel::chestNodes(chest::Kind kind) const {
    return ui.in(chestFaces[kind].node);
}

// Free draws

void VU5BoxPanel::FreeDraw::read(ReplyValue state) {
    state["lottery"].readInto(ready);
    state["info"]["cdsec"].readInto(cdSec);
    state["info"]["day_lmt"].readInto(dayLimit);
    state["info"]["today_count"].readInto(todayCount);
}

bool VU5BoxPanel::onBeforeShow() {
    // The panel's labels depend on the reply, so time2Show() is called from HTTP_RECEIVE_check,
    // after they are filled.
    HTTP_SEND_check();
    return false;
}

void VU5BoxPanel::HTTP_SEND_check() {
    VU5AdvanceNetwork::getInstance()->getFreeBoxEvent(GameDataUtils::serverParameterList(api::l_getme), this,
                                                      &VU5BoxPanel::HTTP_RECEIVE_check);
}

void VU5BoxPanel::HTTP_RECEIVE_check(const Document& document, const std::string&) {
    const Reply reply{document};
    // After a failed reply the free draws stay as they were, and time2Show() is not reached.
    if (!reply.succeededOrAlert())
        return;
    // The reply's keys count from 1, so kind 0 is read from "l_1".
    for (const chest::Kind kind : chest::All)
        freeDraws[kind].read(reply.data()[fmt::format("l_{}", kind + 1)]);
    sureLoot = reply.data()["labc"].text();
    showFreeDraws();
    time2Show();
}

bool VU5BoxPanel::isUsedUpToday(chest::Kind kind) const {
    return hasDailyLimit(kind) && freeDraws[kind].todayCount == freeDraws[kind].dayLimit;
}

void VU5BoxPanel::showFreeDraws() {
    for (const chest::Kind kind : chest::All) {
        // A chest that is used up for today has nothing to count down to. Without the zero,
        // refresh would keep the timer running for it.
        if (isUsedUpToday(kind))
            freeDraws[kind].cdSec = 0;
        showFreeDraw(kind);
    }
    if (!std::ranges::all_of(freeDraws, &FreeDraw::ready))
        star();
    checkShowFreePoint();
}

void VU5BoxPanel::showFreeDraw(chest::Kind kind) {
    const FreeDraw& free = freeDraws[kind];
    const NodeIndex nodes = chestNodes(kind);
    // The single draw's price gives way to the free text while the free draw is ready; the waiting
    // time is shown in the other case.
    nodes.setText("price1", free.ready ? allText(FreeText) : std::to_string(getBoxCost({kind, 1})));
    nodes.setVisible("time", !free.ready);
    nodes.setText("time", isUsedUpToday(kind) ? allText(UsedUpText)
                                              : GameDataUtils::serverTime2HSH(free.cdSec) + allText(UntilFreeText));
    if (hasDailyLimit(kind)) {
        nodes.setVisible("free", free.ready);
        // Widened to 64 bits before subtracting, so that no pair of values from the server can
        // overflow.
        nodes.setText("free/num1", std::int64_t{free.dayLimit} - free.todayCount);
        nodes.setText("free/num2", free.dayLimit);
    }
}

void VU5BoxPanel::star() {
    schedule(&VU5BoxPanel::refresh, 1);
}

void VU5BoxPanel::stop() {
    unschedule(&VU5BoxPanel::refresh);
}

// Runs once a second while the timer is scheduled. From cdSec 2, the first tick leaves 1 and the
// second leaves 0, which makes the draw ready; the third finds no time left and stops the timer.
// The loop still runs on that last tick, so a chest that arrived with 0 seconds but not ready is
// released too.
void VU5BoxPanel::refresh() {
    if (std::ranges::all_of(freeDraws, [](const FreeDraw& free) { return free.cdSec < 1; }))
        stop();
    for (const chest::Kind kind : chest::All) {
        FreeDraw& free = freeDraws[kind];
        if (free.ready)
            continue;
        // The maximum comes first, so that a zero or negative value ends at 0 and does not sink
        // further.
        free.cdSec = std::max(free.cdSec, 1) - 1;
        free.ready = free.cdSec == 0 && !isUsedUpToday(kind);
        showFreeDraw(kind);
    }
}

void VU5BoxPanel::checkShowFreePoint() {
    for (const chest::Kind kind : chest::All)
        chestNodes(kind).setVisible("pay1/redPoint", freeDraws[kind].ready);
    // One ready chest is enough to set the flag, which lives in the player's data and so is
    // visible outside this panel.
    playerInfo().lottFlag = std::ranges::any_of(freeDraws, &FreeDraw::ready);
}

// The tutorial

void VU5BoxPanel::onFirstShow() {
    const int progress = loadGuideProgress();
    // The tutorial takes place just at these two stages of progress, and if the unit it gives is
    // still at level 0. Otherwise the panel does not register with the guide.
    guidedDraw = (progress == guideProgress::HeroTrained || progress == guideProgress::ChestOpened) &&
                 towerInfo().getTowerLevel(GuidedUnit) == 0;
    if (!guidedDraw)
        return;
    guide().registerComponent(this);
    guide().nextStep();
}

// Each call first clears the previous step's tip and pointer, then acts on subSeq, 1 to 5. Another
// number just clears them.
void VU5BoxPanel::guideProcess(const VU5GuideData& step) {
    enum Step { PointAtTenDraw = 1, Draw, PointAtConfirm, PointAtBack, Leave };
    const auto pointOut = [this](Node* target, int textRow, Point bubbleShift, int position) {
        guide().showGuideTipTalk(allText(textRow), guide().placeOf(target) + bubbleShift, this, position);
        guide().pointAt(target);
    };
    guide().hideGuideTipTalk();
    guide().hidePointer();
    switch (step.subSeq) {
    case PointAtTenDraw:
        showGoldTenAsFree(true);
        // Over the single draw, in the chest's free line: just above the button it would hide the single draw.
        return pointOut(ui.node("gBox/pay2"), TryTenDrawText, {-120, 56}, guidePosition::Above);
    case Draw:
        showGoldTenAsFree(false);
        // The guide is paused before the draw starts and stays so until resumeGuideAfterReveal, so
        // that the next tip does not cover the flying cards.
        guide().pause(guidePause::Chest, step.extraData);
        VU5Sound::playOtherEffect(sound::Button);
        return boxEvent({chest::Gold, chest::TenDraw});
    case PointAtConfirm: return pointOut(reveal.node("yesBtn"), TakeCardsText, {}, guidePosition::Above);
    case PointAtBack:
        VU5Sound::playOtherEffect(sound::Button);
        // Does what a tap on "yesBtn" does, since the next target, the back button, lies outside
        // the reveal.
        hideOpenBoxPanel();
        return pointOut(backButton, BackToCampText, {}, guidePosition::Right);
    case Leave:
        leaveGuide();
        beforeHide();
        return currentLayer()->repeatFirstEnter();
    }
}

// "keyAlert" and "price2" take turns. The free text is written in both cases, but with false it
// stays hidden.
void VU5BoxPanel::showGoldTenAsFree(bool free) {
    ui.setVisible("gBox/keyAlert", !free);
    ui.setVisible("gBox/price2", free);
    ui.setText("gBox/price2", allText(FreeText));
}

// Progress is stored before the wait, so it does not depend on the player staying. The wait has to
// outlast the reveal: sounds of 1.25 seconds and ten flights of 1.5 make at least 2.75 before
// "yesBtn" appears.
void VU5BoxPanel::resumeGuideAfterReveal() {
    constexpr float RevealSeconds = 3.5f;
    storeGuideProgress(guideProgress::ChestDrawn);
    runAction(act::sequence(act::delay(RevealSeconds), [this] {
        guide().resume();
        guidedDraw = false;
    }));
}
