#pragma once

#include "model/item/VU5ItemStruct.h"

/// The equipment that belongs to one unit, and the five slots it wears. A free slot holds an empty record, and
/// records are told apart by their serial.
class VU5Armory {
public:
    static constexpr int SlotCount = 5;
    /// Five new empty records.
    static ItemRecords emptySlots();

    void addEquip(VU5ItemStruct* equip);
    /// Removes the first piece with the same serial.
    void removeEquip(const VU5ItemStruct* equip);
    /// Forgets all pieces; the slots stay as they are.
    void cleanEquip() { equips.clear(); }
    const ItemRecords& getEquips() const { return equips; }

    const ItemRecords& getCurrentEquips() const { return slots; }
    /// Null only for a slot that does not exist.
    VU5ItemStruct* getCurrentEquip(int slot) const;
    std::string getCurrentEquipSnid(int slot) const;
    int getCurrentEquipsNum() const;
    void setCurrentEquip(int slot, VU5ItemStruct* equip);
    void setCurrentUnequip(int slot);
    bool isEquipOn(int itemId) const;

private:
    ItemRecords equips;
    ItemRecords slots = emptySlots();
};
