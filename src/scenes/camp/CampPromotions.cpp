// The camp's promotions: the featured item of the chests, the recharge rebate and the gift for a first payment.

#include "app/VU5Global.h"
#include "app/ids/Notifications.h"
#include "framework/GameAlertManager.h"
#include "framework/GameNotificationManager.h"
#include "framework/Labels.h"
#include "model/equip/VU5EquipModel.h"
#include "model/item/VU5ItemInfo.h"
#include "model/item/VU5ItemStruct.h"
#include "net/NetJasonStruct.h"
#include "net/VU5AdvanceNetwork.h"
#include "panels/common/VU5ItemGrid.h"
#include "scenes/camp/VU5CampLayer.h"
#include "scenes/login/PlatformManager.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

namespace {

constexpr int EventOverText = 136;
constexpr int RechargeClosedText = 137;
constexpr int FreeDiamondsText = 385;
constexpr int FreeDiamondsHowText = 386;
constexpr int UntilEndText = 688;
constexpr int OnlyForText = 755;
constexpr int PaidText = 1544;
constexpr int TierText = 1545;
constexpr int TimeLeftText = 1693;
constexpr int KeysUsedText = 1694;
constexpr int FloorRuleText = 1695;

constexpr int FirstPayGift = 15235;
constexpr int LegendQuality = 4;
constexpr float LineHeight = 32;

// Both times come from the server, so the device's clock plays no part. The subtraction is done in
// 64 bits so that it cannot overflow, and an event that is over gives 0: a stop time of 100 at
// time 160 is -60, which is raised to 0.
int secondsLeft(ReplyValue event) {
    return static_cast<int>(std::clamp<std::int64_t>(
        std::int64_t{event["stop_time"].toInt()} - event["now_time"].toInt(), 0, std::numeric_limits<int>::max()));
}

Text* addPropertyLine(const NodeIndex& panel, int id, int value, Point place) {
    Text* line = cloneOf(panel.text("proper"));
    line->setString(VU5EquipModel::getEquipProperDescribe(id, value));
    line->setPosition(place);
    line->setVisible(true);
    panel.node("lines")->addChild(line);
    return line;
}

// Clears the lines of an earlier call before it adds its own, so extra lines, such as the bonuses
// of the first payment's gift, must be added after it.
void showEquipment(const NodeIndex& panel, const VU5EquipModel& equip, Point firstLine) {
    panel.setImage("itemBg", fmt::format("itemPic{}.png", equip.itemId));
    panel.setText("itemName", VU5ItemInfo::getItemName(equip.itemId));
    GameDataUtils::setTextColorByQuality(panel.text("itemName"), LegendQuality);
    panel.setText("legendtxt", equip.getEffectIntroduce());
    panel.setText("quality", equip.getTypeString());
    panel.node("lines")->removeAllChildren();
    // The line number grows only with a property that is shown, so gaps in the ids leave no gaps
    // on the panel: if only ids 0 and 3 have values and the first line is at height 300, they
    // stand at 300 and 268.
    for (int id = 0, line = 0; id < property::Count; ++id)
        if (const int value = equip.getProperValue(id); value > 0)
            addPropertyLine(panel, id, value, firstLine - Point{0, LineHeight * line++});
}

void fillTier(const NodeIndex& row, ReplyValue tier) {
    row.setText("rebatedes", formatText(TierText, double{tier["money"].toFloat()}));
    row.setText("percentdes", fmt::format("( {} / 1 )", tier["is_send"].toInt()));
    const ReplyValue rewards = tier["ress"];
    for (int i = 0; i < rewards.size(); ++i) {
        auto* cell = make<VU5ItemGrid>();
        cell->turnTo(rewards.at(i)["res"].toInt(-1), true);
        cell->setGridNum(rewards.at(i)["amount"].toInt());
        cell->setScale(0.65f);
        // A single reward stands midway between the places of two, 285 and 425.
        cell->setPosition({rewards.size() == 1 ? 355 : 285 + 140 * i, 62});
        row.root()->addChild(cell);
    }
}

} // namespace

