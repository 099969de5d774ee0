// What the camp shows of the player's state: portrait, red points, buffs and the server's notice.

#include "app/VU5Global.h"
#include "channel/QuickSDK.h"
#include "framework/BasePopupPanel.h"
#include "framework/Labels.h"
#include "framework/NumberRecord.h"
#include "model/player/VU5ChapterInfo.h"
#include "panels/common/ForeverRankListItemRender.h"
#include "panels/common/PanelSteps.h"
#include "panels/common/RuleText.h"
#include "panels/common/VU5ResBar.h"
#include "scenes/camp/VU5CampLayer.h"
#include "scenes/login/PlatformManager.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

namespace {

// Text row of buff kind 0. The rows follow in the order of the kinds, so updateBuff takes row 398
// for kind 2, and a new kind needs its text at the matching place.
constexpr int FirstBuffText = 396;

// Pairs the path of a node with the flag that lights it, as a pointer to member, so refreshUI can
// walk the list. A point that depends on more than one plain flag does not fit here and is set by
// hand in refreshUI.
constexpr std::pair<const char*, bool RedDotState::*> redPoints[] = {
    {"boxIcon/redPoint", &RedDotState::lottFlag},
    {"shopIcon/redPoint", &RedDotState::shopFlag},
    {"mailIcon/redPoint", &RedDotState::mailFlag},
    {"pubIcon/redPoint", &RedDotState::task2Flag},
    {"activityIcon/redPoint", &RedDotState::actionFlag},
    {"questBtn/redPoint", &RedDotState::questFlag},
    {"limitActivityBtn/redPoint", &RedDotState::lmtActFlag},
    {"gropBtn/redPoint", &RedDotState::achieveFlag},
    {"bossAppearText", &RedDotState::bossAppearFlag},
};

/// Holds the day of the year on which the player last went to the world map.
std::string mapVisitKey() {
    // The login name keeps the records of several accounts on one device apart. The suffix is part
    // of the stored key: if it changes, earlier visits are no longer found.
    return playerInfo().loginName + "meitiandengludianjichuzheng";
}

bool hasTried(const char* feature) {
    return storedSettings().getBool(playerInfo().settingKey(feature));
}

} // namespace

void VU5CampLayer::initHeadPanel() {
    // Icon and name need two calls, because onRefreshIcon handles one kind of change per record.
    // Going through the notification's handler keeps the first display and later updates alike.
    onRefreshIcon(make<NumberRecord>(playerInfo().avatar));
    onRefreshIcon(make<NumberRecord>(-1));
}

/// -1 stands for a new nickname.
void VU5CampLayer::onRefreshIcon(NumberRecord* avatar) {
    // Avatars count from 0 but the image files from 1, so value 0 loads head_icon1.png. The long
    // long addition cannot overflow even for the largest int. Null and values below -1 change
    // nothing.
    if (avatar && avatar->value >= 0)
        ui.setImage("portrait/icon", fmt::format("head_icon{}.png", avatar->value + 1LL));
    else if (avatar && avatar->value == -1)
        setTextToFit(ui.text("portrait/name"), shownNickname(playerInfo().nickname), 20, {120, 0});
}

// Runs in every frame, so a flag that changes anywhere shows up without a notification. Keep the
// work here small for that reason.
void VU5CampLayer::refreshUI() {
    const VU5PlayerInfo& player = playerInfo();
    for (const auto& [point, flag] : redPoints)
        ui.setVisible(point, player.*flag);
    ui.setVisible("friendBtn/redPoint", player.friendFlag || player.ffoodFlag);
    ui.setVisible("pvpIcon/redPoint", chapterInfo().isPVPOpen() && !hasTried("guidePVP"));
    ui.setVisible("endlessIcon/redPoint", chapterInfo().isEndlessOpen() && !hasTried("guideForever"));
    // Comparing first spares the side buttons a new layout in frames where the flag and the button
    // already agree.
    if (ui.node("limitActivityBtn")->isVisible() != player.lmtInTime)
        resetBtns();
}

