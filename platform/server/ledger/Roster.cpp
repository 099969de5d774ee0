/*
 * Manages a role's units and dragons, whose records are made at level 0 on first access and count
 * as owned or hatched from level 1. Equipment is not stored with the unit: wear() writes the
 * wearer and slot into the bag's records, and describe() gathers them again. Unlocking also notes
 * the unit in news, from which unlocked() builds the reply.
 */
#include "server/ledger/Roster.h"

#include "app/ids/ItemIds.h"
#include "app/ids/UnitIds.h"
#include "server/Params.h"
#include "server/Refusal.h"
#include "server/ledger/Bag.h"

namespace server {
namespace {

constexpr char NothingWorn[] = "-1";
constexpr int WhiteDragon = 0;

// The piece must be the bag's own record, not a copy. -1 for both numbers means unworn.
void setWearer(Json& piece, int unitType, int slot) {
    piece["hero_id"] = unitType;
    piece["equip_index"] = slot;
}

std::vector<Json> wornBy(const Bag& bag, int unitType) {
    std::vector<Json> pieces;
    // The array is named in the loop's head so that it outlives the walk over its elements.
    for (const Json records = bag.all(); const Json& record : records.elements())
        if (record["hero_id"].toInt(-1) == unitType)
            pieces.push_back(record);
    return pieces;
}

} // namespace

bool Roster::owns(int unitType) const {
    // A record alone proves nothing, since a skin can wait in one at level 0. Reading through
    // const makes no record.
    return std::as_const(role.record("units"))[unitType]["lev"].toInt() > 0;
}

Json& Roster::slotOf(int unitType) const {
    require(isBetween(unitType, 0, ::unit::TowerCount - 1));
    Json& stored = role.record("units")[unitType];
    if (stored.isNull())
        stored = {{"hero_id", unitType},     {"lev", 0},   {"grade", 0},  {"grade_exp", 0},
                  {"skill", Json::object()}, {"skin", ""}, {"nowskin", 0}};
    return stored;
}

Json& Roster::unit(int unitType) const {
    // Tested before slotOf(), which would otherwise make a record for a unit that is then refused.
    require(owns(unitType), error::HeroNotOwned);
    return slotOf(unitType);
}

void Roster::unlock(int unitType, int level) {
    require(level > 0);
    Json& stored = slotOf(unitType);
    // Noted before the test for ownership, so the reply lists the unit even when it was owned
    // already.
    news[unitType] = Json::object();
    if (owns(unitType))
        return;
    stored["lev"] = level;
    stored["skill"] = innateSkills(unitType);
    // hatch() refuses a dragon that is already hatched, which would refuse the whole unlock; hence
    // the test of its level.
    if (unitType == ::unit::DragonKnight && dragon(WhiteDragon)["lev"].toInt() == 0)
        news[unitType]["whitedragon"] = hatch(WhiteDragon);
}

Json Roster::innateSkills(int unitType) {
    const bool skilled = isBetween(unitType, ::unit::HeavySwordman, ::unit::Bard) || unitType >= ::unit::FirstHero;
    return skilled ? Json{{"1", 1}, {"100", 1}} : Json::object();
}

void Roster::unlockList(std::string_view entries) {
    for (const std::string& entry : split(entries, ',')) {
        if (entry.empty())
            continue;
        const std::vector<int> numbers = toIntegers(entry, ':');
        // Both numbers are needed: "7:1,12:3" unlocks unit 7 at level 1 and unit 12 at level 3.
        require(numbers.size() == 2);
        unlock(numbers[0], numbers[1]);
    }
}

Json Roster::addSkin(int unitType, int position) {
    Json& skins = slotOf(unitType)["skin"];
    // Compared as numbers, so 3 is not mistaken for part of "13". Adding 4 to "1,3" gives "1,3,4";
    // adding 3 changes nothing.
    if (std::ranges::count(toIntegers(skins.text(), ','), position) == 0)
        skins = skins.text() + (skins.text().empty() ? "" : ",") + std::to_string(position);
    return {{"hero_id", unitType}, {"skin_id", skins}};
}

void Roster::wear(int unitType, const std::vector<std::string>& serials) {
    require(owns(unitType), error::HeroNotOwned);
    require(serials.size() <= SlotCount);
    // The old pieces come off first. In the other order, a piece that stays on would be put on and
    // then cleared.
    for (const Json& piece : wornBy(bag, unitType))
        setWearer(bag.record(piece["sn_id"].text()), -1, -1);
    // The place in the list is the slot. Writing the new wearer also takes the piece from any
    // other unit, since a record names just one.
    for (int slot = 0; slot < std::ssize(serials); ++slot)
        if (!serials[slot].empty() && serials[slot] != NothingWorn)
            setWearer(bag.record(serials[slot]), unitType, slot);
}

Json Roster::describe(int unitType) const {
    const std::vector<Json> pieces = wornBy(bag, unitType);
    // Slots without a piece keep "-1".
    std::vector<Json> serials(SlotCount, NothingWorn);
    for (const Json& piece : pieces)
        serials.at(piece["equip_index"].toInt()) = piece["sn_id"];

    // Works on a copy, so the equipment lists and the news reach the reply but not the stored
    // unit.
    Json description = slotOf(unitType);
    description["equip"] = Json::array(pieces);
    description["equipnow"] = Json::array(serials);
    return description.merge(news[unitType]);
}

Json Roster::all() const {
    Json list = Json::array();
    for (auto& [type, stored] : role.record("units").members())
        list.push(describe(toInteger(type)));
    return list;
}

Json Roster::unlocked() const {
    Json list = Json::array();
    // Units are described only now, so the reply shows changes made after the unlock.
    for (const auto& [type, extra] : news.members())
        list.push(describe(toInteger(type)));
    return list;
}

Json& Roster::dragon(int index) const {
    require(isBetween(index, 0, DragonCount - 1));
    Json& stored = role.record("dragons")[index];
    if (stored.isNull())
        stored = {{"dragon_id", index}, {"lev", 0},       {"grade", 0}, {"total_exp", 0},
                  {"feed_exp", 0},      {"mater_exp", 0}, {"mood", 0},  {"feeding", Json::array()}};
    // exchange() sets today's mark and returns the earlier one, so the first access of a day
    // resets both counters and later ones keep them. Even reading a dragon can thus change the
    // role's data.
    if (!std::exchange(role.today("dragonsWoken")[index], true).toBool())
        stored.merge({{"feed_exp", 0}, {"mater_exp", 0}}); // the caps of feeding are a day's
    return stored;
}

Json& Roster::hatch(int index) {
    require(dragon(index)["lev"].toInt() == 0, error::HeroAlreadyOwned);
    dragon(index)["lev"] = 1;
    // The contract's id is counted from WhiteContract by the dragon's index, so both must keep the
    // same order. The amount is the default of 1.
    bag.add({.id = item::WhiteContract + index});
    return dragon(index);
}

Json Roster::allDragons() const {
    Json list = Json::array();
    for (auto& [index, stored] : role.record("dragons").members())
        if (stored["lev"].toInt() > 0)
            list.push(dragon(toInteger(index)));
    return list;
}

} // namespace server
