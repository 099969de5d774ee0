// What the camp's buildings and buttons lead to.

#include "app/VU5Global.h"
#include "app/ids/BattleIds.h"
#include "channel/QuickSDK.h"
#include "framework/BaseScene.h"
#include "framework/GameNotificationManager.h"
#include "framework/ShowWindowNotificationData.h"
#include "model/player/VU5BagInfo.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "panels/chest/VU5BoxPanel.h"
#include "panels/dragon/VU5DragonPanel.h"
#include "panels/dungeon/VU5DungeonsPanel.h"
#include "panels/endless/VU5ForeverPanel.h"
#include "panels/handbook/VU5LibraryLayer.h"
#include "panels/hero/VU5HeroPanel.h"
#include "scenes/camp/VU5CampLayer.h"
#include "scenes/map/VU5MapLayer.h"
#include "unbuilt/LaterPanels.h"
#include "util/VU5Sound.h"

namespace {

constexpr int ArenaLockedText = 391;
constexpr int TavernLockedText = 392;
constexpr int DungeonLockedText = 393;
constexpr int EndlessLockedText = 394;
constexpr int ArenaClosedText = 1517;
constexpr int EndlessClosedText = 1689;

struct Building {
    const char* sprite;
    PanelName panel;
    float pressScale;
    /// Where it can be touched: in shares of its size from its position, and then moved and widened by `margin`.
    Rect area;
    Rect margin = {};
};

// For a sprite of 100 by 80 at (300, 200) this covers x from 200 to 300 and y from 200 to 280.
constexpr Rect UpAndLeft{-1, 0, 1, 1};
constexpr Rect UpAndRight{0, 0, 1, 1};
constexpr Rect MiddleUpAndRight{0.25, 0.25, 0.5, 0.5};

/// Where areas overlap, the earlier building wins.
constexpr Building buildings[] = {
    {"pvpIcon", PanelName::Pvp, 0.9f, {-0.5, -0.25, 1, 1}, {0, 0, 0, 20}},
    {"shopIcon", PanelName::Shop, 0.95f, MiddleUpAndRight},
    {"pubIcon", PanelName::Task, 0.95f, UpAndLeft},
    {"libruaryIcon", PanelName::Library, 0.95f, MiddleUpAndRight},
    {"mailIcon", PanelName::Mail, 0.9f, UpAndLeft, {-5, 0, 70, 15}},
    {"dungeonIcon", PanelName::Dungeons, 0.93f, UpAndLeft},
    {"endlessIcon", PanelName::Forever, 0.92f, UpAndRight},
    {"smithyIcon", PanelName::Smithy, 0.95f, UpAndLeft},
    {"activityIcon", PanelName::Activity, 0.9f, UpAndRight, {0, 0, 45, 15}},
    {"doorIcon", PanelName::None, 1, {-0.25, -0.25, 0.5, 0.5}},
    {"boxIcon", PanelName::Box, 0.95f, UpAndLeft},
    {"dragonIcon", PanelName::Dragon, 0.95f, UpAndLeft},
};

// The size is the unscaled one, so the shrinking of a pressed building does not change where it is
// touched. A margin moves the area by its origin and adds its size: with {-5, 0, 70, 15} and
// UpAndLeft, a sprite of 100 by 80 at (300, 200) gets an area that starts at (195, 200) and
// measures 170 by 95.
Rect hitArea(const Building& building, const Node& sprite) {
    const auto [width, height] = sprite.getContentSize();
    const auto& [area, margin] = std::tie(building.area, building.margin);
    return {sprite.getPosition() + Point{area.origin.x * width, area.origin.y * height} + margin.origin,
            {area.size.width * width + margin.size.width, area.size.height * height + margin.size.height}};
}

/// The text row that says why a building cannot be entered, if it cannot.
std::optional<int> refusalAt(PanelName panel) {
    const VU5ChapterInfo& progress = chapterInfo();
    const VU5PlayerInfo& player = playerInfo();
    if (panel == PanelName::Pvp && !progress.isPVPOpen())
        return ArenaLockedText;
    // Refused only when both kinds of arena are closed; with one open, touchEventID picks it.
    if (panel == PanelName::Pvp && !player.isOpenPvp && !player.isOpenTeamPvp)
        return ArenaClosedText;
    if (panel == PanelName::Task && !progress.isPubOpen())
        return TavernLockedText;
    if (panel == PanelName::Dungeons && !progress.getPassChapter(0, difficulties::Elite))
        return DungeonLockedText;
    // Asked before the player's progress, so a closed mode is called closed even to a player who
    // has not unlocked it. The arena is checked the other way round.
    if (panel == PanelName::Forever && !player.infiniteStatus)
        return EndlessClosedText;
    if (panel == PanelName::Forever && !progress.isEndlessOpen())
        return EndlessLockedText;
    return std::nullopt;
}

struct SideButton {
    const char* name;
    /// None for a button with a handler of its own.
    PanelName panel;
    // A plain function pointer, so a lambda in the table cannot capture anything. resetBtns asks
    // it anew on each call.
    bool (*isOffered)(const VU5PlayerInfo&);
};

// The flag is a template argument because isOffered has no room for data: each flag yields a
// function of its own that fits the pointer.
template <bool RedDotState::*flag>
bool whileSet(const VU5PlayerInfo& player) {
    return player.*flag;
}

bool always(const VU5PlayerInfo&) {
    return true;
}

// The order is that of the places on the screen, since resetBtns hands out slots from the top of
// the table. A row with PanelName::None is skipped by the loop in initSideButtons and needs an
// onPress of its own.
constexpr SideButton sideButtons[] = {
    {"questBtn", PanelName::Quest, [](const VU5PlayerInfo& player) { return !player.questEnd; }},
    {"loadRewardBtn", PanelName::None,
     [](const VU5PlayerInfo& player) { return player.prizeType == PrizeState::SevenDaySignIn; }},
    {"noticeBtn", PanelName::None, always},
    {"limitActivityBtn", PanelName::LimitActivity, whileSet<&RedDotState::lmtInTime>},
    {"limitActivityBtn2", PanelName::Shop, whileSet<&RedDotState::festInTime>},
    {"superBagBtn", PanelName::Pay, always},
    {"turnTableIcon", PanelName::TurnTable, whileSet<&RedDotState::rotaryStart>},
    {"rebateIcon", PanelName::Activity, whileSet<&RedDotState::cumuStart>},
    {"weekSignIcon", PanelName::Activity, whileSet<&RedDotState::signStart>},
    {"firstPayBtn", PanelName::None, whileSet<&RedDotState::promptFlag>},
    {"newRebateBtn", PanelName::None, whileSet<&RedDotState::newTimeFlag>},
    {"slotBtnIcon", PanelName::Slot, whileSet<&RedDotState::slotFlag>},
    {"limitFloorIcon", PanelName::None, whileSet<&RedDotState::ldrawmindFlag>},
    {"serviceWarBtn", PanelName::None, whileSet<&RedDotState::crossBattleFlag>},
};

// Slot 3 lies at (488, 499) and slot 12 at (408, 425). The second row takes whatever does not fit
// the first, so more than twenty shown buttons would overlap.
Point getCampButtonsPosition(int slot) {
    constexpr int PerRow = 10;
    return {248 + 80 * (slot % PerRow), slot < PerRow ? 499 : 425};
}

} // namespace