/// The channel's floating tool bar gives way to every panel but the settings.
void VU5CampLayer::updateToolBar() {
    const BasePopupPanel* popups = BasePopupPanel::getInstance();
    const bool wanted = !popups->hasActiveQueue();
    // The exchange must stay to the right of the &&: while the settings are the current panel it
    // is not run, so the remembered state stays true to the last call and the change is made up
    // for later. It returns the old state, so the channel is called on a change only, not four
    // times a second.
    if (popups->getCurrentQueue() != PanelName::Set && std::exchange(sdkToolBarShown, wanted) != wanted)
        QuickSDK::callFunction(wanted ? channelFunction::ShowToolBar : channelFunction::HideToolBar);
}

void VU5CampLayer::initFightRedPoint() {
    // A player without a record gets -1, which no day of the year equals (tm_yday starts at 0), so
    // the point shows. This is decided once, when the camp is built.
    ui.setVisible("fightBtn/redPoint", storedSettings().getInt(mapVisitKey(), -1) != wallClock().localDate().tm_yday);
    ui.node("bossAppearText")
        ->runAction(act::repeatForever(act::sequence(act::fadeTo(0.5f, 180), act::fadeTo(0.5f, 255))));
    keepTurning(ui.node("questGlow"));
}

// Must use the same key and the same kind of day as initFightRedPoint, which compares the two when
// the next camp is built.
void VU5CampLayer::noteMapVisit() {
    storedSettings().setInt(mapVisitKey(), wallClock().localDate().tm_yday);
}

void VU5CampLayer::initNoticeAndBuffs() {
    // Rebuilds the rows before the panel shows, since nothing else keeps them current while it is
    // closed.
    const auto showBuffs = [this] {
        if (takesInput()) {
            updateBuff();
            showSidePanel("buffLayout");
        }
    };
    resourceBar->ui.onTap("buffBtn", showBuffs)->setVisible(true);
    ui.onTap("buffLayout", [this] { showSidePanel(); });

    showRuleText(ui.get<ScrollView>("noticePanel/ruleList"), global().campNotice);
    ui.setVisible("noticePanel/noNotice", global().campNotice.empty());
    onPress("noticeBtn", [this] { showSidePanel("noticePanel"); });
    ui.onTap("noticePanel/exit", [this] { showSidePanel(); });
    ui.onTap("qqBtn", [] {
          PlatformManager::GetCurrentPlatformManager()->openQQURL();
      })->setVisible(global().qqEntryOpen);
    // Reads and clears the pending mark in one step, so the notice opens by itself once and not
    // again on each return to the camp.
    showSidePanel(std::exchange(global().noticePending, false) ? "noticePanel" : "");
}

void VU5CampLayer::showSidePanel(std::string_view panel) {
    for (Node* child : ui.node("buffLayer")->getChildren())
        child->setVisible(child->getName() == panel);
}

void VU5CampLayer::updateBuff() {
    Node* rows = ui.node("buffRows");
    // Without this, each opening of the panel would add its rows to the old ones.
    rows->removeAllChildren();
    for (int kind = 0; kind < VU5PlayerInfo::BuffCount; ++kind) {
        const double strength = playerInfo().getBuff(kind);
        if (strength <= 0)
            continue;
        Widget* row = cloneOf(ui.widget("buffLayout/bar"));
        // The place follows from the rows added so far and not from the kind, so inactive buffs
        // leave no gap: 430, then 370, then 310. It has to be set before addChild, which raises
        // the count.
        row->setPosition({568, 430 - 60 * rows->getChildrenCount()});
        row->setVisible(true);
        rows->addChild(row);
        Label* label = makeLabel("", {.size = 22, .position = row->getContentSize().centre()}, row);
        GameDataUtils::setLabelRich(label, formatText(FirstBuffText + kind, strength), {70, 127, 10}, {83, 47, 11});
    }
    ui.setVisible("waring", rows->getChildrenCount() == 0);
}
