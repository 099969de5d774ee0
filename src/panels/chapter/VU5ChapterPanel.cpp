/*
 * Builds the chapter screen, loads its state from the server and opens it, on a particular stage
 * if a jump was requested. initPanel loads the layouts and connects the buttons; after that,
 * onBeforeShow sends a request for the chapter given to setData, which must therefore be called
 * earlier. The reply travels as a notification to onRefreshPanel, which stores the counters,
 * redraws the road, lets the panel appear and then carries out the jump. The chosen difficulty
 * decides which fight counters and daily limit the other parts of the panel see.
 */
#include "panels/chapter/VU5ChapterPanel.h"

#include "app/VU5Global.h"
#include "app/ids/BattleIds.h"
#include "app/ids/Notifications.h"
#include "channel/QuickSDK.h"
#include "framework/NumberRecord.h"
#include "framework/widgets/NormalList.h"
#include "model/player/VU5PlayerInfo.h"
#include "net/NetJasonStruct.h"
#include "net/VU5ResultNetwork.h"
#include "panels/common/ForeverRankListItemRender.h"
#include "panels/common/PanelSteps.h"
#include "panels/common/RuleText.h"
#include "panels/common/VU5ResBar.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "unbuilt/LaterPanels.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

namespace {

constexpr int ChallengeRulesText = 406;
constexpr int FightsLeftText = 407;
constexpr int NoDiamondsForFoodText = 408;

} // namespace

void VU5ChapterPanel::setData(int chapter, int difficulty) {
    chapterIndex = chapter;
    difficult = difficulty;
}

void VU5ChapterPanel::setJumpData(bool wanted, int difficulty, int stage) {
    // Passing false drops an earlier jump and ignores the other two arguments.
    jump = wanted ? std::optional{Jump{difficulty, stage}} : std::nullopt;
}

void VU5ChapterPanel::initPanel() {
    BasePanel::initPanel();
    QuickSDK::callFunction(channelFunction::HideToolBar);
    // The layout must be loaded before the init methods below, which look up its nodes by name.
    useLayout("chapterLayer.csb");
    initResourceBar();
    initDetailPage();
    initDifficultyTabs();
    initChapterRoad();
    keepTurning(ui.node("questlight"));
    ui.onTap("questBtn", this, &VU5ChapterPanel::showQuestPanelEvent);
    refreshUI();
    // The quest marks are polled from the player's flags on every frame, so code that changes a
    // flag need not tell the panel. The direct call above sets them before the first frame.
    scheduleEveryFrame(&VU5ChapterPanel::refreshUI);
    notifications().addObserver(this, notification::ChapterInfo, &VU5ChapterPanel::onRefreshPanel);
}

void VU5ChapterPanel::initResourceBar() {
    resourceBar = make<VU5ResBar>();
    resourceBar->foodRefusalText = NoDiamondsForFoodText;
    ui.node("chapterLayout")->addChild(resourceBar, 10);
    Button* back = resourceBar->getBackButton();
    back->loadTextures("chapter_icon19.png", "chapter_icon20.png");
    back->setContentSize({94, 83});
    back->setPosition({1094, 37.41});
    // The button belongs to the bar's own layout, so the tap is registered there, although this
    // panel handles it.
    resourceBar->ui.onTap("backBtn", this, &VU5ChapterPanel::clickBackBtn, sound::CancelButton);
}

void VU5ChapterPanel::initDetailPage() {
    // The high order places the stage page above the resource bar, which was added at 10.
    ui.load("chapterDetailLayer.csb", ui.node("chapterLayout"))->setLocalZOrder(1500);
    // Builds the tap handlers that merely show or hide a node. The closure copies the pointer to
    // the name and not the text, so pass string literals, which outlive it.
    const auto showing = [this](const char* popup, bool shown) { return [=, this] { ui.setVisible(popup, shown); }; };
    ui.onTap("chapterDetailLayout/back", this, &VU5ChapterPanel::backEvent, sound::CancelButton);
    ui.onTap("btn1", this, &VU5ChapterPanel::battleEvent);
    ui.onTap("btn6", this, &VU5ChapterPanel::quickBattleEvent);
    ui.onTap("wipePanel", showing("wipePanel", false), sound::Silent);
    ui.onTap("plotBtn", this, &VU5ChapterPanel::showChapterDialogEvent);

    ui.setText("fightTimesTitle", allText(FightsLeftText));
    ui.onTap("buyTimeBtn", this, &VU5ChapterPanel::showBuyTimeEvent);
    ui.onTap("noButton", this, &VU5ChapterPanel::hideBuyTimeEvent, sound::Silent);
    ui.onTap("buy1Btn", [this] { buyFightTime(1); });
    ui.onTap("buy3Btn", [this] { buyFightTime(3); });

    showRuleText(ui.get<ScrollView>("ruleList"), allText(ChallengeRulesText));
    ui.onTap("ruleBtn", showing("rulePanel", true));
    ui.onTap("rulePanel/exit", showing("rulePanel", false), sound::CancelButton);
    rankList = NormalList::create(make<ForeverRankListItemRender>(), ui.widget("rankPanel/list"));
    ui.onTap("rankBtn", this, &VU5ChapterPanel::showRankEvent);
    ui.onTap("rankPanel/back", showing("rankPanel", false), sound::CancelButton);
}

