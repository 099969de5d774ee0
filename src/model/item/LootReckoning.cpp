// From a loot text to the item records that the server books.

#include "app/VU5Global.h"
#include "model/item/VU5ItemInfo.h"
#include "model/item/VU5ItemStruct.h"
#include "model/player/VU5BagInfo.h"
#include "model/roster/VU5TowerInfo.h"

namespace {

struct LootRecord {
    int id;
    int count;
    std::string addition{};
    std::optional<int> quality = 0; ///< A merged record has none.

    std::string text() const {
        const std::string fields = fmt::format("{};{};{};{};{}", id, VU5ItemInfo::getItemMoldId(id), count,
                                               VU5ItemInfo::getItemMulti(id), addition);
        return quality ? fmt::format("{};{}", fields, *quality) : fields;
    }
};

ItemAmounts parseLootText(const std::string& lootText) {
    ItemAmounts loot;
    for (const std::string& entry : split(lootText, ","))
        if (const std::vector<std::string> numbers = split(entry, ":"); numbers.size() >= 2)
            loot.push_back({std::atoi(numbers[0].c_str()), std::atoi(numbers[1].c_str())});
    return loot;
}

/// One record for each piece of equipment and one for each other entry.
std::vector<LootRecord> rollRecords(const ItemAmounts& loot, int source, int difficulty, int extra) {
    std::vector<LootRecord> records;
    for (const ItemAmount& entry : loot) {
        if (!VU5ItemInfo::isEquip(entry.id)) {
            records.push_back({entry.id, entry.amount});
            continue;
        }
        const int forcedQuality = extra == openedBox::ManyEquips && &entry == &loot.back() ? quality::Purple : -1;
        for (int i = 0; i < entry.amount; ++i) {
            const auto piece = VU5ItemInfo::packEquip(entry.id, source, difficulty, extra, forcedQuality);
            records.push_back({entry.id, 1, piece->addition, piece->quality});
        }
    }
    return records;
}

/// In the soul stone box, just enough stones to unlock a unit stand for the unit itself.
std::vector<LootRecord> withWholeUnits(std::vector<LootRecord> records) {
    for (LootRecord& record : records) {
        if (!VU5ItemInfo::isStone(record.id))
            continue;
        const int unitId = record.id - item::SoulStoneBase;
        if (VU5TowerInfo::canUseInThisVersion(unitId) && record.count == VU5TowerInfo::getStoneNeed(unitId, 0))
            record.id = -record.id;
    }
    return records;
}

/// Leaves out currencies and what a full bag cannot take; a repeated stack is merged and moves to the end.
std::vector<LootRecord> fittedIntoBag(const std::vector<LootRecord>& records) {
    const bool bagFull = std::ssize(bagInfo().getNoUseItemList()) >= bagInfo().capacity;
    std::vector<LootRecord> fitted;
    for (LootRecord record : records) {
        if (record.id < 0 || (bagFull && !VU5ItemInfo::isStackable(record.id)))
            continue;
        const auto earlier = std::ranges::find(fitted, record.id, &LootRecord::id);
        if (earlier != fitted.end() && !VU5ItemInfo::isEquip(record.id)) {
            record.count += earlier->count;
            record.quality.reset();
            fitted.erase(earlier);
        }
        fitted.push_back(record);
    }
    return fitted;
}

std::string joined(const std::vector<LootRecord>& records) {
    std::string text;
    for (const LootRecord& record : records)
        text += (text.empty() ? "" : ",") + record.text();
    return text;
}

} // namespace

std::string VU5ItemInfo::reckonLoots(const std::string& lootText, int source, int difficulty, int extra) {
    const std::vector<LootRecord> records = rollRecords(parseLootText(lootText), source, difficulty, extra);
    lastLootText =
        joined(isOneOf(extra, openedBox::OneStone, openedBox::ManyStones) ? withWholeUnits(records) : records);
    return joined(fittedIntoBag(records));
}
