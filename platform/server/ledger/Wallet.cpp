/*
 * Holds a role's currencies as totals under the keys of one table, which also links them to item
 * ids and refusals. Reads and changes go through totals(), which first credits the food grown
 * since the last look, so no timer is needed. Food growth depends on the role's technology, read
 * through Progress.
 */
#include "server/ledger/Wallet.h"

#include "app/ids/ItemIds.h"
#include "app/ids/TechIds.h"
#include "server/Refusal.h"
#include "server/ledger/Progress.h"
#include "tables/data/VipLevels.h"

namespace server {
namespace {

// Fits an int, so get() can return any capped total.
constexpr std::int64_t LargestTotal = 2'000'000'000;
constexpr int FoodCap = 120;
constexpr int ResearchedFoodCap = 500;
constexpr int SecondsPerFood = 6 * 60;
constexpr int ResearchedSecondsPerFood = 5 * 60;

const CurrencyInfo& infoOf(Currency currency) {
    // Relies on currencies() having a row for every Currency; a new one needs its row too.
    return *std::ranges::find(currencies(), currency, &CurrencyInfo::currency);
}

} // namespace

const std::vector<CurrencyInfo>& currencies() {
    // The key names the stored total as well as the field in requests and replies, so changing one
    // would leave the stored amount behind.
    static const std::vector<CurrencyInfo> table = {
        {Currency::Gold, "gold", item::Gold, error::NotEnoughGold},
        {Currency::Diamond, "diamond", item::Diamond, error::NotEnoughDiamonds},
        {Currency::Food, "food", item::Food, error::NotEnoughFood},
        {Currency::Honor, "honor", item::None, error::NotEnoughHonor},
        {Currency::PvpCoin, "pcoin", item::PvpCoin, error::NotEnoughPvpCoins},
        {Currency::Key, "lkey", item::Key, error::NotEnoughKeys},
        {Currency::ShopCoin, "ecoin", item::ShopCoin, error::NotEnoughShopCoins},
        {Currency::Chip, "chip", item::TableCoin, error::NotEnoughChips},
        {Currency::Page, "lost_page", item::LostPage, error::NotEnoughPages},
        {Currency::BossCoin, "bcoin", item::WorldCoin, error::NotEnoughBossCoins},
        {Currency::PlayerExp, "pexp", item::None, error::NotEnoughExperience},
        {Currency::HeroExp, "hexp", item::None, error::NotEnoughExperience},
        {Currency::Research, "research", item::TechPoint, error::NotEnoughTechPoints},
    };
    return table;
}

std::optional<Currency> currencyOfItem(int itemId) {
    const auto found = std::ranges::find(currencies(), itemId, &CurrencyInfo::itemId);
    // Several currencies have no item and share item::None, so a search for it would find the
    // first of them; it is ruled out here.
    return itemId == item::None || found == currencies().end() ? std::nullopt : std::optional{found->currency};
}

int Wallet::secondsPerFood() const {
    return Progress{role}.hasTech(tech::StaminaRegen) ? ResearchedSecondsPerFood : SecondsPerFood;
}

/// The stored totals, with the food that has grown since they were last looked at.
Json& Wallet::totals() const {
    Json& totals = role.record("wallet");
    const std::int64_t now = role.world().now();
    // A new wallet starts counting now. A stored time ahead of the clock is brought back to now,
    // so growth is not negative.
    const std::int64_t since = std::min(totals["food_since"].toInt64(now), now);
    const std::int64_t grown = (now - since) / secondsPerFood();
    const int cap = Progress{role}.hasTech(tech::StaminaCap) ? ResearchedFoodCap : FoodCap;
    // Food above the cap leaves no room: nothing grows, and nothing is taken away.
    const std::int64_t room = std::max(cap - totals["food"].toInt(), 0);

    totals["food"] += std::min(grown, room);
    // Below the cap, the unused time is kept: 800 seconds at 360 each give 2 food and move the
    // start by 720, leaving 80. At the cap the start becomes now, so a full store saves up no
    // time.
    totals["food_since"] = grown >= room ? now : since + grown * secondsPerFood();
    return totals;
}

int Wallet::get(Currency currency) const {
    return totals()[infoOf(currency).key].toInt();
}

void Wallet::add(Currency currency, int amount) {
    require(amount >= 0);
    // Added in 64 bits and then capped, so a large gain cannot overflow. Food stops at this limit
    // too, not at its growth cap.
    totals()[infoOf(currency).key] = std::min(std::int64_t{get(currency)} + amount, LargestTotal);
}

void Wallet::spend(Currency currency, int amount) {
    require(amount >= 0);
    // get() credits grown food before the comparison. If the store was full, this also starts the
    // next interval at the moment of spending.
    require(get(currency) >= amount, infoOf(currency).shortage);
    totals()[infoOf(currency).key] -= amount;
}

Json Wallet::attr() const {
    Json attr;
    for (const CurrencyInfo& info : currencies())
        if (info.currency != Currency::Research)
            attr[info.key] = get(info.currency);
    return attr;
}

Json Wallet::foodNature() const {
    const std::int64_t now = role.world().now();
    // totals() has just moved the start, so 80 seconds into an interval of 360 leave 280. A full
    // store shows the whole interval.
    const std::int64_t nextFood = totals()["food_since"].toInt64() + secondsPerFood();
    return {{"beilingmuyu", now}, {"food", get(Currency::Food)}, {"next_timer", nextFood - now}};
}

int Wallet::vipLevel() const {
    return vipLevelOf(get(Currency::Honor));
}

} // namespace server
