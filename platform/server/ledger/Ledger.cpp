/*
 * Sorts costs and gains by kind: ids that stand for a currency go to the wallet, units to the
 * roster, and other items to the bag. Each call takes effect at once, so charging before granting
 * keeps a gain from paying for its own cost. grants() reads the totals as they stand and therefore
 * comes last.
 */
#include "server/ledger/Ledger.h"

#include "app/ids/ItemIds.h"
#include "server/Refusal.h"

namespace server {

void Ledger::grantItem(const ItemRecord& item) {
    // Currencies are tested first, so they get no record in the bag. Amount 0 is skipped because
    // Bag::add() refuses it.
    if (const auto currency = currencyOfItem(item.id))
        wallet.add(*currency, item.amount);
    else if (item.amount != 0)
        bag.add(item);
}

void Ledger::grant(const ItemAmounts& rewards) {
    for (const auto& [id, amount] : rewards) {
        // SoulStoneBase + 7 with amount 0 unlocks unit 7 at level 1; with amount 3 it gives three
        // soul stones.
        if (amount == 0 && id >= item::SoulStoneBase && id < item::SoulDiamond)
            roster.unlock(id - item::SoulStoneBase);
        else
            grantItem({id, amount});
    }
}

void Ledger::grantRecords(std::string_view records) {
    for (const ItemRecord& item : parseItemRecords(records))
        grantItem(item);
}

void Ledger::grantNamed(const Params& request, std::string_view prefix) {
    const std::string start{prefix};
    for (const CurrencyInfo& info : currencies())
        wallet.add(info.currency, request.amount(start + std::string{info.key}));
    grantRecords(request.text(start + "ress", ""));
    roster.unlockList(request.text(start + "heros", ""));
}

void Ledger::charge(const ItemAmounts& price) {
    // With 100 gold, two entries of 60 fail: the second finds only 40.
    for (const auto& [id, amount] : price) {
        if (const auto currency = currencyOfItem(id))
            wallet.spend(*currency, amount);
        else
            bag.takeStack(id, amount);
    }
}

void Ledger::chargeNamed(const Params& request) {
    for (const CurrencyInfo& info : currencies())
        wallet.spend(info.currency, request.amount("re_" + std::string{info.key}));
    // Items are named by serial here, whereas charge() finds stacks by item id.
    bag.takeList(request.text("re_ress", ""));
}

Json Ledger::grants() const {
    return {{"attr", wallet.attr()},
            {"research", wallet.get(Currency::Research)},
            {"res", bag.added()},
            {"hero", roster.unlocked()}};
}

Json describeRewards(const ItemAmounts& rewards) {
    Json list = Json::array();
    for (const auto& [id, amount] : rewards)
        list.push({{"res", id}, {"amount", amount}});
    return list;
}

} // namespace server
