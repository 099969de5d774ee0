/*
 * Builds the panel that lists the rewards of each day of a cycle. The layout file holds one day
 * frame with one reward row in it; both serve as hidden templates, and copies of them are placed
 * for the days and rewards given. The panel is built anew for each update, with the old one
 * removed first.
 */
#include "model/player/VU5PlayerInfo.h"

#include "app/VU5Global.h"
#include "framework/BaseLayer.h"
#include "framework/BaseScene.h"
#include "framework/Labels.h"
#include "framework/NodeIndex.h"
#include "model/item/VU5ItemInfo.h"
#include "model/player/RewardClaim.h"
#include "model/unit/VU5UnitModel.h"
#include "util/CsvTools.h"

namespace {

constexpr int PanelZOrder = 500;
constexpr int FirstDayText = 674;
constexpr int NamedDays = 7;
constexpr float Spacing = 118;
constexpr float NameWidth = 106;

// The templates are hidden, so a copy has to be made visible. It joins the parent of its template,
// which keeps both in the same coordinates.
Widget* addCopy(const Widget* prototype, Point position) {
    Widget* copy = prototype->clone();
    copy->setVisible(true);
    copy->setPosition(position);
    prototype->getParent()->addChild(copy);
    return copy;
}

// A reward is drawn as a unit when a model exists for it, with a hero frame and its name on a
// background. Otherwise it shows an amount, and a badge for stones.
void drawReward(const NodeIndex& row, ItemAmount reward) {
    const VU5UnitModel* unit = global().getModel(unitOfReward(reward));
    const bool hasBadge = !unit && (VU5ItemInfo::isStone(reward.id) || VU5ItemInfo::isStoneIconVisible(reward.id));
    row.setImage("pic", VU5ItemInfo::getImagePath(reward.id));
    row.setImage("picbg", unit ? "7daysIconHeroFrame.png" : "itemPicBg.png");
    row.setImage("stone", VU5ItemInfo::getStonePicture(reward.id));
    row.setVisible("stone", hasBadge);
    row.setText("num", fmt::format("x{}", reward.amount));
    row.setVisible("num", !unit);
    row.setVisible("nameBg", unit != nullptr);
    row.setText("name", unit ? unit->name : VU5ItemInfo::getItemName(reward.id));
    shrinkToFit(row.text("name"), {NameWidth, 0});
}

void drawDay(const NodeIndex& frame, int day, const ItemAmounts& rewards, bool claimed) {
    // Days 0 to 6 use the texts 674 to 680. Later days fall back to the first.
    frame.setText("title", allText(FirstDayText + (day < NamedDays ? day : 0)));
    frame.setVisible("frameGray", claimed);
    frame.node("frameGray")->setLocalZOrder(10);
    const Widget* prototype = frame.widget("lay");
    // Rows run downwards from 218 in steps of 118, so the second one sits at 100.
    for (int index = 0; index < std::ssize(rewards); ++index)
        drawReward(NodeIndex{addCopy(prototype, {57, 218 - Spacing * index})}, rewards[index]);
}

} // namespace

// Days with an index below claimedCount are greyed: a count of 3 greys 0, 1 and 2. A title picture
// that is passed in takes precedence over the one chosen by prizeType.
void VU5PlayerInfo::update7DaysPanel(const RewardDays& days, int claimedCount, const std::string& titlePicture) {
    hide7DaysPanelEvent();
    NodeIndex ui;
    sevenDaysPanel = ui.load("sevenDaysPanel.csb", currentLayer());
    sevenDaysPanel->setLocalZOrder(PanelZOrder);
    ui.setVisible("7daysPanel", true);
    ui.setVisible("rewardPanel", false);
    ui.onTap("closeBtn", this, &VU5PlayerInfo::hide7DaysPanelEvent);

    const char* cycleTitle = prizeType == SevenDaySignIn ? "7daysIconTitlePic.png" : "7daysIconTitlePic2.png";
    ui.setImage("titlePic", titlePicture.empty() ? cycleTitle : titlePicture);

    Widget* prototype = ui.widget("rewardFrame");
    // The row template is hidden before the frames are cloned, so each copied frame carries a
    // hidden row from which drawDay makes its visible ones.
    prototype->setVisible(false);
    ui.setVisible("lay", false);
    for (int day = 0; day < std::ssize(days); ++day)
        drawDay(NodeIndex{addCopy(prototype, {160 + Spacing * day, 66})}, day, days[day], day < claimedCount);
}

// Clearing the pointer makes a second call harmless, which matters because update7DaysPanel calls
// this whether or not a panel is open.
void VU5PlayerInfo::hide7DaysPanelEvent() {
    if (sevenDaysPanel)
        sevenDaysPanel->removeFromParent();
    sevenDaysPanel = nullptr;
}
