// What a role holds when it starts and when the game loads, the red dots, and buying food and gold for diamonds.

#include "app/ids/ItemIds.h"
#include "app/ids/TechIds.h"
#include "app/ids/UnitIds.h"
#include "server/Features.h"
#include "server/ledger/Ledger.h"

namespace server {
namespace {

// Gives a new role its first stock and units, fills the game-load reply with what the role holds,
// and sells food and gold for diamonds. addHoldingActions ties it together: startHoldings and
// addHoldings run as hooks for a new role and for a load, the rest answer single requests.
// Purchase counts live in role.today, while the allowance is worked out afresh from the researched
// technologies on each call. So a technology finished between two purchases raises the limit at
// once, without touching the count.
constexpr int FeedingCapOfEggs = 3000;
constexpr int FeedingCapOfStuffs = 10000;
constexpr int MoodCap = 300;

/// Each is off unless its feature area raises it.
constexpr std::string_view redDots[] = {
    "shop",        "task2",   "mail",       "lott",         "sign",       "action",     "achieve",     "friend",
    "ffood",       "quest",   "festintime", "rotary_start", "cumu_start", "sign_start", "lmtintime",   "lmtact",
    "boss_appear", "newtime", "prompt",     "slot",         "isopen_pvp", "ldrawmind",  "cross_battle"};

void startHoldings(Role& role) {
    Ledger ledger{role};
    ledger.grant({{item::Gold, 1000}, {item::Diamond, 100}, {item::Food, 120}});
    for (const int unitType : {unit::Fighter, unit::Archer, unit::Mage, unit::LightBlade})
        ledger.roster.unlock(unitType);
}

// Every dot is first written as false, so that the reply names each of them. raiseRedDots must
// come afterwards, because the feature areas overwrite these values with their own.
Json remind(Role& role) {
    Json flags = {{"isopen_teampvp", true}, {"infinite_status", true}};
    for (const std::string_view name : redDots)
        flags[name] = false;
    role.world().setting.actions.raiseRedDots(role, flags);
    return flags;
}

// Each of the three technologies is worth one purchase a day, since a bool adds as 0 or 1. With
// two of them researched and one purchase made, 2 - 1 = 1 is left.
int foodPurchasesLeft(Role& role) {
    const Progress progress{role};
    const int allowed =
        progress.hasTech(tech::BuyStamina1) + progress.hasTech(tech::BuyStamina2) + progress.hasTech(tech::BuyStamina3);
    return std::max(allowed - role.today("food_purchases").toInt(), 0);
}

int goldPurchasesLeft(Role& role) {
    const int allowed = Progress{role}.hasTech(tech::GoldExchange) ? 3 : 1;
    return std::max(allowed - role.today("gold_purchases").toInt(), 0);
}

// The zeros come first as defaults, and the merge then lays the role's own technology values over
// them. Research points are held in the wallet, so they are copied in here for a client that looks
// for them under "tech".
Json techBlock(const Ledger& ledger) {
    Json block = {{"research_pay", 0}, {"research_nore", 0}, {"r_buy", 0},
                  {"r_stage", 0},      {"r_other", 0},       {"data", Json::object()}};
    block.merge(ledger.progress.tech());
    block["research"] = ledger.wallet.get(Currency::Research);
    return block;
}

void addHoldings(Role& role, Json& data) {
    const Ledger ledger{role};
    data.merge(ledger.wallet.attr());
    data.merge({{"foodnature", ledger.wallet.foodNature()},
                {"vipinfo", {{"foodbuy", foodPurchasesLeft(role)}}},
                {"tech", techBlock(ledger)},
                {"bag2", {{"kitbag", {{"max_set", ledger.bag.capacity()}}}, {"res", ledger.bag.all()}}},
                {"hero2", ledger.roster.all()},
                {"dragonInfo",
                 {{"feed_exp_max", FeedingCapOfEggs},
                  {"mater_exp_max", FeedingCapOfStuffs},
                  {"mood_exp", MoodCap},
                  {"alldragon", ledger.roster.allDragons()}}},
                {"card", ledger.progress.allCards()},
                {"stage", ledger.progress.allScores()},
                {"secret", ledger.progress.secrets()},
                {"remind", remind(role)}});
}

Json offerFood(Call& call) {
    Role& role = call.role();
    // Only the missing technology is refused here. A role that has used up today's purchases still
    // gets an answer, with "overplus" at 0, which buyFood needs for its reply after the last
    // purchase.
    require(Progress{role}.hasTech(tech::BuyStamina1), error::PurchaseLimit);
    const Wallet wallet{role};
    return {{"overplus", foodPurchasesLeft(role)},
            {"food", wallet.get(Currency::Food)},
            {"diamond", wallet.get(Currency::Diamond)}};
}

Json buyFood(Call& call) {
    Role& role = call.role();
    require(foodPurchasesLeft(role) > 0, error::PurchaseLimit);
    role.today("food_purchases") += 1;
    Wallet wallet{role};
    wallet.spend(Currency::Diamond, call.integer("diamond"));
    wallet.add(Currency::Food, call.integer("food"));
    // offerFood opens its own Wallet on the role and counts the purchases again. It must therefore
    // run last, after the count, the diamonds and the food have changed.
    return offerFood(call);
}

/// With "chk" it only tells how many purchases are left.
Json buyGold(Call& call) {
    Role& role = call.role();
    Wallet wallet{role};
    if (!call.flag("chk")) {
        require(goldPurchasesLeft(role) > 0, error::PurchaseLimit);
        role.today("gold_purchases") += 1;
        wallet.spend(Currency::Diamond, call.integer("re_diamond"));
        wallet.add(Currency::Gold, call.integer("gold"));
    }
    // Counted after the purchase: a role without GoldExchange that has just bought once reads 1 -
    // 1 = 0.
    return {{"overplus", goldPurchasesLeft(role)}, {"attr", wallet.attr()}};
}

} // namespace

void addHoldingActions(ActionTable& actions) {
    actions.onNewRole(startHoldings);
    actions.onGameLoad(addHoldings);
    actions.add(api::o_remind, [](Call& call) { return remind(call.role()); });
    actions.add(api::t_naturefood, [](Call& call) { return Wallet{call.role()}.foodNature(); });
    actions.add(api::t_buychk, offerFood);
    actions.add(api::t_buyfood, buyFood);
    actions.add(api::o_buygold, buyGold);
}

} // namespace server
