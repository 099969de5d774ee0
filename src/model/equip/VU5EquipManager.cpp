/*
 * Turns a unit's worn items into one array of property sums and one set of effect bits, which
 * getValue and hasEffect then read. setEquips fills the slots and ends in setValue; after a change
 * to a single slot the caller has to run setValue itself. Each run rebuilds the sums from zero but
 * adds to the effects, so a caller that takes a piece off clears them with cleanEffects first.
 */
#include "model/equip/VU5EquipManager.h"

#include "app/VU5Global.h"
#include "model/equip/VU5EquipModel.h"
#include "model/roster/VU5TowerInfo.h"
#include "tables/data/Lookup.h"

void VU5EquipManager::setEquips(const ItemRecords& items, int unitType, int giftLevel) {
    const int usableSlots = VU5TowerInfo::getEquipGridNumber(unitType, giftLevel);
    // Items past the usable slots are replaced by null: with three slots and five items, slots 3
    // and 4 end up empty.
    for (int slot = 0; slot < std::ssize(items); ++slot)
        worn.setCurrentEquip(slot, slot < usableSlots ? items[slot].get() : nullptr);
    setValue();
}

void VU5EquipManager::setValue() {
    sums = {};
    for (const auto& equip : getEquips()) {
        const VU5EquipModel* model = global().getEquipMod(equip->resID);
        if (!model)
            continue;
        for (int id = 0; id < property::Count; ++id)
            sums[id] += model->getProperValue(id);
        // Rolled properties with an unknown id or without a positive value are left out.
        for (const AddedProperty& added : parseAddition(equip->addition))
            if (int* sum = rowAt(sums, added.property); sum && added.value > 0)
                *sum += added.value;
        effects |= model->effects;
        setEffect(equip->getEffect());
    }
}

int VU5EquipManager::getValue(int propertyId) const {
    const int* sum = rowAt(sums, propertyId);
    return sum ? *sum : 0;
}

bool VU5EquipManager::hasEffect(int effectId) const {
    return isBetween(effectId, 0, equipEffect::Count - 1) && effects[effectId];
}

void VU5EquipManager::setEffect(int effectId) {
    // bitset::set throws on an index out of range, so ids such as None are dropped here.
    if (isBetween(effectId, 0, equipEffect::Count - 1))
        effects.set(effectId);
}

bool VU5EquipManager::isEquipOn(int itemId) const {
    return itemId != item::None && worn.isEquipOn(itemId);
}

bool VU5EquipManager::isEquipOnGrid(int itemId, int slot) const {
    const VU5ItemStruct* equip = worn.getCurrentEquip(slot);
    return equip && equip->resID == itemId;
}

int VU5EquipManager::getEquipLevel(int level) const {
    for (const auto& equip : getEquips())
        if (const VU5EquipModel* model = global().getEquipMod(equip->resID); model && model->level == level)
            return level;
    return -1;
}