void VU5CampLayer::initPromotions() {
    onPress("limitFloorIcon", [this] { showFloorPanel(); });
    ui.onTap("floorLayout/closeEvent", this, &VU5CampLayer::hideFloorPanel, sound::Silent);
    ui.onTap("floorLayout/chooseBtn", [this] {
        // Closing the panel also stops its countdown, which would otherwise go on behind the
        // chests.
        hideFloorPanel();
        openFeature(PanelName::Box);
    });

    onPress("newRebateBtn", [this] { HTTP_SEND_newRebate(); });
    ui.onTap("rebatePanel/exit", this, &VU5CampLayer::hideNewRebatePanel, sound::Silent);

    onPress("firstPayBtn", [this] { showFirstPayPanel(); });
    ui.onTap(
        "detailLayout/closeEvent", [this] { showSidePanel(); }, sound::Silent);
    onPress("detailLayout/chooseBtn", [this] { showPayPanel(); });
}

// Makes a reply handler that does not touch the camp itself: it posts the data for whoever
// listens. A failed reply, or data that is not an object, posts nothing. Only the pointer to the
// name is kept, so it must stay valid until the answer arrives, as a constant does.
std::function<void(const Document&, const std::string&)> VU5CampLayer::relayAs(const char* notification) {
    return [notification](const Document& document, const std::string&) {
        if (const Reply reply{document}; reply.succeededOrAlert() && reply.data().isObject())
            notifications().post(notification, make<NetJasonStruct>(reply.data()));
    };
}

// The featured item of the chests

void VU5CampLayer::showFloorPanel() {
    VU5AdvanceNetwork::getInstance()->getFloorInfo(GameDataUtils::serverParameterList(api::l_ldrawiteminfo), this,
                                                   relayAs(notification::BoxFloorInfo));
}

void VU5CampLayer::onRefreshFloor(NetJasonStruct* payload) {
    const ReplyValue event = payload->value();
    // Set before the panel is filled, which writes this time into its first text.
    floorRemainSeconds = secondsLeft(event);
    updateFloorPanel(event["need_lkey"].toInt(), event["ress_id"].toInt(-1), event["lkey"].toInt());
}

void VU5CampLayer::updateFloorPanel(int needKeys, int equipId, int drawCount) {
    const VU5EquipModel* equip = global().getEquipMod(equipId);
    // An unknown item leaves the panel closed, and no countdown is started.
    if (!equip)
        return;
    showSidePanel("floorLayout");
    const NodeIndex panel = ui.in("floorLayout");
    const std::string name = VU5ItemInfo::getItemName(equipId);
    panel.setText("t1", allText(TimeLeftText) + GameDataUtils::serverTime2DSD(floorRemainSeconds));
    panel.setText("t3", formatText(FloorRuleText, needKeys, name, name));
    panel.setText("drawText", formatText(KeysUsedText, drawCount));
    showEquipment(panel, *equip, {280, 300});

    Text* limit = panel.text("limit");
    limit->setVisible(!VU5EquipModel::userLimit(equipId).empty());
    limit->setString("(" + formatText(OnlyForText, equip->onlyUsers) + ")");
    // The bracket follows the quality text, whose width is known only after showEquipment has set
    // it; a text that ends at 200 puts the bracket at 210.
    limit->setPositionX(panel.node("quality")->getBoundingBox().maxX() + 10);
    schedule(&VU5CampLayer::floorTimeThread, 1);
}

// Counts down before it writes: with 2 left the next ticks show 1, then 0, and the one after that
// says that the event is over.
void VU5CampLayer::floorTimeThread() {
    ui.setText("floorLayout/t1", floorRemainSeconds > 0
                                     ? allText(TimeLeftText) + GameDataUtils::serverTime2DSD(--floorRemainSeconds)
                                     : allText(EventOverText));
}

void VU5CampLayer::hideFloorPanel() {
    showSidePanel();
    unschedule(&VU5CampLayer::floorTimeThread);
}

// The rebate

