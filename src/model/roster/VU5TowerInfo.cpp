// The records of the roster: levels, equipment and skins, and the lists of owned units.

#include "model/roster/VU5TowerInfo.h"

#include "app/VU5Global.h"
#include "tables/data/Lookup.h"
#include "tables/data/SkinRecords.h"
#include "util/CsvTools.h"

#include <fmt/format.h>

#include <span>

using namespace unit;

namespace {

constexpr int EquipLevelText = 528;
// Slots 0 and 1 are ordinary; from 2 on, equipChange lets a piece occupy only one slot at a time.
constexpr int FirstSpecialSlot = 2;

std::string joinedByCommas(std::span<const std::string> serials) {
    return fmt::format("{}", fmt::join(serials, ","));
}

// Keeps the slot order, which equipChange relies on when it indexes by slot. Each slot must hold a
// record, as it is dereferenced.
std::vector<std::string> serialsOf(const ItemRecords& slots) {
    std::vector<std::string> serials;
    for (const auto& equip : slots)
        serials.push_back(equip->snId);
    return serials;
}

} // namespace

// Makes one record for each id from 0 to TowerCount - 1, with the id as its index. The accessors
// check only isTower before indexing, so towerList must never become shorter. Dragons are stored
// in the order of getDragonList.
VU5TowerInfo::VU5TowerInfo() : towerList(TowerCount) {
    for (int unitId = 0; unitId < TowerCount; ++unitId)
        towerList[unitId].initTowerSkills(unitId);
    for (int dragonId : getDragonList())
        dragonList.emplace_back(dragonId);
}

// The pointer leads into towerList, so it must not be kept across a change of that vector's size.
// It is null for an id without a record.
VU5TowerStruct* VU5TowerInfo::getTowerStruct(int unitId) {
    return rowAt(towerList, unitId);
}

const VU5TowerStruct* VU5TowerInfo::getTowerStruct(int unitId) const {
    return rowAt(towerList, unitId);
}

// Level 0 stands for both a locked unit and an unknown id. canUnlock and ownedAmong can therefore
// pass ids without checking them first.
int VU5TowerInfo::getTowerLevel(int unitId) const {
    return isTower(unitId) ? towerList[unitId].getLevel() : 0;
}

void VU5TowerInfo::setTowerLevel(int unitId, int level) {
    if (isTower(unitId))
        towerList[unitId].setLevel(level);
}

int VU5TowerInfo::getTowerGrade(int unitId) const {
    return isTower(unitId) ? towerList[unitId].getGrade() : 0;
}

// Grade and experience are written together, so a caller that changes only the grade must pass the
// present experience along.
void VU5TowerInfo::setTowerHeroGrade(int unitId, int grade, int heroExp) {
    if (isTower(unitId)) {
        towerList[unitId].setGrade(grade);
        towerList[unitId].setHeroExp(heroExp);
    }
}

// Levels 0 and 1 both give 0, and level 8 gives 7.
int VU5TowerInfo::getGiftLevel(int unitId) const {
    return std::max(getTowerLevel(unitId), 1) - 1;
}

ItemRecords VU5TowerInfo::getTowerArmoryList(int unitId) const {
    return isTower(unitId) ? towerList[unitId].armory.getEquips() : ItemRecords{};
}

ItemRecords VU5TowerInfo::getCurrentArmoryList(int unitId) const {
    return isTower(unitId) ? towerList[unitId].armory.getCurrentEquips() : ItemRecords{};
}

ItemRecords VU5TowerInfo::getEquipsCanUse(int unitId) const {
    ItemRecords equips = getTowerArmoryList(unitId);
    const auto isUndefined = [](const auto& equip) { return !global().getEquipMod(equip->resID); };
    equips.erase(std::ranges::find_if(equips, isUndefined), equips.end());
    return equips;
}

void VU5TowerInfo::addEquipToTower(int unitId, VU5ItemStruct* equip) {
    if (isTower(unitId))
        towerList[unitId].addEquipToArmory(equip);
}

void VU5TowerInfo::removeEquipFromTower(int unitId, const VU5ItemStruct* equip) {
    if (isTower(unitId))
        towerList[unitId].removeEquipFromArmory(equip);
}

VU5ItemStruct* VU5TowerInfo::getCurrentEquip(int unitId, int slot) const {
    return isTower(unitId) ? towerList[unitId].getCurrentEquip(slot) : nullptr;
}

void VU5TowerInfo::chooseEquip(int unitId, int slot, VU5ItemStruct* equip) {
    if (isTower(unitId))
        towerList[unitId].chooseEquip(slot, equip);
}

void VU5TowerInfo::unequip(int unitId, int slot) {
    if (isTower(unitId))
        towerList[unitId].unequip(slot);
}

bool VU5TowerInfo::isWearEquips(int unitId) const {
    return isTower(unitId) && towerList[unitId].armory.getCurrentEquipsNum() > 0;
}

// Free slots appear with whatever serial their record holds; only equipChange writes them as "-1".
std::string VU5TowerInfo::getEquipString(int unitId) const {
    return joinedByCommas(serialsOf(getCurrentArmoryList(unitId)));
}

