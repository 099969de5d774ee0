// The card dungeon: one run at a time, whose record is the client's business, and one prize a day.

#include "net/wire/Actions.h"
#include "net/wire/Errors.h"
#include "server/Features.h"
#include "server/Refusal.h"
#include "server/battle/Standings.h"
#include "server/ledger/Ledger.h"
#include "tables/data/CardRecords.h"

namespace server {
namespace {

// The nian beast keeps away from the runs of this server.
constexpr int NoNianWave = 0, UsualNianLoot = -1;

// The fields that make up a saved run. keepRun stores these as text and drops whatever else the
// client sends; beginRun reads "add_gold", "add_diamond", "add_lost_page" and "add_ress" back for
// its payout.
constexpr std::string_view recordKeys[] = {
    "difficult",    "hero",       "attribute",   "leader_hero_id", "melee_attack",    "card_id",
    "monster_type", "point_hp",   "coin",        "lucky",          "stop_wave",       "random_ress",
    "add_ress",     "add_gold",   "add_diamond", "add_lost_page",  "is_end",          "eventsValid",
    "eventsUsed",   "our_battle", "enemy_lines", "tree_seat",      "card_use_number", "heroinfo",
    "cardinfo2",    "start_day",  "cardinfo1"};

Json& savedRun(Role& role) {
    return role.record("dungeon run");
}

Json& prizeTaken(Role& role) {
    return role.today("dungeon prize");
}

Json information(Call& call) {
    return {{"complete", !savedRun(call.role()).empty()},
            {"isprize", prizeTaken(call.role()).toBool()},
            {"open_card", true},
            {"start_day", call.world.day()},
            {"nian", NoNianWave},
            {"nianloot", UsualNianLoot},
            {"difficult", 0}};
}

/// A run that is still on record is paid out as far as it came.
Json beginRun(Call& call) {
    // A copy, because endDungeonRun empties the record before the payout reads it.
    const Json run = savedRun(call.role());
    Ledger ledger{call.role()};
    // The order of the two tests matters: with no run on record endDungeonRun is not called, so
    // the prize of the day stays available. If the prize is already gone, the old run is still
    // forgotten but pays nothing.
    if (!run.empty() && endDungeonRun(call.role())) {
        ledger.wallet.add(Currency::Gold, run["add_gold"].toInt());
        ledger.wallet.add(Currency::Diamond, run["add_diamond"].toInt());
        ledger.wallet.add(Currency::Page, run["add_lost_page"].toInt());
        for (const std::string& entry : split(run["add_ress"].text(), '|')) {
            // The first and last characters are brackets of whatever kind and are cut off.
            // "[12,3]|[7,1]" thus grants 3 of item 12 and 1 of item 7. An entry that is too short,
            // is not a pair or has no positive amount is skipped.
            const std::vector<int> item = toIntegers(entry.size() > 2 ? entry.substr(1, entry.size() - 2) : "", ',');
            if (item.size() == 2 && item[1] > 0)
                ledger.grant({{item[0], item[1]}});
        }
    }
    return ledger.grants();
}

Json keepRun(Call& call) {
    // Starts from an empty object, so a field that the call lacks becomes "" and does not linger
    // from the previous save.
    Json& run = savedRun(call.role()) = Json::object();
    for (const std::string_view key : recordKeys)
        run[key] = call.text(key, "");
    return Json::object();
}

Json fetchRun(Call& call) {
    require(!savedRun(call.role()).empty(), error::None);
    return savedRun(call.role());
}

/// A card goes up one level, as far as it can, for the price of its quality.
Json raiseCard(Call& call) {
    const std::span<const CardDefinition> cards = cardRecords();
    const int card = call.inRange("card_id", 0, static_cast<int>(cards.size()) - 1);
    const int quality = cards[card].cardQuality;
    Ledger ledger{call.role()};
    const int level = ledger.progress.cardLevel(card) + 1;
    require(level <= cards[card].maxLevel, error::MaxLevel);
    // The client names the price, and it must equal the one worked out from the card's quality
    // before chargeNamed gets the same call.
    require(call.amount("re_gold") == cardUpgradeGold(quality) &&
                call.amount("re_lost_page") == cardUpgradePages(quality),
            error::BadRequest);
    ledger.chargeNamed(call);
    ledger.progress.setCardLevel(card, level);
    return {{"attr", ledger.wallet.attr()}, {"card", {{"card_id", card}, {"level", level}}}};
}

} // namespace

// Used by both beginRun and dungeonResult, which therefore share one prize a day. The exchange
// marks it as taken and returns the earlier mark, so the first call of a day yields true and later
// ones false.
bool endDungeonRun(Role& role) {
    savedRun(role) = Json::object();
    return !std::exchange(prizeTaken(role), true).toBool();
}

void addDungeonActions(ActionTable& actions) {
    actions.add(api::k_getdungeoninfo, information);
    actions.add(api::k_sendprizerecord, beginRun);
    actions.add(api::k_keeprecord, keepRun);
    actions.add(api::k_getrecord, fetchRun);
    actions.add(api::k_upcardskill, raiseCard);
}

} // namespace server
