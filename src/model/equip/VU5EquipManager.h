#pragma once

#include "app/ids/EquipIds.h"
#include "model/equip/VU5Armory.h"

#include <array>
#include <bitset>

/// What a unit's worn equipment adds up to in battle: the sum of each property and the set of special effects.
class VU5EquipManager {
public:
    /// Puts on as many of the items as the unit has slots for, and sums them up.
    void setEquips(const ItemRecords& items, int unitType, int giftLevel);
    /// Change one slot; the sums follow with the next setValue.
    void replaceEquip(int slot, VU5ItemStruct* equip) { worn.setCurrentEquip(slot, equip); }
    void replaceEquipEmpty(int slot) { worn.setCurrentUnequip(slot); }
    const ItemRecords& getEquips() const { return worn.getCurrentEquips(); }

    /// Sums the properties anew and adds the effects of what is worn.
    void setValue();
    int getValue(int propertyId) const;
    bool hasEffect(int effectId) const;
    void setEffect(int effectId);
    void cleanEffects() { effects.reset(); }

    bool isEquipOn(int itemId) const;
    bool isEquipOnGrid(int itemId, int slot) const;
    /// The level itself when a piece of that level is worn, else -1.
    int getEquipLevel(int level) const;

private:
    VU5Armory worn;
    std::array<int, property::Count> sums{};
    std::bitset<equipEffect::Count> effects;
};