void VU5CampLayer::HTTP_SEND_newRebate() {
    VU5AdvanceNetwork::getInstance()->getNewRebateInfo(GameDataUtils::serverParameterList(api::h_getme), this,
                                                       relayAs(notification::CampRebateInfo));
}

// The time must be taken before updateNewRabates starts the countdown. Without `money` the paid
// text stays as it was, and without a list of tiers the rows do, but the panel opens in each case.
void VU5CampLayer::onRefreshNewRebate(NetJasonStruct* payload) {
    const ReplyValue event = payload->value();
    rebateRemainSeconds = secondsLeft(event);
    if (event.has("money"))
        ui.setText("paydes", formatText(PaidText, event["money"].text()));
    if (event["info"].isArray())
        updateNewRabates(event["info"]);
    showSidePanel("rebatePanel");
}

void VU5CampLayer::updateNewRabates(ReplyValue tiers) {
    auto* list = ui.get<ListView>("rebatePanel/list");
    list->removeAllChildren();
    for (const ReplyValue tier : tiers) {
        Widget* row = cloneOf(ui.widget("demo"));
        row->setVisible(true);
        // The index is built on the copy, so its names lead to the parts of this row and not to
        // those of `demo`.
        fillTier(NodeIndex{row}, tier);
        list->pushBackItem(row);
    }
    schedule(&VU5CampLayer::timeLabelThread, 1);
}

void VU5CampLayer::timeLabelThread() {
    ui.setText("countDown", rebateRemainSeconds > 0
                                ? GameDataUtils::serverTime2DSD(--rebateRemainSeconds) + allText(UntilEndText)
                                : allText(EventOverText));
}

void VU5CampLayer::hideNewRebatePanel() {
    showSidePanel();
    unschedule(&VU5CampLayer::timeLabelThread);
}

// The gift for a first payment

void VU5CampLayer::showFirstPayPanel() {
    showSidePanel("detailLayout");
    updateFirstPayPanel();
}

void VU5CampLayer::updateFirstPayPanel() {
    const NodeIndex panel = ui.in("detailLayout");
    const VU5EquipModel* equip = global().getEquipMod(FirstPayGift);
    // The gift is a fixed item, so the panel is filled once; lines already there mean that it has
    // been done.
    if (!equip || panel.node("lines")->getChildrenCount() > 0)
        return;
    showEquipment(panel, *equip, {595, 395});
    const auto gift = VU5ItemInfo::packEquip(FirstPayGift, lootSource::None, -1, openedBox::None, -1);
    Point place{725, 395};
    for (const AddedProperty& bonus : parseAddition(gift ? gift->addition : "")) {
        if (bonus.value > 0)
            addPropertyLine(panel, bonus.property, bonus.value, place)->setTextColor({60, 147, 7});
        // The bonuses form a second column at x 725, beside the properties at 595. The step down
        // is taken for a bonus without a value too, so unlike in showEquipment the later ones keep
        // their heights: the third is at 395 - 2 * 32 = 331.
        place.y -= LineHeight;
    }
}

void VU5CampLayer::showPayPanel() {
    // Checked first, so that a refusal leaves the gift panel open.
    if (!global().rechargeOpen) {
        warn(RechargeClosedText);
        return;
    }
    showSidePanel();
    openFeature(PanelName::Pay);
}

void VU5CampLayer::freeDiamondEvent() {
    AlertView* offer =
        confirm({.text = allText(FreeDiamondsText) + allText(FreeDiamondsHowText), .fontSize = GameConfig::FONT_SIZE_L},
                this, [] { PlatformManager::GetCurrentPlatformManager()->openQQURL(); });
    Node* paper = NodeIndex{offer}.node("bg");
    auto* diamond = make<Sprite>("TopUIDiamond.png");
    diamond->setScale(0.6f);
    diamond->setPosition({215, 150});
    paper->addChild(diamond);
    // Anchored at its left edge, so that the number starts at 240, right of the diamond at 215,
    // however wide it is.
    makeLabel("500", {.size = 28, .outline = Color::Black, .anchor = {0, 0.5f}, .position = {240, 150}}, paper);
}
