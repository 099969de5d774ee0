// Weighted draws.

#include "model/loot/VU5LootData.h"

#include "app/ids/UnitIds.h"
#include "model/item/VU5ItemInfo.h"
#include "tables/data/Lookup.h"
#include "util/VU5Dice.h"

namespace {

constexpr IdValue freeUnits[] = {{7, unit::Knight},  {8, unit::Bishop},   {14, unit::Minister}, {16, unit::Necromancer},
                                 {19, unit::Ranger}, {20, unit::Stalker}, {21, unit::Conjurer}, {26, unit::GundamBow}};

// A negative id marks a unit given as soul stones, with the stone count as its amount. Below one
// stone per unit, the unit stays whole.
ItemAmount asLootEntry(int id, int stonesPerUnit) {
    if (VU5ItemInfo::isTowerSource(id) && stonesPerUnit >= 1)
        return {-id, stonesPerUnit};
    return {id, id == item::DreamBottle ? VU5Dice::below(4) + 1 : 1};
}

} // namespace

int VU5LootData::processLoot(const ItemAmounts& table) {
    int totalWeight = 0;
    for (const ItemAmount& entry : table)
        totalWeight += entry.amount;

    int roll = VU5Dice::below(totalWeight);
    // Each weight takes its share off the roll. With weights 50 and 50, a roll of 70 passes the
    // first entry, becomes 20 and picks the second.
    for (const auto& [id, weight] : table) {
        if (roll < weight)
            return id;
        roll -= weight;
    }
    return item::None;
}

ItemAmounts VU5LootData::getFinalLoot(const ItemAmounts& table, int draws) {
    ItemAmounts drawn;
    for (int i = 0; i < draws; ++i) {
        const int id = processLoot(table);
        // A failed draw is never stored, so None finds no earlier entry and is dropped by the next
        // check.
        if (ItemAmount* earlier = findRow(drawn, &ItemAmount::id, id))
            ++earlier->amount;
        else if (id != item::None)
            drawn.push_back({id, 1});
    }
    return drawn;
}

// Ignores the amounts passed in, be they counts or weights, and does not merge with entries
// already in the result.
void VU5LootData::processAddLoot(ItemAmounts& result, const ItemAmounts& drawn) {
    for (const ItemAmount& entry : drawn)
        result.push_back({entry.id, 1});
}

// Entries are id:amount, joined by commas; no ids give an empty text.
std::string VU5LootData::transformToString(const std::vector<int>& ids, int stonesPerUnit) {
    std::string text;
    for (int id : ids) {
        const ItemAmount entry = asLootEntry(id, stonesPerUnit);
        text += fmt::format("{}{}:{}", text.empty() ? "" : ",", entry.id, entry.amount);
    }
    return text;
}

int VU5LootData::getItemNumber(const ItemAmounts& list, int id) {
    const ItemAmount* entry = findRow(list, &ItemAmount::id, id);
    return entry ? entry->amount : 0;
}

int VU5LootData::canUseForFree(int index) {
    return valueFor(freeUnits, index, unit::None);
}
