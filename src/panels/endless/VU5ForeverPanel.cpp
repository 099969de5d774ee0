/*
 * The panel waits for the server: onBeforeShow() sends the request and returns false, and the
 * reply handler stores the round, the buffs and the fight counts before it calls time2Show().
 * updateBox() serves both that reply and the reply to a claim, which keeps the box state current
 * after each. The round id stored in playerInfo() goes back to the server with a fight as well as
 * with a claim. A short tutorial can run over the panel on its first show, and opening a popup or
 * the ranking, or going back, first hides its tip.
 */
#include "panels/endless/VU5ForeverPanel.h"

#include "app/VU5Global.h"
#include "app/ids/BattleIds.h"
#include "framework/BasePopupPanel.h"
#include "framework/GameAlertManager.h"
#include "framework/GameNotificationManager.h"
#include "framework/ShowWindowNotificationData.h"
#include "model/item/VU5ItemInfo.h"
#include "model/player/Grants.h"
#include "net/VU5ResultNetwork.h"
#include "panels/common/PanelSteps.h"
#include "panels/common/RuleText.h"
#include "panels/common/VU5ResBar.h"
#include "panels/endless/VU5ForeverRankPanel.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"
#include "util/VU5Sound.h"

namespace {

constexpr int ReceivedText = 410;
constexpr int NoFightsLeftText = 412;
constexpr int DiamondText = 423;
constexpr int RulesText = 689;
constexpr int FightsTodayText = 690;
constexpr int BoxNotEarnedText = 691;
constexpr int BestScoreText = 692;
constexpr int RankingTipText = 693;
constexpr int BoxTipText = 694;
constexpr int BattleTipText = 695;
constexpr int WavesText = 766;
constexpr int DescriptionText = 1451;
constexpr int WeekPrizeText = 1452;
constexpr int NextBoxText = 1457;
constexpr int RewardsTitleText = 1682;
constexpr int RewardsText = 1683;

// Read in onFirstShow() and written in the last step of guideProcess(); both go through here so
// that they use the same key.
std::string tutorialSeenKey() {
    return playerInfo().settingKey("guideForever");
}

// The tutorial puts up a pointer and a remark separately, so both have to be hidden.
void hideTutorialTip() {
    guide().hidePointer();
    guide().hideGuideTipTalk();
}

// When showAlert() gives no alert, only the message is lost, since the caller has already applied
// the gain.
void announce(const std::string& picture, const std::string& name, int amount) {
    if (AlertView* alert = showAlert({.type = AlertPanelType::Reward, .fontSize = GameConfig::FONT_SIZE_XL})) {
        alert->loadTextureRewardImg(picture);
        alert->setTitleRewardImg(allText(ReceivedText), fmt::format("x{}", amount), name);
    }
}

} // namespace

void VU5ForeverPanel::initPanel() {
    BasePanel::initPanel();
    useLayout("foreverPanel.csb");
    auto* bar = make<VU5ResBar>();
    ui.node("p")->addChild(bar);
    bar->onPurchase = hideTutorialTip;
    bar->getBackButton()->onClick([this] {
        hideTutorialTip();
        onCloseBtnClicked();
    });

    ui.setText("text", allText(DescriptionText));
    ui.setText("needWave", allText(NextBoxText));
    ui.setText("t1", allText(WeekPrizeText));
    ui.setText("fightCountTitle", allText(FightsTodayText));
    ui.onTap("battleBtn", this, &VU5ForeverPanel::battleEvent);
    ui.onTap("rewardBg", this, &VU5ForeverPanel::rewardEvent);
    ui.onTap("rankBtn", this, &VU5ForeverPanel::showRankEvent);
    // This button and the next fill the same popup node with different texts, so one exit handler
    // closes both.
    ui.onTap("ruleBtn", [this] { showPopup("无尽模式规则说明", RulesText); });
    ui.onTap("rewardsBtn", [this] { showPopup(allText(RewardsTitleText), RewardsText); });
    ui.onTap(
        "pvpRulePanel/exit", [this] { ui.setVisible("pvpRulePanel", false); }, sound::CancelButton);
}

bool VU5ForeverPanel::onBeforeShow() {
    HTTP_SEND_foreverInfo();
    return false;
}

