/*
 * Rolls the contents of a chest as a list of item ids, one for each card. The copper and silver
 * chests draw from loot tables and ignore both the promised item and the fixed unit. The gold
 * chest can also yield a whole unit, which stands in the list as a negative id and is named again
 * in unitType. A promised item takes precedence over the gold chest's own rolls.
 */
#include "panels/chest/ChestRoll.h"

#include "app/VU5Global.h"
#include "app/ids/ItemIds.h"
#include "model/loot/VU5LootData.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "util/VU5Dice.h"

namespace {

// Picks by position alone, so a weight that an element carries plays no part. The list must not be
// empty.
template <class Element>
Element anyOf(const std::vector<Element>& list) {
    return list[VU5Dice::below(static_cast<int>(list.size()))];
}

std::vector<int> offeredUnitsOfTier(int tier) {
    std::vector<int> units;
    for (int type = 0; type < unit::TowerCount; ++type)
        if (VU5TowerInfo::getTowerType(type) == tier && VU5TowerInfo::canUseInThisVersion(type))
            units.push_back(type);
    return units;
}

int anyClass() {
    return anyOf(offeredUnitsOfTier(towerType::Advanced));
}

int wholeUnit(int unitType) {
    return -item::soulStoneOf(unitType);
}

// Every stone goes in with the same weight of 100. Both ranges include their last type, and heroes
// are left out if this version does not offer them.
int anyClassOrHeroStone() {
    ItemAmounts stones;
    for (int type = unit::HeavySwordman; type <= unit::Bard; ++type)
        stones.push_back({item::soulStoneOf(type), 100});
    for (int type = unit::FirstHero; type <= unit::LastHero; ++type)
        if (VU5TowerInfo::canUseInThisVersion(type))
            stones.push_back({item::soulStoneOf(type), 100});
    return VU5LootData::processLoot(stones);
}

/// The tenth card of the copper chest is always a stuff, and that of the silver chest comes from the equipment table.
ChestRoll rollCommonChest(ChestDraw draw) {
    const bool copper = draw.chest == chest::Copper;
    // A ten-draw takes nine items here and its tenth from a list that depends on the chapters
    // passed.
    std::vector<int> items =
        VU5LootData::getBoxList(copper ? VU5LootData::StuffBox : VU5LootData::EquipBox, draw.isTen() ? 9 : 1);
    if (draw.isTen()) {
        const int level = chapterInfo().getChapterPassNum();
        items.push_back(
            anyOf(copper ? VU5LootData::getBoxStuffLootList(level) : VU5LootData::getBoxNormalLootList(level)).id);
    }
    return {items, {}};
}

ChestRoll rollGoldOnce(SureLoot sure) {
    constexpr int UnitChancePerMille = 16;
    // A single draw has just slot 1, so a promise for slot 4, say, has no effect here.
    if (sure.appliesTo(1))
        return {{sure.itemId}, {}};
    if (!VU5Dice::dice1000(UnitChancePerMille))
        return {VU5LootData::getBoxList(VU5LootData::StoneBox, 1), {}};
    const int unitType = anyClass();
    return {{wholeUnit(unitType)}, unitType};
}

/// What may take the place of a soul stone in a gold ten-draw, each at most once.
constexpr struct Extra {
    int percent;
    int (*roll)();
} extras[] = {
    {25, [] { return item::SoulDiamond; }},
    {15, [] { return VU5Dice::dice100(70) ? item::LegendPouchPiece : item::BlazingSoul; }},
    {4, [] { return VU5LootData::processLoot(VU5LootData::getBoxLegendLootList()); }},
    {40, [] { return VU5LootData::processLoot(VU5LootData::getBoxEggLootList()); }},
};

// Fills ten slots in order of precedence: the unit, the extras, then stones for what is left. Unit
// and extras take at most 1 + 4 = 5 slots, so the search for a free one can succeed each time.
ChestRoll rollGoldTenTimes(SureLoot sure, std::optional<int> fixedUnit) {
    std::vector<int> slots(chest::TenDraw, item::None);
    const auto putInFreeSlot = [&slots](int itemId) {
        int slot;
        do
            slot = VU5Dice::below(chest::TenDraw);
        while (slots[slot] != item::None);
        slots[slot] = itemId;
    };

    const int unitType = fixedUnit.value_or(anyClass());
    putInFreeSlot(wholeUnit(unitType));
    // Each extra is rolled on its own, so a draw may bring none of them or all four.
    for (const Extra& extra : extras)
        if (VU5Dice::dice100(extra.percent))
            putInFreeSlot(extra.roll());
    for (int& slot : slots)
        if (slot == item::None)
            slot = anyClassOrHeroStone();
    // Written last, so that no roll can replace it. Slots count from 1: slot 4 is index 3.
    if (sure.appliesTo(chest::TenDraw))
        slots[sure.slot - 1] = sure.itemId;
    return {slots, unitType};
}

} // namespace

ChestRoll rollChest(ChestDraw draw, SureLoot sure, std::optional<int> fixedUnit) {
    if (draw.chest != chest::Gold)
        return rollCommonChest(draw);
    return draw.isTen() ? rollGoldTenTimes(sure, fixedUnit) : rollGoldOnce(sure);
}
