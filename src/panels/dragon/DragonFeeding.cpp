// Choosing a dragon's food and feeding it.

#include "app/VU5Global.h"
#include "battle/unit/VU5UnitLayer.h"
#include "framework/GameNotificationManager.h"
#include "framework/widgets/TileList.h"
#include "model/item/VU5ItemInfo.h"
#include "model/player/VU5BagInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "net/VU5AdvanceNetwork.h"
#include "panels/common/BagListItemRender.h"
#include "panels/dragon/DragonMeal.h"
#include "panels/dragon/VU5DragonPanel.h"
#include "panels/hero/UnitDisplay.h"
#include "util/GameDataUtils.h"

namespace {

constexpr int GoodsText = 146;
constexpr int LockedText = 558;
constexpr int ExperienceText = 1437;
constexpr int FullOfStuffsText = 1448;
constexpr int FullOfEggsText = 1449;
constexpr int FullText = 1450;
constexpr int QualityText = 1556;
constexpr int HeldText = 1557;

constexpr float CardOutX = -500;

// A dragon eats the egg of its own kind, and stuffs of a quality above green.
bool isFoodFor(int dragonType, int itemId) {
    return itemId == VU5ItemInfo::getDragonCorrespondeEggType(dragonType) ||
           (VU5ItemInfo::isStuffs(itemId) && VU5ItemInfo::getStuffsQuality(itemId) > quality::Green);
}

void takeMeal(VU5DragonStruct& dragon, ReplyValue info) {
    const auto takePositive = [&](const char* key, void (VU5DragonStruct::*set)(int)) {
        if (const int value = info[key].toInt(); value > 0)
            (dragon.*set)(value);
    };
    // Values of zero or less leave the record as it was. The experience is taken differently,
    // because zero is a proper result there: a meal may end exactly on a new grade. It falls back
    // to the present value instead.
    takePositive("grade", &VU5DragonStruct::setGrade);
    takePositive("mater_exp", &VU5DragonStruct::setFeedStuffExp);
    takePositive("feed_exp", &VU5DragonStruct::setFeedEggExp);
    dragon.setExp(info["total_exp"].toInt(dragon.getExp()));
    dragon.setMood(info["mood"].toInt());
    // The reply's list replaces the old one, so it must be emptied first; entries without an id or
    // a positive amount are dropped.
    dragon.feedings.clear();
    for (const ReplyValue entry : info["feeding"])
        if (const ItemAmount eaten{entry["res_id"].toInt(-1), entry["amount"].toInt()};
            eaten.id >= 0 && eaten.amount > 0)
            dragon.feedings.push_back(eaten);
}

void warnIfFull(const VU5DragonStruct& dragon) {
    const bool stuffs = dragon.getFeedStuffExp() >= towerInfo().getFeedStuffExpMax();
    const bool eggs = dragon.getFeedEggExp() >= towerInfo().getFeedEggExpMax();
    // Reached when at least one cap is full: without stuffs it must be the eggs, with both it is
    // the common text, otherwise the stuffs.
    if (stuffs || eggs)
        warn(!stuffs ? FullOfEggsText : eggs ? FullText : FullOfStuffsText);
}

} // namespace

void VU5DragonPanel::initChoosePanel() {
    ui.onTap("choosePanelbackBtn", this, &VU5DragonPanel::hideChoosePanelEvent, sound::CancelButton);
    ui.onTap("addNumBtn", [this] { setFeedCount(feedCount() + 1); });
    ui.onTap("reduceNumBtn", [this] { setFeedCount(feedCount() - 1); });
    ui.onTap("feedConfirmBtn", this, &VU5DragonPanel::feedDragon);
    ui.setText("expText", allText(ExperienceText));
    auto* countBox = ui.get<EditBox>("feedNumBox");
    // Eight digits keep a typed number within the range of int; editBoxEditingDidEnd then brings
    // it within the amount held.
    countBox->setMaxLength(8);
    countBox->setNumeric(true);
    countBox->setDelegate(this);
    bagList = TileList::create(make<BagListItemRender>(), ui.widget("bagList"), 5);
}

void VU5DragonPanel::showChoosePanelEvent() {
    // Level 0 is a dragon that has not hatched, and it cannot be fed.
    if (currentRecord().getLevel() < 1)
        return warn(LockedText);
    ui.setVisible("choosePanel", true);
    updateChoosePanel();
}

void VU5DragonPanel::updateChoosePanel() {
    std::vector<BagItemData> foods;
    for (const auto& held : bagInfo().getNoUseItemList())
        if (isFoodFor(currentDragon(), held->getResID()))
            foods.push_back(
                {.item = held, .handler = [this](const BagItemData& cell) { feedEquipDetailEvent(cell.item); }});
    ui.setVisible("noFood", foods.empty());
    bagList->setRecords(foods);
}