void VU5ForeverPanel::HTTP_SEND_foreverInfo() {
    VU5ResultNetwork::getInstance()->getForeverInfo(GameDataUtils::serverParameterList(api::s_tiinfo), this,
                                                    &VU5ForeverPanel::HTTP_RECEIVE_foreverInfo);
}

void VU5ForeverPanel::HTTP_RECEIVE_foreverInfo(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    const ReplyValue data = reply.data();
    applyTotals(data["attr"]); // last week's prize may just have been paid
    data["round_id"].readInto(playerInfo().endlessRoundId);
    data["endless_map"].readInto(playerInfo().endlessMap);
    playerInfo().setBuffs(data["buff"]);
    data["dailylmt"]["max_fight"].readInto(fightMax);
    data["dailylmt"]["count_daily"].readInto(fightCount);
    // Shows the fights left, not those used: a maximum of 5 with 2 fought gives "3/5". The
    // subtraction is done in 64 bits, so unusual server values cannot overflow an int.
    ui.setText("fightCount", fmt::format("{}/{}", std::int64_t{fightMax} - fightCount, fightMax));
    updateBox(data);
    if (const ReplyValue week = data["weekprize"]; week["have"].toBool())
        updatePrizeLayout(week["prize"]["p_diamond"].toInt(), week["prize"]["p_pcoin"].toInt());
    time2Show();
}

// The info reply passes its whole data here, the claim reply only its "info" part. Score and next
// threshold are optional: a reply without them leaves the texts on screen as they were.
void VU5ForeverPanel::updateBox(ReplyValue state) {
    state["canprize"].readInto(canPrize);
    state["prizescore"].readInto(prizeScore);
    state["nexprizeid"].readInto(prizeBoxId);
    ui.setImage("rewardBg", fmt::format("taskRewardBox{}.png", prizeBoxId));
    if (state.has("nowscore"))
        ui.setText("source", allText(BestScoreText) + state["nowscore"].text() + allText(WavesText));
    if (!state.has("nextprize"))
        return;
    // The server sends -1 when no further box is left. The line about the next box then
    // disappears, and the score moves from height 272 to 340.
    const bool allClaimed = state["nextprize"].toInt() == -1;
    ui.setVisible("nextBox", !allClaimed);
    ui.setText("waveNum", state["nextprize"].text());
    ui.node("source")->setPositionY(allClaimed ? 340 : 272);
}

// With 50 diamonds and no coins, the diamond icon stands at 80 on a background 150 wide and the
// coin icon is hidden. With both prizes, the icons stand at 30 and 120 on a width of 180. With
// neither, the whole block is hidden.
void VU5ForeverPanel::updatePrizeLayout(int diamonds, int pvpCoins) {
    const bool both = diamonds > 0 && pvpCoins > 0;
    const auto show = [&](const char* icon, const char* text, int amount, float xBesideTheOther) {
        ui.setVisible(icon, amount > 0);
        ui.node(icon)->setPositionX(both ? xBesideTheOther : 80);
        ui.setText(text, amount);
    };
    show("diamondpic", "diamond", diamonds, 30);
    show("rewardpic", "reward", pvpCoins, 120);
    ui.node("rankbg")->setContentSize({both ? 180 : 150, 40});
    ui.setVisible("pp2", diamonds > 0 || pvpCoins > 0);
}

void VU5ForeverPanel::onFirstShow() {
    constexpr int FirstEndlessStep = 44;
    // The stored flag is tested first, so a player who has finished the tutorial does not join the
    // guide again. The steps start only if joining succeeds.
    if (!storedSettings().getBool(tutorialSeenKey()) && joinGuide())
        guide().start(FirstEndlessStep);
}

