/*
 * Answers, from the bag, the gold and the roster, what a unit's next step costs and whether the
 * player can take it. Nothing is remembered between calls, so an answer holds only until the bag
 * or the unit changes. `canBeImproved` joins three checks: stones for a level, materials for a
 * grade, and equipment for an empty slot. The last one takes the usable pieces from
 * `getEquipArrays` and passes each through `isOfferedForSlot` and `hasGradeFor`.
 */
#include "panels/hero/RaisingRules.h"

#include "app/VU5Global.h"
#include "app/ids/BattleIds.h"
#include "model/equip/VU5EquipModel.h"
#include "model/item/VU5ItemInfo.h"
#include "model/loot/VU5LootData.h"
#include "model/player/VU5BagInfo.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/unit/VU5UnitModel.h"
#include "panels/common/VU5EquipGrid.h"
#include "tables/data/Lookup.h"
#include "util/GameDataUtils.h"

namespace {

bool isHeld(ItemAmount need) {
    return bagInfo().getGoodsItemNum(need.id) >= need.amount;
}

bool isOwned(int unitType) {
    return towerInfo().getTowerLevel(unitType) > 0;
}

// A piece fits when its body matches that of the slot. Units with an off hand may also put a
// weapon into a special slot: the phantom blade at any time, the assassin and the shadow song from
// gift level 4.
bool fitsSlot(const VU5EquipModel& model, int unitType, int slot) {
    constexpr int OffHandGift = 4;
    const bool hasOffHand = unitType == unit::PhantomBlade || (isOneOf(unitType, unit::Assassin, unit::ShadowSong) &&
                                                               towerInfo().getGiftLevel(unitType) >= OffHandGift);
    const int body = VU5EquipGrid::bodyOfSlot(slot, unitType);
    return model.body == body || (hasOffHand && model.body == equipBody::Weapon && body == equipBody::Special);
}

// Null means that nothing counts as worn in the slot, and the callers use it only as that yes or
// no.
const VU5EquipModel* wornByCavalry(int slot) {
    const VU5ItemStruct* piece = towerInfo().getCurrentEquip(unit::Cavalry, slot);
    return piece ? global().getEquipMod(piece->getResID()) : nullptr;
}

int getCavalryEquipHorseGridIndex() {
    for (int slot = 0; slot < VU5Armory::SlotCount; ++slot)
        if (const VU5EquipModel* worn = wornByCavalry(slot); worn && worn->kind == equipKind::Mount)
            return slot;
    return -1;
}

/// Of the cavalry's two special slots one is kept for a mount, and only one. True for a piece that would break this.
bool isCavalryContinue(const VU5EquipModel& model, int slot) {
    constexpr int FirstSpecial = 2, SecondSpecial = 3;
    const int horseSlot = getCavalryEquipHorseGridIndex();
    // A mount in the slot being filled does not count, since the new piece would take its place.
    const bool mountedElsewhere = horseSlot >= 0 && horseSlot != slot;
    if (model.kind == equipKind::Mount)
        return mountedElsewhere;
    // The sum minus the slot gives the other special slot: 5 - 2 = 3 and 5 - 3 = 2. A piece that
    // is no mount is refused when that other slot is taken and no mount would remain, because both
    // would then be filled without one.
    return !mountedElsewhere && isOneOf(slot, FirstSpecial, SecondSpecial) &&
           wornByCavalry(FirstSpecial + SecondSpecial - slot);
}

} // namespace

std::optional<GradePrice> GradePrice::of(int unitType) {
    const std::vector<ItemAmounts> prices = VU5TowerInfo::getTowerUpgradeStuffs(unitType);
    // Rows are indexed by the present grade, so a unit at grade 0 reads row 0, the price of its
    // first raise. Past the last row there is nothing to read and no price is returned.
    const ItemAmounts* parts = rowAt(prices, towerInfo().getTowerGrade(unitType));
    if (!parts)
        return std::nullopt;
    GradePrice price;
    for (const ItemAmount& part : *parts) {
        // Gold is kept apart because it is compared with the player's gold and not with the bag.
        // Parts with an amount of zero are dropped.
        if (part.id == item::Gold)
            price.gold = part.amount;
        else if (part.amount > 0)
            price.stuffs.push_back(part);
    }
    return price;
}

// Looks at the materials alone; gold has to be checked separately. An empty list is not short.
bool GradePrice::isStuffShort() const {
    return !std::ranges::all_of(stuffs, isHeld);
}

StonePrice StonePrice::of(int unitType) {
    const int stone = item::soulStoneOf(unitType);
    const int need = VU5TowerInfo::getStoneNeed(unitType, towerInfo().getTowerLevel(unitType));
    // Capped at what the bag holds, and universal stones fill the rest. With 30 needed and 12 held
    // the price is 12 and 18; with 50 held it is 30 and 0.
    const int own = std::min(need, bagInfo().getGoodsItemNum(stone));
    return {{stone, own}, {item::SoulDiamond, need - own}};
}

bool StonePrice::isAffordable() const {
    // The unit's own stones need no check, as `of` never asks for more of them than there are.
    return isHeld(universal);
}