void VU5DragonPanel::hideChoosePanelEvent() {
    ui.setVisible("choosePanel", false);
    slideFeedCard(CardOutX);
    // With no item selected, setFeedCount and feedDragon do nothing until another food is picked.
    selectedItem = nullptr;
    updateDragonDetail(currentDragon());
}

void VU5DragonPanel::feedEquipDetailEvent(VU5ItemStruct* food) {
    // A tap during the slide is dropped, so the selection and the card's contents do not change
    // while it moves.
    if (isFeedMoving)
        return;
    selectedItem = food;
    // Cells are matched by snId, the stack's own number, since two stacks may share a resource id.
    // The loop also clears the mark of the cell chosen before.
    for (ListItemRender* cell : bagList->getAllItemRenders())
        if (auto* bagCell = dynamic_cast<BagListItemRender*>(cell))
            bagCell->setSelected(bagCell->snId == food->snId);

    const int id = food->getResID();
    ui.setImage("equipImage", VU5ItemInfo::getItemPicture(id));
    ui.setText("equipTxt", VU5ItemInfo::getItemName(id));
    GameDataUtils::setTextColorByQuality(ui.text("equipTxt"), food->getQuality(), true);
    ui.setText("feedLayout/quality",
               VU5ItemInfo::isGoods(id) ? allText(GoodsText) : allText(QualityText) + VU5ItemInfo::getStuffsTypeName());
    ui.setText("introduce", VU5ItemInfo::getItemDescribe(id));
    ui.setText("numText", formatText(HeldText, food->getAmount()));
    // Needs selectedItem, which is set above; without it the call would return and leave the old
    // count in the box.
    setFeedCount(1);
    slideFeedCard(0);
}

void VU5DragonPanel::slideFeedCard(float x) {
    Node* feedCard = ui.node("feedLayout");
    isFeedMoving = true;
    // Stopping the earlier slide also drops its closing call, so the flag is cleared by the new
    // slide alone, when the card has arrived.
    feedCard->stopAllActions();
    feedCard->runAction(act::sequence(act::moveTo(0.3f, {x, -15}), act::call([this] { isFeedMoving = false; })));
}

int VU5DragonPanel::feedCount() const {
    return GameDataUtils::string2Int(ui.get<EditBox>("feedNumBox")->getText());
}

void VU5DragonPanel::setFeedCount(int count) {
    if (!selectedItem)
        return;
    // The lower bound is applied last and wins. With 7 held, 12 becomes 7 and 0 becomes 1.
    count = std::max(std::min(count, selectedItem->getAmount()), 1);
    ui.get<EditBox>("feedNumBox")->setText(std::to_string(count));
    // The product is widened before multiplying, so a large count does not overflow int. This is
    // the plain value of the food; the bonus for a liked food and the caps come in with
    // DragonMeal.
    ui.setText("expNum", 1LL * count * VU5ItemInfo::getItemExpValue(selectedItem->getResID()));
}

void VU5DragonPanel::editBoxEditingDidEnd(EditBox* box) {
    // A number with a point is not rounded but replaced: "2.5" becomes 1. Anything else passes
    // through setFeedCount, which writes the clamped number back to the box.
    setFeedCount(box->getText().find('.') == std::string::npos ? feedCount() : 1);
}

void VU5DragonPanel::feedDragon() {
    if (!selectedItem || feedCount() < 1)
        return;
    // The outcome is worked out here and sent along, but the record is left untouched until the
    // reply arrives and takeMeal copies it in.
    const DragonMeal meal = DragonMeal::of(currentDragon(), selectedItem->getResID(), feedCount());
    const RequestPairs pairs = {{"dragon_id", VU5TowerInfo::getDragonIndexOfList(currentDragon())},
                                {"grade", meal.grade},
                                {"ress", fmt::format("{}:{}", selectedItem->snId, feedCount())},
                                {"total_exp", meal.exp},
                                {"feed_exp", meal.eggExp},
                                {"mater_exp", meal.stuffExp},
                                {"mood", meal.mood}};
    VU5AdvanceNetwork::getInstance()->feedDragon(GameDataUtils::serverParameterList(api::g_feedingdragon, pairs), this,
                                                 &VU5DragonPanel::HTTP_RECEIVE_feedDragon);
}

void VU5DragonPanel::HTTP_RECEIVE_feedDragon(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    // Applied before the details are looked at, so a reply without "info" still has its payment
    // entered; the choice of food then stays open.
    applyPayment(reply.data());
    const ReplyValue info = reply.data()["info"];
    if (!info)
        return;
    if (VU5DragonStruct* dragon =
            towerInfo().getDragonStruct(VU5TowerInfo::getDragonType(info["dragon_id"].toInt(-1)))) {
        takeMeal(*dragon, info);
        warnIfFull(*dragon);
    }
    // Comes after takeMeal, because hiding the choice redraws the dragon from its record.
    hideChoosePanelEvent();
}