/// Two remarks that a tap anywhere dismisses, and then a finger on the battle button.
void VU5ForeverPanel::guideProcess(const VU5GuideData& step) {
    enum Step { ExplainRanking = 1, ExplainBox, PointAtBattle };
    // Puts up the remark at the node's place plus the offset, but returns the place without the
    // offset, so the pointer still aims at the node itself.
    const auto explain = [this](const char* node, int textRow, Point offset) {
        const Point point = guide().placeOf(ui.node(node));
        guide().showGuideTipTalk(allText(textRow), point + offset, this, guidePosition::Right);
        return point;
    };
    if (step.subSeq == PointAtBattle) {
        // Below the ranking button, so that the remark hides neither button.
        guide().showPointer(explain("battleBtn", BattleTipText, {55, -45}), this);
        // Stored only at the last step, so a tutorial broken off earlier is offered again.
        storedSettings().setBool(tutorialSeenKey(), true);
        return;
    }
    // The target is the whole page, which lets a tap anywhere go on to the next step. explain()
    // runs as an argument, so the remark is up before pointAt() is called. The finger is hidden
    // afterwards because these steps point at no button.
    guide().pointAt(ui.node("p"), step.subSeq == ExplainRanking ? explain("rankBtn", RankingTipText, {0, 5})
                                                                : explain("waveNum", BoxTipText, {50, 0}));
    guide().hideFinger();
}

// Replaces the title and body left by the previous popup before the shared panel becomes visible.
void VU5ForeverPanel::showPopup(const std::string& title, int bodyText) {
    hideTutorialTip();
    ui.setText("pvpRulePanel/title", title);
    showRuleText(ui.get<ScrollView>("ruleList"), allText(bodyText));
    ui.setVisible("pvpRulePanel", true);
}

// Works as a switch: a tap while the ranking is showing hides it, otherwise it opens.
void VU5ForeverPanel::showRankEvent() {
    hideTutorialTip();
    if (BasePanel* ranking = BasePopupPanel::getInstance()->getShowingPanel(PanelName::ForeverRank))
        ranking->beforeHide();
    else
        openPanel<VU5ForeverRankPanel>(PanelHost::Camp, {.closeShowing = true});
}

void VU5ForeverPanel::battleEvent() {
    // Uses the counts from the last info reply, so a player with 3 of 3 fights used is refused
    // without a request. endlessFreeExit lifts this check.
    if (fightCount >= fightMax && !global().endlessFreeExit) {
        warn(NoFightsLeftText);
        return;
    }
    VU5ResultNetwork::getInstance()->foreverBattle(
        GameDataUtils::serverParameterList(api::h_checktiinfinite,
                                           {{"round_id", playerInfo().endlessRoundId}, {"post", 0}}),
        this, &VU5ForeverPanel::HTTP_RECEIVE_foreverBattle);
}

void VU5ForeverPanel::HTTP_RECEIVE_foreverBattle(const Document& document, const std::string&) {
    if (Reply{document}.succeededOrAlert() && isShowing()) // not once the player has left the panel
        leaveForBattle(*this, battleMode::Endless, -1);
}

// canPrize comes from the server's last reply; a box not yet earned costs no request, only a
// warning.
void VU5ForeverPanel::rewardEvent() {
    if (canPrize)
        HTTP_SEND_foreverReward();
    else
        warn(BoxNotEarnedText);
}

// prizeScore is returned as the text the server sent, together with the round it belongs to.
void VU5ForeverPanel::HTTP_SEND_foreverReward() {
    VU5ResultNetwork::getInstance()->getForeverReward(
        GameDataUtils::serverParameterList(api::s_drawtiprize,
                                           {{"prizescore", prizeScore}, {"round_id", playerInfo().endlessRoundId}}),
        this, &VU5ForeverPanel::HTTP_RECEIVE_foreverReward);
}

void VU5ForeverPanel::HTTP_RECEIVE_foreverReward(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    // The box is updated before the gains are announced, so the next threshold and the new
    // canPrize are already in place.
    updateBox(reply.data()["info"]);
    // The reply holds new totals; what is announced is the gain.
    for (const auto& [id, amount] : applyItems(reply.data()["res"])) {
        warnIfBagFull();
        announce(VU5ItemInfo::getItemPicture(id), VU5ItemInfo::getItemName(id), amount);
    }
    // Diamonds arrive among the player's totals rather than as items, so they need their own loop,
    // with a fixed picture and name.
    for (const ItemAmount& diamonds : applyTotals(reply.data()["attr"], {"diamond"})) {
        VU5Sound::playOtherEffect(sound::GetGoods);
        announce("new_res_icon2.png", allText(DiamondText), diamonds.amount);
    }
}