std::string offeredStacks(const ItemAmounts& stacks) {
    std::vector<std::string> entries;
    // Entries with an amount of zero are left out too, so the result can be an empty string.
    for (const auto& [id, amount] : stacks)
        if (const VU5ItemStruct* stack = bagInfo().getGoodsItemStruct(id); stack && amount > 0)
            entries.push_back(fmt::format("{}:{}", stack->snId, amount));
    return GameDataUtils::join(entries, ",");
}

std::vector<StuffSource> findStuffSources(int itemId) {
    std::vector<StuffSource> sources;
    const auto search = [&](const ItemAmounts& loot, int chapter, int stage, int difficulty) {
        const StuffSource source{chapter, stage, difficulty, chapterInfo().canQuick(chapter, stage, difficulty)};
        // Sweepable stages go in at the front, which reverses their order, and the others at the
        // back, which keeps it. Finding sweepable A, then C that is not, then sweepable B gives B,
        // A, C. A stage is entered once for each time its loot lists the item, so a count of zero
        // adds nothing.
        sources.insert(source.sweepable ? sources.begin() : sources.end(),
                       std::ranges::count(loot, itemId, &ItemAmount::id), source);
    };
    for (int chapter = 0; chapter < VU5ChapterInfo::ChapterCount; ++chapter)
        for (int stage = 0; stage < VU5ChapterInfo::StageCount; ++stage) {
            search(VU5LootData::getNoramalStuffLootList(chapter, stage), chapter, stage, difficulties::Normal);
            search(VU5LootData::getEliteStuffLootList(chapter, stage), chapter, stage, difficulties::Elite);
        }
    return sources;
}

ItemRecords getEquipArrays(int unitType) {
    // A copy, so the erasing below leaves the bag's own list as it is. Worn pieces are not
    // filtered out here; `isOfferedForSlot` deals with them.
    ItemRecords pieces = bagInfo().getItemList();
    std::erase_if(pieces, [&](const auto& piece) {
        const int id = piece->getResID();
        const VU5EquipModel* model = VU5ItemInfo::isEquip(id) ? global().getEquipMod(id) : nullptr;
        return !model || !model->canUse(unitType);
    });
    return pieces;
}

void sortEquips(ItemRecords& pieces, int unitType) {
    // Stable, so pieces with equal points keep the order they came in.
    std::stable_sort(pieces.begin(), pieces.end(), [&](const auto& a, const auto& b) {
        return a->reckonEquipPoint(unitType) > b->reckonEquipPoint(unitType);
    });
}

bool isOfferedForSlot(const VU5ItemStruct& piece, int unitType, int slot) {
    constexpr int MountSlotGift = 7;
    // The model is dereferenced unchecked, so the piece must be equipment with a known model, as
    // those from `getEquipArrays` are.
    const VU5EquipModel& model = *global().getEquipMod(piece.getResID());
    if (!fitsSlot(model, unitType, slot) || (piece.worn && (piece.heroId != unitType || piece.equipIndex != slot)))
        return false;
    if (unitType == unit::Cavalry && towerInfo().getGiftLevel(unitType) >= MountSlotGift &&
        isCavalryContinue(model, slot))
        return false;
    // An empty list of users means that the piece is open to any unit that got this far.
    const std::vector<int> users = VU5EquipModel::userLimit(piece.getResID());
    return users.empty() || listHas(users, unitType);
}

bool hasGradeFor(const VU5ItemStruct& piece, int unitType) {
    return towerInfo().getTowerGrade(unitType) >= global().getEquipMod(piece.getResID())->level;
}

int equipSlotCount(int unitType) {
    return VU5TowerInfo::getEquipGridNumber(unitType, towerInfo().getGiftLevel(unitType));
}

bool canFillSlot(int unitType, int slot) {
    if (!VU5UnitModel::canUseEquip(unitType) || !isOwned(unitType) ||
        !towerInfo().getCurrentEquip(unitType, slot)->isEmpty())
        return false;
    return std::ranges::any_of(getEquipArrays(unitType), [&](const auto& piece) {
        return isOfferedForSlot(*piece, unitType, slot) && hasGradeFor(*piece, unitType);
    });
}

// Stricter than `isAffordable`: the point shows only when the unit's own stones cover the whole
// need, so it does not urge the player to spend universal ones. The maximum level is ruled out
// before a price is asked for.
bool hasStarRedPoint(int unitType) {
    return VU5UnitModel::canUpLevel(unitType) && towerInfo().canUnlock(unitType) &&
           towerInfo().getTowerLevel(unitType) < VU5UnitModel::getMaxLevel(unitType) &&
           StonePrice::of(unitType).universal.amount == 0;
}

bool hasStuffRedPoint(int unitType) {
    if (!VU5UnitModel::canUpGrade(unitType) || !isOwned(unitType))
        return false;
    const auto price = GradePrice::of(unitType);
    // Having exactly the price is enough. A unit at its highest grade has no price and so gets no
    // point.
    return price && playerInfo().getGold() >= price->gold && !price->isStuffShort();
}

bool hasEquipRedPoint(int unitType) {
    for (int slot = 0; slot < equipSlotCount(unitType); ++slot)
        if (canFillSlot(unitType, slot))
            return true;
    return false;
}

bool canBeImproved(int unitType) {
    // The check for negatives comes first because the hero panel passes -1 for its empty places.
    return unitType >= 0 && VU5TowerInfo::canUseInThisVersion(unitType) &&
           (hasStarRedPoint(unitType) || hasStuffRedPoint(unitType) || hasEquipRedPoint(unitType));
}