bool VU5ChapterPanel::onBeforeShow() {
    // Returning false holds the showing back until the data is there; onRefreshPanel completes it
    // with time2Show. After a failed request no notification is posted, so that step does not
    // follow.
    HTTP_SEND_ChapterInfo();
    return false;
}

void VU5ChapterPanel::HTTP_SEND_ChapterInfo() {
    VU5ResultNetwork::getInstance()->getChapterInfo(
        GameDataUtils::serverParameterList(api::s_listcharppriz, {{"charpter_id", chapterIndex}}), this,
        &VU5ChapterPanel::HTTP_RECEIVE_ChapterInfo);
}

void VU5ChapterPanel::HTTP_RECEIVE_ChapterInfo(const Document& document, const std::string&) {
    if (const Reply reply{document}; reply.succeededOrAlert())
        notifications().post(notification::ChapterInfo, make<NetJasonStruct>(reply.data()));
}

void VU5ChapterPanel::onRefreshPanel(NetJasonStruct* information) {
    // The notification can arrive at any time after initPanel, so one without data, or for a panel
    // that is not showing, is dropped.
    if (!information || !isShowing())
        return;
    const ReplyValue data = information->value();
    readFightCounters(data["fight"]);
    readBadges(data["infinite"], data["myfight"]);
    // The check avoids a division by zero; without quests the bar and its text stay as they were.
    // Three of eight done gives 37.5, as the 100.0f keeps the division from being one of integers.
    if (const int quests = data["questinfo"]["all"].toInt(); quests > 0) {
        const int done = data["questinfo"]["complete"].toInt();
        ui.get<LoadingBar>("barContain/bar")->setPercent(100.0f * done / quests);
        ui.setText("barContain/now", fmt::format("{}/{}", done, quests));
    }
    updateRoad(); // first, because the tutorial that starts with the showing points at a node
    time2Show();
    // The difficulty comes before the stage, so that the stage is opened on the difficulty that
    // the jump asks for.
    processDifficultWhenJump();
    processStageWhenJump();
}

void VU5ChapterPanel::readFightCounters(ReplyValue block) {
    VU5ChapterInfo& progress = chapterInfo();
    // The current limit is the fallback, so a reply that leaves it out does not reset it. That
    // matters because the reply to a sweep is read here too. The block mode1 belongs to elite and
    // mode2 to hell.
    progress.setLimit(block["mode1"]["lmt"].toInt(progress.getLimit()));
    eliteFights.read(block["mode1"]["now"]);
    progress.setHellLimit(block["mode2"]["lmt"].toInt(progress.getHellLimit()));
    hellFights.read(block["mode2"]["now"]);
}

bool VU5ChapterPanel::hasDailyLimit() const {
    return difficult == difficulties::Elite || difficult == difficulties::Hell;
}

const DailyFights& VU5ChapterPanel::dailyFights() const {
    // Normal and challenge also end up with the elite counters, so ask hasDailyLimit first, as
    // hasFightLeft does. The same goes for dailyLimit.
    return difficult == difficulties::Hell ? hellFights : eliteFights;
}

int VU5ChapterPanel::dailyLimit() const {
    return difficult == difficulties::Hell ? chapterInfo().getHellLimit() : chapterInfo().getLimit();
}

void VU5ChapterPanel::refreshUI() {
    ui.setVisible("redPoint", playerInfo().questFlag);
    ui.setVisible("questCorner", !playerInfo().questEnd);
}

void VU5ChapterPanel::processDifficultWhenJump() {
    // A difficulty outside normal to hell, such as the challenge, leaves the current one in place;
    // the stage is still opened afterwards.
    if (jump && jump->difficulty >= difficulties::Normal && jump->difficulty <= difficulties::Hell)
        chapterModelEvent(jump->difficulty);
}

void VU5ChapterPanel::processStageWhenJump() {
    if (jump)
        nodeEvent(jump->stage);
}

void VU5ChapterPanel::clickBackBtn() {
    beforeHide();
    guide().hidePointer();
    notifications().post(notification::ExitChapterPanelAfterJump, make<NumberRecord>(0));
}

void VU5ChapterPanel::showQuestPanelEvent() {
    openUnbuiltPanel(PanelName::Quest);
}
