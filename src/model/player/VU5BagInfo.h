#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

class VU5ItemStruct;

/// The player's bag: one record for each piece of equipment and for each stack of anything else, in the order of their
/// item ids. The lists that it hands out hold the bag's own records.
class VU5BagInfo : public engine::Ref {
public:
    using Items = std::vector<engine::Strong<VU5ItemStruct>>;

    Items items;
    /// Slots. Soul stones, pieces and worn equipment take none.
    int capacity = 0;
    /// The bag panel's choices, which outlive it.
    int bagTab = 0;
    std::string sellSettings = "0,0,0,0";
    std::string resolveSettings = "0,0,0,0";
    /// The chance in percent that resolving equipment yields double.
    float resolveDoubleChance = 2;

    /// How much of a currency the player has.
    int getResourceNum(int id) const;
    /// How much of a currency or of a stack.
    int getGoodsItemNum(int id) const;
    int getEquipItemNumber(const std::string& serial) const;
    /// Equipment by its serial, a stack by its id; 0 for a currency.
    int getItemNum(int id, const std::string& serial) const;

    VU5ItemStruct* getGoodsItemStruct(int id) const;
    VU5ItemStruct* getEquipItemStruct(const std::string& serial) const;
    VU5ItemStruct* getItemStruct(int id, const std::string& serial) const;

    /// The records of the kinds that take a slot.
    Items getItemList() const;
    /// Soul stones and pieces.
    Items getStoneItemList() const;
    /// The records that take a slot now, being unworn.
    Items getNoUseItemList() const;
    /// Free slots; negative when the bag is over-full.
    int getBagSurplus() const;

    /// Sets a stack to the amount, or adds a piece of equipment. The amount 0 removes the record.
    void addItem(int id, const std::string& serial, int amount, const std::string& addition = {}, int quality = -1,
                 int heroId = -1, int equipIndex = -1, int effect = -1, bool lock = false);
    /// Sets a stack to what remains of it; a piece of equipment goes.
    void reduceItem(int id, const std::string& serial, int remaining);
    /// Takes over what the smithy made of a piece of equipment.
    void updateEquipItemAddition(int id, const std::string& serial, int amount, const std::string& addition,
                                 int quality, int heroId, int equipIndex);
    /// Inserts a record behind those of the same or a lower id.
    void orderAddItem(VU5ItemStruct* record);

private:
    void remove(const VU5ItemStruct* record);
};