// A static member, as handlers call it without capturing the camp. A panel class is opened here
// only if it has a case; the rest go to openUnbuiltPanel by name alone.
void VU5CampLayer::openFeature(PanelName panel, bool closeShowing) {
    const PanelOpening how{.closeShowing = closeShowing};
    switch (panel) {
    case PanelName::Box: openPanel<VU5BoxPanel>(PanelHost::Camp, how); break;
    case PanelName::Dragon: openPanel<VU5DragonPanel>(PanelHost::Camp, how); break;
    case PanelName::Hero: openPanel<VU5HeroPanel>(PanelHost::Camp, how); break;
    case PanelName::Dungeons: openPanel<VU5DungeonsPanel>(PanelHost::Camp, how); break;
    case PanelName::Library: openPanel<VU5LibraryLayer>(PanelHost::Camp, how); break;
    case PanelName::Forever: openPanel<VU5ForeverPanel>(PanelHost::Camp, how); break;
    default: openUnbuiltPanel(panel);
    }
}

bool VU5CampLayer::takesInput() const {
    return buttonsEnabled && !global().entering;
}

// Buildings

int VU5CampLayer::isTouchGrid(Point point) const {
    // The areas are reckoned from the sprites' positions, so the touch must be brought from world
    // coordinates into the root widget's space before the two are compared.
    const Point local = rootWidget->convertToNodeSpace(point);
    for (int number = 0; number < std::ssize(buildings); ++number)
        if (hitArea(buildings[number], *ui.node(buildings[number].sprite)).contains(local))
            return number;
    return -1;
}

