/*
 * Keeps the pieces a unit owns apart from those its slots wear. A slot never holds null: it starts
 * with an empty record, and unequipping puts a new one there, so the functions that count and
 * search the slots read them without a check.
 */
#include "model/equip/VU5Armory.h"

#include "tables/data/Lookup.h"

ItemRecords VU5Armory::emptySlots() {
    ItemRecords records;
    for (int slot = 0; slot < SlotCount; ++slot)
        records.push_back(make<VU5ItemStruct>());
    return records;
}

void VU5Armory::addEquip(VU5ItemStruct* equip) {
    if (equip)
        equips.emplace_back(equip);
}

// Compares serials, so another record object with the same serial is removed as well. Null or an
// unknown serial removes nothing.
void VU5Armory::removeEquip(const VU5ItemStruct* equip) {
    const auto found =
        std::ranges::find_if(equips, [equip](const auto& own) { return equip && own->snId == equip->snId; });
    if (found != equips.end())
        equips.erase(found);
}

VU5ItemStruct* VU5Armory::getCurrentEquip(int slot) const {
    return rowAt(slots, slot) ? slots[slot].get() : nullptr;
}

std::string VU5Armory::getCurrentEquipSnid(int slot) const {
    const VU5ItemStruct* equip = getCurrentEquip(slot);
    return equip ? equip->snId : "";
}

int VU5Armory::getCurrentEquipsNum() const {
    // A slot counts as worn when the item id of its record is 0 or more.
    return static_cast<int>(std::ranges::count_if(slots, [](const auto& equip) { return equip->resID >= 0; }));
}

void VU5Armory::setCurrentEquip(int slot, VU5ItemStruct* equip) {
    if (rowAt(slots, slot))
        slots[slot] = equip ? equip : make<VU5ItemStruct>();
}

void VU5Armory::setCurrentUnequip(int slot) {
    setCurrentEquip(slot, nullptr);
}

bool VU5Armory::isEquipOn(int itemId) const {
    return std::ranges::any_of(slots, [itemId](const auto& equip) { return equip->resID == itemId; });
}
