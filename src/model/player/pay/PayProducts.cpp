/*
 * Answers what a product costs, how it is described and what it brings. The reward questions start
 * from productRewards, which picks a list from the product table, from the two packs whose
 * contents the player object holds, or from the rest of a running week card. The other methods
 * filter or total that list. An entry with amount 0 stands for a whole unit, given as its soul
 * stone, and this mark decides whether it counts as goods or as a unit.
 */
#include "model/player/VU5PlayerInfo.h"

#include "model/item/VU5ItemInfo.h"
#include "model/player/RewardClaim.h"
#include "model/roster/VU5TowerInfo.h"
#include "tables/data/PayProducts.h"

#include <numeric>

namespace {

constexpr int PriceOfUnknownProduct = 999;

} // namespace

// An id without a table entry gets a price of 999 rather than zero, so it does not look free.
int VU5PlayerInfo::getPayPrice(int id) {
    const PayProduct* found = findPayProduct(id);
    return found ? found->yuan : PriceOfUnknownProduct;
}

// The flag has no effect. The text is the plain decimal id, which string2Int turns back into the
// number when an order is granted.
std::string VU5PlayerInfo::getPayProductId(int id, bool) {
    return std::to_string(id);
}

std::string VU5PlayerInfo::getPayType(int id) {
    const PayProduct* found = findPayProduct(id);
    return found ? std::string{found->category} : "";
}

std::string VU5PlayerInfo::getPayTitle(int id) {
    const PayProduct* found = findPayProduct(id);
    return found ? std::string{found->title} : "";
}

// An unknown product gives an empty text rather than the verb with nothing after it.
std::string VU5PlayerInfo::getPayDescribe(int id) {
    const std::string title = getPayTitle(id);
    return title.empty() ? "" : "购买" + title;
}

// The two packs and the week card are decided before the table is searched, so the first-purchase
// flag makes no difference to them.
ItemAmounts VU5PlayerInfo::productRewards(int id, bool first) const {
    switch (id) {
    case product::CharacterPack: return gift203List;
    case product::MaterialsPack: return gift205List;
    case product::WeekCard: {
        // A new week card pays out at once what was left of the running one.
        ItemAmounts remaining;
        // The count of claimed days is also the index of the next unclaimed one: with 5 of 7
        // claimed, the entries 5 and 6 are paid out. The lower bound of 0 keeps a negative count
        // from being used as an index.
        if (prizeHave && prizeType != SevenDaySignIn)
            for (int day = std::max(get7DaysSign(), 0); day < std::ssize(sevenDayRewards); ++day)
                std::ranges::copy(sevenDayRewards[day], std::back_inserter(remaining));
        return remaining;
    }
    }
    const PayProduct* found = findPayProduct(id);
    if (!found)
        return {};
    // A product without a special first-purchase list gives its ordinary rewards on the first
    // purchase too.
    return first && !found->firstRewards.empty() ? found->firstRewards : found->rewards;
}

int VU5PlayerInfo::getPayRewardDiamond(int id, bool first) const {
    return totalOf(productRewards(id, first), item::Diamond);
}

int VU5PlayerInfo::getPayRewardGold(int id, bool first) const {
    return totalOf(productRewards(id, first), item::Gold);
}

int VU5PlayerInfo::getPayRewardFood(int id, bool first) const {
    return totalOf(productRewards(id, first), item::Food);
}

int VU5PlayerInfo::getPayRewardTechPoint(int id, bool first) const {
    return totalOf(productRewards(id, first), item::TechPoint);
}

int VU5PlayerInfo::getPayRewardKey(int id, bool first) const {
    return totalOf(productRewards(id, first), item::Key);
}

int VU5PlayerInfo::getPayRewardPvpCoin(int id, bool first) const {
    return totalOf(productRewards(id, first), item::PvpCoin);
}

// Leaves what the resource totals and getPayRewardTowers do not cover: units are dropped by their
// amount of 0, resources by their id.
ItemAmounts VU5PlayerInfo::getPayRewardGoods(int id, bool first) const {
    ItemAmounts goods = productRewards(id, first);
    std::erase_if(goods, [](ItemAmount entry) { return entry.amount == 0 || VU5ItemInfo::isResource(entry.id); });
    return goods;
}

// The ids returned are unit types, not item ids, and have to pass through item::soulStoneOf before
// they can go back into a reward list. Units that this version cannot use are left out.
ItemAmounts VU5PlayerInfo::getPayRewardTowers(int id, bool first) const {
    ItemAmounts units;
    for (const auto& [itemId, amount] : productRewards(id, first))
        if (amount == 0 && itemId >= 0 && VU5TowerInfo::canUseInThisVersion(itemId - item::SoulStoneBase))
            units.push_back({itemId - item::SoulStoneBase, 1});
    return units;
}

// The first entry of skinRewards belongs to the first skin pack, the next to the id after it. With
// four entries the last listed id is the first one plus 3. Products outside that range give -1, as
// do all of them when the list is empty.
int VU5PlayerInfo::getPayRewardSkin(int id, bool) const {
    const int lastListed = product::FirstSkinPack + static_cast<int>(skinRewards.size()) - 1;
    return isBetween(id, product::FirstSkinPack, lastListed) ? skinRewards[id - product::FirstSkinPack] : -1;
}

// The order of the result is the point here: units, keys, goods, then the other resources. Units
// are written as soul stones with amount 0 again.
ItemAmounts VU5PlayerInfo::getPresentGifts(int id, bool first) const {
    const ItemAmounts rewards = productRewards(id, first);
    ItemAmounts gifts;
    for (const ItemAmount& unit : getPayRewardTowers(id, first))
        gifts.push_back({item::soulStoneOf(unit.id), 0});
    appendTotals(gifts, rewards, {item::Key});
    std::ranges::copy(getPayRewardGoods(id, first), std::back_inserter(gifts));
    appendTotals(gifts, rewards, {item::TechPoint, item::PvpCoin, item::Diamond, item::Gold, item::Food});
    return gifts;
}

// Both ends belong to the range, hence the extra 1: packs from 10 to 12 would make three ids.
std::vector<int> VU5PlayerInfo::getSkinIaps() {
    std::vector<int> ids(product::LastSkinPack - product::FirstSkinPack + 1);
    std::iota(ids.begin(), ids.end(), product::FirstSkinPack);
    return ids;
}
