#pragma once

#include "app/Engine.h"
#include "app/ids/ItemIds.h"

/// One thing the player holds: a piece of equipment with its rolled properties, or a stack of any other item.
/// The bag, the armories and the screens share these records. A new record stands for an empty slot.
class VU5ItemStruct : public Ref {
public:
    int getResID() const { return resID; }
    void setResID(int itemId) { resID = itemId; }
    bool isEmpty() const { return resID == item::None; }
    int getAmount() const { return amount; }
    void setAmount(int newAmount) { amount = newAmount; }
    int getQuality() const { return quality; }
    void setQuality(int newQuality) { quality = newQuality; }
    /// Gives a stuff the quality that goes with its id.
    void initQuality();
    int getEffect() const { return effect; }
    void setEffect(int effectId) { effect = effectId; }
    /// Only equipment can be locked.
    bool isEquipLock() const;
    void setEquipLock(bool locked) { equipLock = locked; }

    const std::string& getAddtionStr() const { return addition; }
    /// Picks the enchantments out of an addition text into magicAddition.
    void processMagicAddition(const std::string& additionText);
    std::string getQualityString() const;
    /// How well this equipment suits a unit; the larger sorts first.
    int reckonEquipPoint(int heroIndex) const;
    /// "id;serial;addition;quality"
    std::string getItemString() const;

    int resID = item::None;
    int moldId = -1;
    int amount = 0;
    bool multi = false;
    std::string snId;     ///< The server's serial number.
    std::string addition; ///< "property:value" entries joined by "|"; enchantments start with "m,".
    std::string magicAddition;
    bool hasMagic = false;
    int heroId = -1; ///< Who wears it, and in which slot.
    int equipIndex = -1;
    int effect = -1;
    bool worn = false;
    bool equipLock = false;
    int quality = -1;
};

using ItemRecords = std::vector<Strong<VU5ItemStruct>>;

/// One entry of an addition text.
struct AddedProperty {
    int property = 0;
    int value = 0;
    bool enchanted = false;
};

/// Reads an addition text, skipping malformed entries.
std::vector<AddedProperty> parseAddition(const std::string& additionText);