// Works on a copy of the serials. With a, empty, b, c, empty in the slots, putting c into slot 2
// gives "a,-1,c,-1,-1". A null piece empties the slot, and a slot out of range leaves the serials
// as they are.
std::string VU5TowerInfo::equipChange(int unitId, int slot, const VU5ItemStruct* equip) const {
    std::vector<std::string> serials = serialsOf(getCurrentArmoryList(unitId));
    if (rowAt(serials, slot)) {
        const std::string serial = equip ? equip->snId : "";
        // A piece moves between the special slots rather than being worn twice.
        if (slot >= FirstSpecialSlot)
            std::replace(serials.begin() + FirstSpecialSlot, serials.end(), serial, std::string{});
        // Must follow the replacement above, which would otherwise wipe out the piece just put in.
        serials[slot] = serial;
    }
    // Comes last so that slots emptied by the move are marked as free too.
    std::ranges::replace(serials, std::string{}, "-1");
    return joinedByCommas(serials);
}

// A negative equipment level and an unknown unit are both shown as 0.
std::string VU5TowerInfo::getEquipLevel(int unitId) const {
    return formatText(EquipLevelText, isTower(unitId) ? std::max(towerList[unitId].equipLevel, 0) : 0);
}

// The skins keep the order of the skin table, and the positions used by the next two methods
// depend on it. Reordering the table changes them.
std::vector<int> VU5TowerInfo::getTowerSkinList(int unitId) {
    std::vector<int> skinIds;
    for (const SkinRecord& skin : skinRecords())
        if (skin.hero == unitId)
            skinIds.push_back(skin.id);
    return skinIds;
}

// Adds 1 to the offset, so the first skin is at 1, and getSkinIdOfIndex subtracts it again. A skin
// of another unit gives -1.
int VU5TowerInfo::getSkinIndexOfTower(int unitId, int skinId) {
    const std::vector<int> skinIds = getTowerSkinList(unitId);
    const auto found = std::ranges::find(skinIds, skinId);
    return found == skinIds.end() ? -1 : static_cast<int>(found - skinIds.begin()) + 1;
}

int VU5TowerInfo::getSkinIdOfIndex(int unitId, int position) {
    const std::vector<int> skinIds = getTowerSkinList(unitId);
    return isBetween(position, 1, static_cast<int>(skinIds.size())) ? skinIds[position - 1] : -1;
}

int VU5TowerInfo::getTowerIndexBySkinId(int skinId) {
    const SkinRecord* skin = findRow(skinRecords(), &SkinRecord::id, skinId);
    return skin ? skin->hero : None;
}

// Compares the job of the skin, whereas getTowerSkinList goes by its hero. An unknown skin is not
// valid.
bool VU5TowerInfo::isTowerSkinValid(int jobId, int skinId) {
    const SkinRecord* skin = findRow(skinRecords(), &SkinRecord::id, skinId);
    return skin && skin->job == jobId;
}

int VU5TowerInfo::getTowerSkin(int unitId) const {
    return isTower(unitId) ? towerList[unitId].getNowSkin() : 0;
}

void VU5TowerInfo::setTowerSkin(int unitId, int skinId) {
    if (isTower(unitId))
        towerList[unitId].setNowSkin(skinId);
}

// Filters its own copy and keeps the order given, so the lists below decide the order of their
// results. Ids without a record read as level 0 and drop out.
std::vector<int> VU5TowerInfo::ownedAmong(std::vector<int> unitIds) const {
    std::erase_if(unitIds, [this](int unitId) { return getTowerLevel(unitId) <= 0; });
    return unitIds;
}

std::vector<int> VU5TowerInfo::getUnlockHeroList() const {
    return ownedAmong(canUseInThisVersionArray());
}

std::vector<int> VU5TowerInfo::getUnlockTowerArray() const {
    std::vector<int> offered = canUseInThisVersionArray();
    // Covers the classes and their middle forms in one run of ids, behind the heroes already in
    // the list.
    for (int unitId = HeavySwordman; unitId <= Singer; ++unitId)
        offered.push_back(unitId);
    return ownedAmong(offered);
}

// The four role lists share no unit, so a newly added class needs an entry in one of them to be
// found by role.
std::vector<int> VU5TowerInfo::getUnlockTankUnit() const {
    return ownedAmong({HeavySwordman, Berserker, Guard, Hammerman, Bishop, Bard});
}

std::vector<int> VU5TowerInfo::getUnlockHealUnit() const {
    return ownedAmong({Wizard, Arcanist, Minister, Seer, Druid, Shaman});
}

std::vector<int> VU5TowerInfo::getUnlockDpsUnit() const {
    return ownedAmong({LoyalBow, Ranger, Trainer, Sniper, Warlock, Necromancer, Conjurer, Pirate});
}

// Middle is a place in the formation here, not towerType::Middle.
std::vector<int> VU5TowerInfo::getUnlockMiddleUnit() const {
    return ownedAmong({Cavalry, GundamBow, Assassin, Stalker, Shadower});
}
