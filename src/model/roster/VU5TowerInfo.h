#pragma once

#include "app/ids/UnitIds.h"
#include "model/roster/VU5DragonStruct.h"
#include "model/roster/VU5TowerStruct.h"

/// The tiers of the player's units.
namespace towerType {
constexpr int None = -1;
constexpr int Base = 0;
constexpr int Middle = 1;
constexpr int Advanced = 2;
constexpr int Hero = 3;
} // namespace towerType

/// The roster: the player's 73 towers and heroes and five dragons, and the rules for unlocking and raising them.
/// An id without a record reads as a locked, bare unit, and changes to it are ignored.
class VU5TowerInfo : public Ref {
public:
    VU5TowerInfo();

    // Records
    VU5TowerStruct* getTowerStruct(int unitId);
    const VU5TowerStruct* getTowerStruct(int unitId) const;
    int getTowerLevel(int unitId) const;
    void setTowerLevel(int unitId, int level);
    int getTowerGrade(int unitId) const;
    void setTowerHeroGrade(int unitId, int grade, int heroExp);
    /// One less than the level, and never negative.
    int getGiftLevel(int unitId) const;

    // Equipment
    ItemRecords getTowerArmoryList(int unitId) const;
    /// The five slots.
    ItemRecords getCurrentArmoryList(int unitId) const;
    /// The unit's pieces up to the first one that has no definition.
    ItemRecords getEquipsCanUse(int unitId) const;
    void addEquipToTower(int unitId, VU5ItemStruct* equip);
    void removeEquipFromTower(int unitId, const VU5ItemStruct* equip);
    VU5ItemStruct* getCurrentEquip(int unitId, int slot) const;
    void chooseEquip(int unitId, int slot, VU5ItemStruct* equip);
    void unequip(int unitId, int slot);
    bool isWearEquips(int unitId) const;
    /// The serials in the five slots, joined by commas.
    std::string getEquipString(int unitId) const;
    /// The serials as they would be with the piece put on, "-1" for a free slot. Changes nothing.
    std::string equipChange(int unitId, int slot, const VU5ItemStruct* equip) const;
    std::string getEquipLevel(int unitId) const;
    /// How many slots the unit can use.
    static int getEquipGridNumber(int unitId, int giftLevel);
    static int getEquipUpGold(int kind);

    // Tiers, and what this version of the game offers
    static bool isTower(int id) { return isBetween(id, 0, unit::TowerCount - 1); }
    static int getTowerType(int id);
    static std::vector<int> canUseInThisVersionArray();
    static bool heroCanUseInThisVersion(int id);
    static bool towerCanUseInThisVersion(int id) { return isBetween(id, unit::HeavySwordman, unit::Singer); }
    static bool towerCanUpgradeInThisVersion(int id) { return towerCanUseInThisVersion(id); }
    static bool canUseInThisVersion(int id);
    std::vector<int> getUnlockHeroList() const;
    /// The heroes owned, then the classes and middle forms.
    std::vector<int> getUnlockTowerArray() const;

    // Unlocking and raising
    /// A class needs its middle form first.
    bool canUnlock(int id) const;
    static int getMiddleTowerUnlockCost(int id);
    /// The soul stones it takes to go on from a level.
    static int getStoneNeed(int id, int level);
    /// For each grade, the price of going on from it: gold (as item::Gold) first, then the stuffs.
    static std::vector<ItemAmounts> getTowerUpgradeStuffs(int id);
    static int getTowerMaxGrade(int id);
    /// The experience it takes a hero to go on from a grade.
    static int getHeroUpgradeNumber(int grade);
    static int getTowerClearSkillCost() { return 100; }

    // Skins; positions in a hero's list count from 1, and -1 means none
    static std::vector<int> getTowerSkinList(int unitId);
    static int getSkinIndexOfTower(int unitId, int skinId);
    static int getSkinIdOfIndex(int unitId, int position);
    static int getTowerIndexBySkinId(int skinId);
    static bool isTowerSkinValid(int jobId, int skinId);
    int getTowerSkin(int unitId) const;
    void setTowerSkin(int unitId, int skinId);

    // Dragons
    static std::vector<int> getDragonList();
    /// Between a dragon's unit id and its position in that list; -1 for none.
    static int getDragonIndexOfList(int dragonId);
    static int getDragonType(int position);
    VU5DragonStruct* getDragonStruct(int dragonId);
    const VU5DragonStruct* getDragonStruct(int dragonId) const;
    int getDragonLevel(int dragonId) const;
    int getDragonGrade(int dragonId) const;
    int getDragonMood(int dragonId) const;
    int getDragonExp(int dragonId) const;
    void setDragonLevel(int dragonId, int level);
    void setDragonGrade(int dragonId, int grade);
    void setDragonMood(int dragonId, int mood);
    void setDragonExp(int dragonId, int exp);
    static int getDragonMaxLevel(int dragonId);
    /// The highest grade at the dragon's present level.
    int getDragonMaxGrade(int dragonId) const;
    static int getDragonUpgradeExp(int grade);
    /// The size step of its figure in battle.
    int getDragonSize(int dragonId) const;
    /// The price of its next level, or of hatching it.
    ItemAmounts getDragonUpgradeStuffs(int dragonId) const;
    static std::vector<int> getDragonStuffsLike(int dragonId);
    int getDragonMoodType(int dragonId) const;
    static std::string getDragonMoodString(int moodType);
    int getFeedEggExpMax() const { return feedEggExpMax; }
    void setFeedEggExpMax(int cap) { feedEggExpMax = cap; }
    int getFeedStuffExpMax() const { return feedStuffExpMax; }
    void setFeedStuffExpMax(int cap) { feedStuffExpMax = cap; }
    int getMoodMax() const { return moodMax; }
    void setMoodMax(int cap) { moodMax = cap; }

    // The owned classes by their role in a formation
    std::vector<int> getUnlockTankUnit() const;
    std::vector<int> getUnlockHealUnit() const;
    std::vector<int> getUnlockDpsUnit() const;
    std::vector<int> getUnlockMiddleUnit() const;

    static std::vector<int> getDungeonCanUseTowers();
    /// What a class does for the party when it leads a dungeon run.
    static std::string getCharacterDes(int unitId);
    /// The unit of world boss 1, 2 or 3; else -1.
    static int getBossType(int kind);

    /// Celebrates a new unit with a popup, on the current layer if no parent is given.
    static void updateUnlockPanel(int unitId, bool showTips, Node* parent, int zOrder, bool closeOnTouch);
    /// A tap closes the popup that it lands on, so several can be stacked.
    static void removeUnlockPanelEvent(Node* popup);

    std::vector<VU5TowerStruct> towerList; ///< By unit type.
    std::vector<VU5DragonStruct> dragonList;

private:
    std::vector<int> ownedAmong(std::vector<int> unitIds) const;

    int feedEggExpMax = 3000;
    int feedStuffExpMax = 10000;
    int moodMax = 300;
};
