// Unlocking and raising towers, heroes and dragons. The client names the prices.

#include "app/ids/ItemIds.h"
#include "server/Features.h"
#include "server/Refusal.h"
#include "server/ledger/Ledger.h"

namespace server {
namespace {

// Unlocks, raises and dresses units, and hatches, feeds and raises dragons. A handler opens a
// Ledger on the caller's role, changes the unit or dragon in place through a reference, and takes
// what the request names from wallet and bag. paidFrom reads the ledger's totals when it is
// called, so it belongs after the last charge. raiseSkill and clearSkills also share the
// "skillBooks" record: one counts the training books spent on a unit, the other hands them back
// and clears the count.
constexpr int HighestLevel = 11;
constexpr int UltraSkill = 100;

/// A reply with the new totals and what is left of the items that were spent.
Json paidFrom(const Ledger& ledger, Json data) {
    return data.merge({{"attr", ledger.wallet.attr()}, {"res", ledger.bag.taken()}});
}

Json unlockUnit(Call& call) {
    Ledger ledger{call.role()};
    const int type = call.integer("hero_id");
    // Asked before the charge, so a unit that is owned already costs nothing.
    require(!ledger.roster.owns(type), error::HeroAlreadyOwned);
    ledger.chargeNamed(call);
    ledger.roster.unlock(type);
    return paidFrom(ledger, ledger.roster.describe(type).merge({{"contract", ledger.bag.added()}}));
}

Json raiseLevel(Call& call) {
    Ledger ledger{call.role()};
    Json& unit = ledger.roster.unit(call.integer("hero_id"));
    // Tests the new level, not the old one: a unit at 10 passes with 11, while one at 11 would
    // reach 12 and is refused.
    require((unit["lev"] += 1).toInt() <= HighestLevel, error::MaxLevel);
    ledger.chargeNamed(call);
    return paidFrom(ledger, {{"hero_id", unit["hero_id"]}, {"lev", unit["lev"]}});
}

Json raiseGrades(Call& call) {
    Ledger ledger{call.role()};
    Json raised = Json::array();
    for (const std::string& entry : call.list("herograde")) {
        const std::vector<int> numbers = toIntegers(entry, ';'); // unit, grade, experience
        require(numbers.size() == 3);
        Json& unit = ledger.roster.unit(numbers[0]);
        // The request names the grade that the unit should reach, which must be exactly one above
        // the stored grade: from 2, only 3 passes. A unit listed twice in one batch therefore has
        // to climb one grade per entry.
        require(numbers[1] == (unit["grade"] += 1).toInt());
        unit["grade_exp"] = numbers[2];
        raised.push(unit);
    }
    // One charge covers the whole batch, so it stands outside the loop.
    ledger.chargeNamed(call);
    return paidFrom(ledger, {{"hero", raised}});
}

Json& booksSpentOn(Role& role, int type) {
    return role.record("skillBooks")[type];
}

Json raiseSkill(Call& call) {
    Ledger ledger{call.role()};
    const int type = call.integer("hero_id");
    Json& unit = ledger.roster.unit(type);
    // The books used are measured as the difference in the bag around the charge, not read from
    // the request: 12 before and 9 after add 3 to the unit's count. Both counts must therefore
    // enclose chargeNamed and nothing else that moves books.
    const int books = ledger.bag.count(item::TrainingBook);
    ledger.chargeNamed(call);
    booksSpentOn(call.role(), type) += books - ledger.bag.count(item::TrainingBook);
    unit["skill"][call.inRange("skill_id", 1, UltraSkill)] += 1;
    return paidFrom(ledger, {{"hero", unit}});
}

Json clearSkills(Call& call) {
    Ledger ledger{call.role()};
    const int type = call.integer("hero_id");
    Json& unit = ledger.roster.unit(type);
    // Compares the skills as serialized text. If they match the innate set there is nothing to
    // reset, and the role is refused before it pays.
    require(unit["skill"].dump() != Roster::innateSkills(type).dump(), error::NothingToReset);
    ledger.chargeNamed(call);
    unit["skill"] = Roster::innateSkills(type);
    // Reads the count and sets it to 0 in one step, so the same books come back only once. Without
    // that, a second reset after one more skill would return the old books again.
    if (const int books = std::exchange(booksSpentOn(call.role(), type), 0).toInt(); books > 0)
        ledger.bag.add({.id = item::TrainingBook, .amount = books});
    return {{"hero", unit}, {"attr", ledger.wallet.attr()}, {"res", ledger.bag.added()}};
}

Json wearEquipment(Call& call) {
    Ledger ledger{call.role()};
    const int type = call.integer("hero_id");
    ledger.roster.wear(type, split(call.text("snids"), ','));
    return ledger.roster.describe(type);
}

Json wearSkin(Call& call) {
    const Ledger ledger{call.role()};
    Json& unit = ledger.roster.unit(call.integer("hero_id"));
    const int place = call.amount("skin_id");
    // 0 stands for no chosen skin and needs no ownership. Any other place must appear in the
    // unit's comma-separated "skin" list.
    require(place == 0 || std::ranges::count(toIntegers(unit["skin"].text(), ','), place) > 0, error::SkinNotOwned);
    unit["nowskin"] = place;
    return {{"hero_id", unit["hero_id"]}, {"skin_id", place}};
}

// Dragons: the client reckons their grade, experience and mood.

Json& hatchedDragon(const Ledger& ledger, const Call& call) {
    Json& dragon = ledger.roster.dragon(call.integer("dragon_id"));
    // Level 0 means not hatched yet. Feeding and raising both come through here, so neither can
    // work on such a dragon.
    require(dragon["lev"].toInt() > 0, error::DragonLocked);
    return dragon;
}

// Keeps one entry per item id and adds to it: two of an item and later three more leave a single
// entry with amount 5. An item that was not eaten before gets a new entry first.
void noteEaten(Json& feedings, int itemId, int count) {
    auto& entries = feedings.elements();
    const auto known =
        std::ranges::find_if(entries, [&](const Json& entry) { return entry["res_id"].toInt() == itemId; });
    (known != entries.end() ? *known : feedings.push({{"res_id", itemId}}))["amount"] += count;
}

Json feedDragon(Call& call) {
    Ledger ledger{call.role()};
    Json& dragon = hatchedDragon(ledger, call);
    const std::vector<std::string> food = split(call.text("ress"), ':'); // serial, count
    require(food.size() == 2 && toInteger(food[1]) > 0);
    // The request names a bag serial, but the feedings are kept by item id. The id is read from
    // the bag's record, so this has to happen before take spends from that record.
    noteEaten(dragon["feeding"], ledger.bag.record(food[0])["res_id"].toInt(), toInteger(food[1]));
    ledger.bag.take(food[0], toInteger(food[1]));
    // Grade, total experience and mood arrive as new values and replace the old ones. "feed_exp"
    // and "mater_exp" below arrive as gains and are added.
    dragon["grade"] = call.amount("grade");
    dragon["total_exp"] = call.amount("total_exp");
    dragon["mood"] = call.integer("mood");
    dragon["feed_exp"] += call.amount("feed_exp");
    dragon["mater_exp"] += call.amount("mater_exp");
    return paidFrom(ledger, {{"info", dragon}});
}

Json hatchDragon(Call& call) {
    Ledger ledger{call.role()};
    ledger.bag.takeList(call.text("ress"));
    const Json dragon = ledger.roster.hatch(call.integer("dragon_id"));
    return paidFrom(ledger, {{"info", dragon}, {"contract", ledger.bag.added()}});
}

Json raiseDragon(Call& call) {
    Ledger ledger{call.role()};
    Json& dragon = hatchedDragon(ledger, call);
    // As with unit grades, the request names the level to be reached, which must be one above the
    // stored one. A repeat of the same request no longer matches and is refused before it is
    // charged.
    require(call.integer("lev") == (dragon["lev"] += 1).toInt());
    dragon["total_exp"] = call.amount("total_exp");
    ledger.wallet.spend(Currency::Gold, call.amount("gold"));
    ledger.bag.takeList(call.text("ress"));
    return paidFrom(ledger, {{"dragoninfo", dragon}});
}

} // namespace

void addRosterActions(ActionTable& actions) {
    actions.add(api::y_add, unlockUnit);
    actions.add(api::y_uplev, raiseLevel);
    actions.add(api::y_batchsetgrade, raiseGrades);
    actions.add(api::y_upskill, raiseSkill);
    actions.add(api::y_clearskill, clearSkills);
    actions.add(api::y_setnowequipall, wearEquipment);
    actions.add(api::y_updateskin, wearSkin);
    actions.add(api::g_feedingdragon, feedDragon);
    actions.add(api::g_unlockdragon, hatchDragon);
    actions.add(api::g_uplev, raiseDragon);
}

} // namespace server
