// Hatching a dragon, and taking it to its next level.

#include "app/VU5Global.h"
#include "battle/unit/VU5UnitLayer.h"
#include "framework/GameNotificationManager.h"
#include "model/item/VU5ItemInfo.h"
#include "model/player/Grants.h"
#include "model/player/VU5BagInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "net/VU5AdvanceNetwork.h"
#include "panels/common/VU5ItemGrid.h"
#include "panels/common/VU5ItemIntroducePanel.h"
#include "panels/dragon/VU5DragonPanel.h"
#include "panels/hero/RaisingRules.h"
#include "panels/hero/UnitDisplay.h"
#include "tables/data/Lookup.h"
#include "util/GameDataUtils.h"
#include "util/VU5Sound.h"

namespace {

constexpr int NotEnoughGoldText = 103;
constexpr int StuffShortText = 1439;
constexpr int NeedsExperienceText = 1592;
constexpr int NeedsGradeText = 1593;

// A price without a gold row counts as 0, which hides the gold line in the panel and passes the
// check of funds.
int goldIn(const ItemAmounts& price) {
    const ItemAmount* gold = findRow(price, &ItemAmount::id, item::Gold);
    return gold ? gold->amount : 0;
}

// The price is taken by value, so removing the gold row leaves the caller's list whole.
ItemAmounts itemsIn(ItemAmounts price) {
    std::erase_if(price, [](ItemAmount part) { return part.id == item::Gold; });
    return price;
}

// Holding exactly the amount needed is enough.
bool isShort(ItemAmount need) {
    return bagInfo().getGoodsItemNum(need.id) < need.amount;
}

} // namespace

void VU5DragonPanel::showUpgradePanelEvent() {
    ui.setVisible("upgradePanel", true);
    const ItemAmounts price = towerInfo().getDragonUpgradeStuffs(currentDragon());
    ui.setVisible("goldicon", goldIn(price) > 0);
    ui.setVisible("goldtxt", goldIn(price) > 0);
    showGoldPrice(ui.text("goldtxt"), goldIn(price));

    const ItemAmounts items = itemsIn(price);
    // Clears the cells of an earlier opening, which would otherwise remain beneath the new ones.
    ui.node("stuffGrids")->removeAllChildren();
    for (int index = 0; index < std::ssize(items); ++index) {
        auto* cell = make<VU5ItemGrid>();
        cell->turnTo(items[index].id, true);
        cell->setGridNum(items[index].amount);
        // Must follow setGridNum, which hides counts below 2; a price of one piece should still
        // read "x1".
        cell->setGridNumVisible(true);
        if (isShort(items[index]))
            cell->setGridNumOutLineColor(Color::Red, 2);
        cell->setPosition(placeInRow({251, 270}, 120, index, std::ssize(items)));
        ui.node("stuffGrids")->addChild(cell);
        VU5ItemIntroducePanel::showWhileHeld(cell, this, [this, cell](VU5ItemIntroducePanel& bubble) {
            bubble.setData(cell->itemId,
                           convertToNodeSpace(cell->getParent()->convertToWorldSpace(cell->getPosition())));
        });
    }
}

void VU5DragonPanel::hideUpgradePanelEvent() {
    ui.setVisible("upgradePanel", false);
    updateDragonDetail(currentDragon());
}

// Refusals come in a fixed order: highest level, gold, items, then grade and experience. The last
// two apply to hatched dragons alone; at level 0 the price is all that is needed, and a different
// request is sent.
void VU5DragonPanel::upLevDragon() {
    const VU5DragonStruct& dragon = currentRecord();
    if (dragon.getLevel() >= VU5TowerInfo::getDragonMaxLevel(currentDragon()))
        return;
    const ItemAmounts price = towerInfo().getDragonUpgradeStuffs(currentDragon());
    if (playerInfo().getGold() < goldIn(price))
        return warn(NotEnoughGoldText);
    if (std::ranges::any_of(itemsIn(price), isShort))
        return warn(StuffShortText);

    VU5AdvanceNetwork& network = *VU5AdvanceNetwork::getInstance();
    const RequestPair which{"dragon_id", VU5TowerInfo::getDragonIndexOfList(currentDragon())};
    const RequestPair items{"ress", offeredStacks(itemsIn(price))};
    const int gradeCap = towerInfo().getDragonMaxGrade(currentDragon());
    // What remains after paying for the present grade. With 520 experience and a need of 500, 20
    // is left and is sent as the new total; with 480 the result is -20 and the dragon is refused.
    const int spareExp = dragon.getExp() - VU5TowerInfo::getDragonUpgradeExp(dragon.getGrade());
    if (dragon.getLevel() == 0) {
        network.upLevDragon(GameDataUtils::serverParameterList(api::g_unlockdragon, {which, items}), this,
                            &VU5DragonPanel::HTTP_RECEIVE_unlockDragon);
    } else if (dragon.getGrade() < gradeCap) {
        warn(NeedsGradeText, gradeCap);
    } else if (spareExp < 0) {
        warn(NeedsExperienceText);
    } else {
        const RequestPairs pairs = {
            which, {"lev", dragon.getLevel() + 1}, {"total_exp", spareExp}, items, {"gold", goldIn(price)}};
        network.upLevDragon(GameDataUtils::serverParameterList(api::g_uplev, pairs), this,
                            &VU5DragonPanel::HTTP_RECEIVE_upLevDragon);
    }
}

// Copies level and experience from a reply into the dragon's record. Returns null when the reply
// names no dragon on the roster, and the callers then skip the animation.
VU5DragonStruct* VU5DragonPanel::takeNewLevel(ReplyValue info) {
    VU5DragonStruct* dragon = towerInfo().getDragonStruct(VU5TowerInfo::getDragonType(info["dragon_id"].toInt(-1)));
    if (dragon) {
        dragon->setLevel(info["lev"].toInt());
        dragon->setExp(info["total_exp"].toInt());
    }
    return dragon;
}

void VU5DragonPanel::HTTP_RECEIVE_upLevDragon(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    applyPayment(reply.data());
    if (takeNewLevel(reply.data()["dragoninfo"]))
        upgradeAnimation();
}

void VU5DragonPanel::HTTP_RECEIVE_unlockDragon(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    applyPayment(reply.data());
    if (VU5DragonStruct* dragon = takeNewLevel(reply.data()["info"])) {
        // Hatching also brings a first grade. It must be stored before upgradeAnimation, which
        // redraws the dragon from its record.
        dragon->setGrade(reply.data()["info"]["grade"].toInt());
        upgradeAnimation();
        announceDragonContract(dragon->dragonId);
        // The button's "egg" node depends on the level, which has just risen above 0.
        updateDragonButtons();
    }
}

void VU5DragonPanel::upgradeAnimation() {
    // Hiding the panel also redraws the details, so the effect plays over the dragon in its new
    // state.
    hideUpgradePanelEvent();
    VU5Sound::playOtherEffect(sound::Upgrade);
    playGrowthEffect(detail.root(), dragonUnit->getPosition() + Point{0, 100});
}
