/*
 * Holds the bag's item records, sorted by item id, and answers how many of an item the player has.
 * Currencies are not kept here but read from the wallet. Nearly every change first finds its
 * record through getItemStruct, by serial for equipment and by id for stacks; addItem then sets,
 * creates or removes it, and reduceItem lowers or removes it. Lookups return plain pointers to
 * records that the bag owns.
 */
#include "model/player/VU5BagInfo.h"

#include "model/item/VU5ItemInfo.h"
#include "model/item/VU5ItemStruct.h"
#include "model/player/Grants.h"

namespace {

/// Whether the bag keeps one record for all items of this id.
bool isStack(int id) {
    // Currencies are excluded because their amounts live in the wallet, so a lookup by id gives no
    // record for them.
    return VU5ItemInfo::isStackable(id) && !VU5ItemInfo::isResource(id);
}

// Takes null for "not in the bag", so a lookup can be passed straight in.
int amountOf(const VU5ItemStruct* record) {
    return record ? record->getAmount() : 0;
}

VU5ItemStruct* firstWhere(const ItemRecords& records, auto matches) {
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return matches(*record); });
    return found == records.end() ? nullptr : found->get();
}

// Works on a copy of the list, so erasing from it leaves the bag as it is; the records themselves
// are shared with the bag.
ItemRecords allWhere(ItemRecords records, auto matches) {
    std::erase_if(records, [&](const auto& record) { return !matches(*record); });
    return records;
}

// The raw text and what the record derives from it have to change together, so both are set here.
void setAddition(VU5ItemStruct& record, const std::string& addition) {
    record.addition = addition;
    record.processMagicAddition(addition);
}

} // namespace

int VU5BagInfo::getResourceNum(int id) const {
    return walletAmountOf(id);
}

int VU5BagInfo::getGoodsItemNum(int id) const {
    if (VU5ItemInfo::isResource(id))
        return getResourceNum(id);
    return amountOf(firstWhere(items, [id](const VU5ItemStruct& record) { return record.getResID() == id; }));
}

int VU5BagInfo::getEquipItemNumber(const std::string& serial) const {
    return amountOf(getEquipItemStruct(serial));
}

int VU5BagInfo::getItemNum(int id, const std::string& serial) const {
    return amountOf(getItemStruct(id, serial));
}

VU5ItemStruct* VU5BagInfo::getGoodsItemStruct(int id) const {
    if (!isStack(id))
        return nullptr;
    return firstWhere(items, [id](const VU5ItemStruct& record) { return record.getResID() == id; });
}

VU5ItemStruct* VU5BagInfo::getEquipItemStruct(const std::string& serial) const {
    return firstWhere(items, [&](const VU5ItemStruct& record) { return record.snId == serial; });
}

VU5ItemStruct* VU5BagInfo::getItemStruct(int id, const std::string& serial) const {
    // For equipment the id only selects the search, and the serial alone decides which piece is
    // found.
    return VU5ItemInfo::isEquip(id) ? getEquipItemStruct(serial) : getGoodsItemStruct(id);
}

VU5BagInfo::Items VU5BagInfo::getItemList() const {
    return allWhere(items, [](const VU5ItemStruct& record) { return VU5ItemInfo::isTakeSpace(record.getResID()); });
}

VU5BagInfo::Items VU5BagInfo::getStoneItemList() const {
    return allWhere(items, [](const VU5ItemStruct& record) { return !VU5ItemInfo::isTakeSpace(record.getResID()); });
}

VU5BagInfo::Items VU5BagInfo::getNoUseItemList() const {
    return allWhere(getItemList(), [](const VU5ItemStruct& record) { return !record.worn; });
}

int VU5BagInfo::getBagSurplus() const {
    // The cast keeps the subtraction signed: 50 slots and 53 unworn records give -3, where an
    // unsigned result would be a huge number.
    return std::max(capacity, 0) - static_cast<int>(getNoUseItemList().size());
}

void VU5BagInfo::addItem(int id, const std::string& serial, int amount, const std::string& addition, int quality,
                         int heroId, int equipIndex, int effect, bool lock) {
    VU5ItemStruct* held = getItemStruct(id, serial);
    // Removing null is harmless, so the amount 0 for an item that is not held changes nothing.
    if (amount == 0)
        return remove(held);
    const bool stackable = VU5ItemInfo::isStackable(id);
    // The amount is the new total: a stack of 3 given 5 holds 5, not 8. The remaining arguments
    // are ignored for a stack already held.
    if (stackable && held)
        return held->setAmount(amount);

    auto* record = make<VU5ItemStruct>();
    record->setResID(id);
    record->snId = serial;
    record->setAmount(amount);
    record->setQuality(quality);
    record->heroId = heroId;
    record->equipIndex = equipIndex;
    // Worn takes both a hero and a slot; the default of -1 for either leaves the item in the bag,
    // where it may use up capacity.
    record->worn = heroId >= 0 && equipIndex >= 0;
    if (VU5ItemInfo::isStuffs(id))
        record->initQuality();
    // Additions, effect and lock are set only on items that do not stack.
    if (!stackable) {
        setAddition(*record, addition);
        record->setEffect(effect);
        record->setEquipLock(lock);
    }
    orderAddItem(record);
}

void VU5BagInfo::reduceItem(int id, const std::string& serial, int remaining) {
    VU5ItemStruct* record = getItemStruct(id, serial);
    if (!record)
        return;
    // A stack of 10 with 4 remaining stays at 4. Equipment is set to 0 whatever the argument says,
    // so the next test removes it.
    record->setAmount(VU5ItemInfo::isStackable(id) ? remaining : 0);
    if (record->getAmount() <= 0)
        remove(record);
}

void VU5BagInfo::updateEquipItemAddition(int id, const std::string& serial, int amount, const std::string& addition,
                                         int quality, int heroId, int equipIndex) {
    VU5ItemStruct* record = getEquipItemStruct(serial);
    // An unknown serial is not an error: the piece is added as a new one.
    if (!record)
        return addItem(id, serial, amount, addition, quality, heroId, equipIndex);
    record->setResID(id);
    record->setAmount(amount);
    record->setQuality(quality);
    record->heroId = heroId;
    record->equipIndex = equipIndex;
    setAddition(*record, addition);
}

void VU5BagInfo::orderAddItem(VU5ItemStruct* record) {
    // Searching for the first larger id keeps the list sorted and equal ids in order of arrival:
    // with 3, 5, 5, 8, a new 5 goes before the 8. If no id is larger, the record goes to the end.
    const auto larger =
        std::ranges::find_if(items, [&](const auto& other) { return other->getResID() > record->getResID(); });
    items.emplace(larger, record);
}

void VU5BagInfo::remove(const VU5ItemStruct* record) {
    // Compares addresses, not ids, so other pieces of the same id stay. The bag gives up its
    // reference here, so the pointer must not be used afterwards unless something else holds the
    // record.
    std::erase_if(items, [&](const auto& other) { return other.get() == record; });
}