// Claims the touch even beside the buildings, because the engine reports the end of a touch only
// to a listener that returned true here.
bool VU5CampLayer::onTouchBegan(const Touch& touch) {
    if (const int number = isTouchGrid(touch.location); number >= 0)
        ui.node(buildings[number].sprite)->runAction(act::scaleTo(0.1f, buildings[number].pressScale));
    return true;
}

// The building under the finger at the end counts, not the one first pressed: press shopIcon,
// slide to boxIcon, and the box panel opens. For that reason every building goes back to full
// size, not just the last one hit.
void VU5CampLayer::onTouchEnded(const Touch& touch) {
    for (const Building& building : buildings)
        ui.node(building.sprite)->runAction(act::scaleTo(0.1f, 1));
    if (const int number = isTouchGrid(touch.location); number >= 0)
        touchEventID(number);
}

// The number is a place in the table of buildings. Once past refusalAt the arena has at least one
// kind open, so without isOpenPvp it must be the group arena. An entry with PanelName::None gives
// the sound and opens nothing.
void VU5CampLayer::touchEventID(int building) {
    if (!takesInput())
        return;
    VU5Sound::playOtherEffect(sound::Button);
    const PanelName panel = buildings[building].panel;
    if (panel == PanelName::Library)
        QuickSDK::callFunction(channelFunction::HideToolBar);
    if (const auto refusal = refusalAt(panel))
        warn(*refusal);
    else if (panel == PanelName::Pvp && !playerInfo().isOpenPvp)
        openFeature(PanelName::GroupPvp);
    else if (panel != PanelName::None)
        openFeature(panel, panel == PanelName::Task || panel == PanelName::Activity);
}

// Buttons

void VU5CampLayer::onPress(std::string_view button, std::function<void()> respond) {
    ui.widget(button)->setTouchHandler([this, respond](Widget* sender, TouchType type) {
        if (!takesInput())
            return;
        // Only a release counts as a press; a cancelled touch just brings the button back to full
        // size.
        sender->runAction(act::scaleTo(0.1f, type == TouchType::Began || type == TouchType::Moved ? 0.9f : 1));
        if (type == TouchType::Ended) {
            VU5Sound::playOtherEffect(sound::Button);
            respond();
        }
    });
}

void VU5CampLayer::initMenuButtons() {
    constexpr std::pair<const char*, PanelName> features[] = {{"heroBtn", PanelName::Hero},
                                                              {"gropBtn", PanelName::Groupup},
                                                              {"friendBtn", PanelName::Friend},
                                                              {"technologyBtn", PanelName::Tech},
                                                              {"portrait", PanelName::Set}};
    for (const auto& [button, panel] : features)
        onPress(button, [panel] { openFeature(panel, true); });

    constexpr int EverythingTab = 0, PiecesTab = 6;
    for (const auto& [button, tab] : {std::pair{"bagBtn", EverythingTab}, {"stoneBtn", PiecesTab}})
        onPress(button, [tab] {
            // Set first, so that the tab is in place by the time the bag is opened.
            bagInfo().bagTab = tab;
            openFeature(PanelName::Bag, true);
        });
    onPress("fightBtn", [this] { showGameMapPanel(); });
}

void VU5CampLayer::initSideButtons() {
    for (const SideButton& button : sideButtons)
        if (const PanelName panel = button.panel; panel != PanelName::None)
            onPress(button.name, [panel] { openFeature(panel, panel != PanelName::Shop && panel != PanelName::Pay); });
    onPress("loadRewardBtn",
            [] { playerInfo().update7DaysPanel(playerInfo().get7DaysRewards(), playerInfo().get7DaysSign()); });
    resetBtns();
}

// Visibility and places are worked out only at the call, so a changed flag shows after the next
// one. Hidden buttons use up no slot, which keeps the row without gaps: if questBtn and
// loadRewardBtn are not offered, noticeBtn moves to slot 0.
void VU5CampLayer::resetBtns() {
    int slot = 0;
    for (const SideButton& entry : sideButtons) {
        Node* button = ui.node(entry.name);
        button->setVisible(entry.isOffered(playerInfo()));
        if (button->isVisible())
            button->setPosition(getCampButtonsPosition(slot++));
    }
}

void VU5CampLayer::showGameMapPanel() {
    QuickSDK::callFunction(channelFunction::HideToolBar);
    // A second tap while the scene changes would ask for the map again.
    ui.widget("fightBtn")->setTouchEnabled(false);
    VU5Sound::playBackGroundMusic(music::WorldMap);
    showScene<VU5MapLayer>(SceneTag::WorldMap);
    noteMapVisit();
}
