/*
 * Keeps a role's items as JSON records under their serials, and parses the item text that requests
 * carry. Adding raises a stack or makes new records; taking lowers an amount and erases a record
 * that reaches zero. Both leave notes by serial, from which added() and taken() build the reply,
 * so those two belong after the request's last change. Room is computed from the VIP level, the
 * technology, the bought slots and the records, but adding does not look at it.
 */
#include "server/ledger/Bag.h"

#include "app/ids/IdTests.h"
#include "app/ids/ItemIds.h"
#include "app/ids/TechIds.h"
#include "server/Params.h"
#include "server/Refusal.h"
#include "server/ledger/Progress.h"
#include "server/ledger/Wallet.h"

namespace server {
namespace {

constexpr int BaseCapacity = 60;
constexpr int SlotsPerVipLevel = 10;
// Totals, not extra slots: capacity() takes the largest one that applies.
constexpr std::pair<int, int> researchedCapacities[] = {
    {tech::BagSize1, 120}, {tech::BagSize2, 200}, {tech::BagSize3, 350}};

constexpr int LastItemId = 199'999;
constexpr std::int64_t LargestStack = 2'000'000'000;
constexpr int MostPiecesAtOnce = 100;
constexpr std::size_t LongestAddition = 256;

bool isEquipment(int itemId) {
    return itemId < item::SoulStoneBase;
}

bool isWorn(const Json& record) {
    // Unit type 0 is a real wearer, so only a negative number means unworn.
    return record["hero_id"].toInt(-1) >= 0;
}

/// Soul stones, pieces and worn equipment are kept apart from the slots.
bool takesSlot(const Json& record) {
    const int id = record["res_id"].toInt();
    const bool keptApart = isBetween(id, item::SoulStoneBase, item::SoulDiamond) || id >= item::PieceBase ||
                           isOneOf(id, item::SoulDiamondShard, item::BlazingSoul) ||
                           isBetween(id, item::ArtisanKey, item::SoulStonePouch);
    return !keptApart && !isWorn(record);
}

/// An enchantment in an addition starts with "m,", so not every comma ends a record.
std::vector<std::string> splitRecords(std::string_view text) {
    std::vector<std::string> records;
    for (const std::string& piece : split(text, ',')) {
        // A piece ending in 'm' was cut inside an enchantment and gets its comma back:
        // "5;0;1;1;m,3;2" splits into "5;0;1;1;m" and "3;2", which become one record again. Other
        // empty pieces, as after a trailing comma, are dropped.
        if (!records.empty() && records.back().ends_with('m'))
            records.back() += ',' + piece;
        else if (!piece.empty())
            records.push_back(piece);
    }
    return records;
}

} // namespace

std::vector<ItemRecord> parseItemRecords(std::string_view text) {
    std::vector<ItemRecord> items;
    for (const std::string& record : splitRecords(text)) {
        const std::vector<std::string> fields = split(record, ';');
        require(fields.size() == 5 || fields.size() == 6);
        items.push_back({.id = toInteger(fields[0]),
                         .amount = toInteger(fields[2]),
                         .addition = fields[4],
                         .quality = fields.size() == 6 ? toInteger(fields[5]) : 0});
    }
    return items;
}

Json& Bag::items() const {
    return role.record("bag")["items"];
}

// Gives the first record of that id, or null. Equipment has a record for each piece, so this suits
// only items that stack.
Json* Bag::findStack(int itemId) const {
    for (auto& [serial, record] : items().members())
        if (record["res_id"].toInt() == itemId)
            return &record;
    return nullptr;
}

Json& Bag::makeRecord(const ItemRecord& item) {
    // The counter only rises, so the serial of an erased record is not given out again.
    const std::string serial = (role.record("bag")["last_serial"] += 1).text();
    return items()[serial] = {{"res_id", item.id},         {"sn_id", serial},         {"amount", 0},
                              {"addition", item.addition}, {"quality", item.quality}, {"hero_id", -1},
                              {"equip_index", -1},         {"special_effects", -1},   {"equiplock", false}};
}

Json& Bag::add(const ItemRecord& item) {
    require(isBetween(item.id, 0, LastItemId) && item.amount > 0 && item.addition.size() <= LongestAddition);
    // Sums in 64 bits before capping: 1'999'999'990 + 50 is stored as 2'000'000'000, and the
    // excess is lost.
    const auto book = [this](Json& record, int amount) -> Json& {
        record["amount"] = std::min(record["amount"].toInt64() + amount, LargestStack);
        additions[record["sn_id"].text()] = true;
        return record;
    };
    if (!isEquipment(item.id)) {
        // An existing stack keeps its own addition and quality; those of the new item count only
        // when a record is made.
        Json* stack = findStack(item.id);
        return book(stack ? *stack : makeRecord(item), item.amount);
    }
    require(item.amount <= MostPiecesAtOnce);
    // Makes all pieces but the last, which is returned: an amount of 3 loops twice.
    for (int piece = 1; piece < item.amount; ++piece)
        book(makeRecord(item), 1);
    return book(makeRecord(item), 1);
}

void Bag::take(std::string_view serial, int count) {
    require(count >= 0);
    Json& held = record(serial);
    // These checks come before the return for 0, so even a count of 0 needs a serial that exists
    // and is neither worn nor locked.
    require(held["amount"].toInt() >= count, error::NotEnoughItems);
    require(!isWorn(held), error::EquipmentWorn);
    require(!held["equiplock"].toBool(), error::EquipmentLocked);
    if (count == 0)
        return;

    const std::string key{serial};
    held["amount"] -= count;
    // Noted before the record is erased, so that taken() can still list a used-up record with
    // amount 0.
    removals[key] = held;
    if (held["amount"].toInt() == 0)
        items().erase(key);
}

void Bag::takeList(std::string_view entries) {
    // Entries are taken in turn, so a serial named twice is checked the second time against what
    // the first left.
    for (const std::string& entry : split(entries, ',')) {
        if (entry.empty())
            continue;
        const std::vector<std::string> fields = split(entry, ':');
        require(fields.size() == 2);
        take(fields[0], toInteger(fields[1]));
    }
}

void Bag::takeStack(int itemId, int count) {
    // Returns before the search, so a price of 0 passes even when the role has no such item.
    if (count == 0)
        return;
    const Json* stack = findStack(itemId);
    require(stack != nullptr, error::NotEnoughItems);
    take((*stack)["sn_id"].text(), count);
}

Json& Bag::record(std::string_view serial) const {
    require(items().has(serial), error::NoSuchItem);
    return items()[serial];
}

int Bag::count(int itemId) const {
    int total = 0;
    // Equipment counts one per record, worn pieces included.
    for (auto& [serial, record] : items().members())
        if (record["res_id"].toInt() == itemId)
            total += record["amount"].toInt();
    return total;
}

Json Bag::all() const {
    return items().values();
}

int Bag::capacity() const {
    // At VIP level 3 the base is 60 + 30 = 90, which BagSize1 lifts to 120; at level 7 it is 130
    // and stays so. Bought slots are added after this choice, so they count in full either way.
    int slots = BaseCapacity + SlotsPerVipLevel * Wallet{role}.vipLevel();
    for (const auto& [technology, researched] : researchedCapacities)
        if (Progress{role}.hasTech(technology))
            slots = std::max(slots, researched);
    return slots + role.record("bag")["bought_slots"].toInt();
}

void Bag::extend(int slots) {
    role.record("bag")["bought_slots"] += slots;
}

int Bag::freeSlots() const {
    const auto records = items().members();
    // A stack fills one slot whatever its amount. The result can be negative, since add() does not
    // stop at the capacity.
    return capacity() - std::ranges::count_if(records, [](const auto& member) { return takesSlot(member.second); });
}

Json Bag::added() const {
    Json list = Json::array();
    // A record that was added to and then used up is skipped here; taken() lists it.
    for (const auto& [serial, mark] : additions.members())
        if (items().has(serial))
            list.push(items()[serial]);
    return list;
}

Json Bag::taken() const {
    Json remaining = removals;
    // The stored record replaces the note where it still exists: taking 3 of 10 and then adding 5
    // notes 7 but replies 12.
    for (auto& [serial, record] : remaining.members())
        if (items().has(serial))
            record = items()[serial];
    return remaining.values();
}

} // namespace server
