/*
 * The panel opens in two stages: onBeforeShow() sends a request and returns false, and the reply
 * handler stores the server's state, refreshes the buttons and the prize line, and only then shows
 * the panel or withdraws it with a warning. hasSavedRun and the player's dungeonPrize decide which
 * battle button takes taps. Continuing a saved run and starting a new one both end in
 * continueBattle(), which passes on the difficulty: the server's value for a saved run, zero for a
 * new one.
 */
#include "panels/dungeon/VU5DungeonsPanel.h"

#include "app/VU5Global.h"
#include "app/ids/BattleIds.h"
#include "framework/GameAlertManager.h"
#include "framework/GameNotificationManager.h"
#include "framework/ShowWindowNotificationData.h"
#include "net/VU5ResultNetwork.h"
#include "panels/common/PanelSteps.h"
#include "panels/common/RuleText.h"
#include "panels/common/VU5ResBar.h"
#include "panels/handbook/VU5LibraryLayer.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

namespace {

constexpr int DungeonClosedText = 1490;
constexpr int RulesTitleText = 1522;
constexpr int RulesText = 1523;
constexpr int PrizeTakenText = 1525;
constexpr int PrizeWaitingText = 1526;
constexpr int DescriptionText = 1527;

// Touch and brightness are separate settings of a button, so both change together and a button
// that ignores taps also looks disabled.
void setUsable(Button* button, bool usable) {
    button->setTouchEnabled(usable);
    button->setBright(usable);
}

} // namespace

void VU5DungeonsPanel::initPanel() {
    BasePanel::initPanel();
    useLayout("dungeonsLayer.csb");
    initResourceBar();
    ui.setText("des", allText(DescriptionText));
    ui.onTap("battleBtn", this, &VU5DungeonsPanel::battleEvent);
    ui.onTap("continueBtn", this, &VU5DungeonsPanel::continueBattle);
    ui.onTap("libBtn", this, &VU5DungeonsPanel::openLibEvent);
    ui.onTap("ruleBtn", this, &VU5DungeonsPanel::showRuleEvent);
    ui.onTap("rulePanel/exit", [this] { ui.setVisible("rulePanel", false); });
}

void VU5DungeonsPanel::initResourceBar() {
    VU5ResBar* bar = VU5ResBar::forDungeon();
    ui.node("p")->addChild(bar);
    bar->getBackButton()->onClick([this] { onCloseBtnClicked(); });
}

bool VU5DungeonsPanel::onBeforeShow() {
    HTTP_SEND_DungeonInfo();
    return false;
}

void VU5DungeonsPanel::HTTP_SEND_DungeonInfo() {
    VU5ResultNetwork::getInstance()->getDungeonsInfo(GameDataUtils::serverParameterList(api::k_getdungeoninfo), this,
                                                     &VU5DungeonsPanel::HTTP_RECEIVE_DungeonInfo);
}

void VU5DungeonsPanel::HTTP_RECEIVE_DungeonInfo(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    const ReplyValue data = reply.data();
    VU5PlayerInfo& player = playerInfo();
    data["complete"].readInto(hasSavedRun);
    data["isprize"].readInto(player.dungeonPrize);
    data["start_day"].readInto(player.dungeonStartDay);
    data["nian"].readInto(player.dungeonNianWave);
    data["nianloot"].readInto(player.dungeonNianLoot);
    data["difficult"].readInto(difficult);
    // These two calls read the fields stored just above, so they must follow the last readInto().
    updateButtons();
    updatePrizeLine();
    // A reply without open_card counts as open; only an explicit false closes the dungeon.
    if (data["open_card"].toBool(true)) {
        time2Show();
    } else {
        beforeHide();
        warn(DungeonClosedText);
    }
}

// At most one of the two buttons is usable. With a saved run it is the continue button, whatever
// the prize flag says; with no run and the prize taken, neither reacts.
void VU5DungeonsPanel::updateButtons() {
    setUsable(ui.button("battleBtn"), !playerInfo().dungeonPrize && !hasSavedRun);
    setUsable(ui.button("continueBtn"), hasSavedRun);
    ui.setVisible("redpoint", hasSavedRun);
}

// One flag picks the words, the fill and the outline, so the three cannot disagree.
void VU5DungeonsPanel::updatePrizeLine() {
    const bool taken = playerInfo().dungeonPrize;
    Text* line = ui.text("source");
    line->setString(allText(taken ? PrizeTakenText : PrizeWaitingText));
    line->setTextColor(taken ? Color{172, 255, 13} : Color{246, 237, 221});
    line->enableOutline(taken ? Color{20, 93, 3} : Color{72, 40, 2});
}

void VU5DungeonsPanel::battleEvent() {
    if (hasSavedRun)
        confirm({.text = "重新挑战将清除存档并直接获得对应奖励，新的游戏将无法获得奖励，是否继续?"}, this,
                [this] { battleStart(); });
    else
        battleStart();
}

void VU5DungeonsPanel::battleStart() {
    // Set before the request goes out, because the reply handler calls continueBattle(), which
    // reads this field.
    difficult = 0;
    VU5ResultNetwork::getInstance()->startDungeons(GameDataUtils::serverParameterList(api::k_sendprizerecord), this,
                                                   &VU5DungeonsPanel::HTTP_RECEIVE_BattleStart);
}

void VU5DungeonsPanel::HTTP_RECEIVE_BattleStart(const Document& document, const std::string&) {
    if (Reply{document}.succeededOrAlert() && isShowing()) // not once the player has left the panel
        continueBattle();
}

/// The battle asks for the saved run itself, and begins a new one when there is none.
void VU5DungeonsPanel::continueBattle() {
    leaveForBattle(*this, battleMode::Dungeon, difficult);
}

void VU5DungeonsPanel::openLibEvent() {
    openPanel(make<VU5LibraryLayer>(VU5LibraryLayer::Mode::Cards), PanelHost::Camp);
}

void VU5DungeonsPanel::showRuleEvent() {
    // The texts are filled in while the panel is still hidden, so it never appears empty.
    ui.setText("rulePanel/title", allText(RulesTitleText));
    showRuleText(ui.get<ScrollView>("ruleList"), allText(RulesText));
    ui.setVisible("rulePanel", true);
}
