#pragma once

#include "model/equip/VU5Armory.h"
#include "model/skill/SkillLevels.h"

/// What the player has made of one tower or hero: level, grade, skins, skills and equipment.
class VU5TowerStruct {
public:
    /// 0 until the unit is unlocked.
    int getLevel() const { return level; }
    void setLevel(int newLevel) { level = newLevel; }
    int getGrade() const { return grade; }
    void setGrade(int newGrade) { grade = newGrade; }
    int getHeroExp() const { return heroExp; }
    void setHeroExp(int exp) { heroExp = exp; }
    /// The id of the skin worn; 0 for the plain look.
    int getNowSkin() const { return nowSkin; }
    void setNowSkin(int skinId) { nowSkin = skinId; }
    void setSkins(std::vector<int> skinIds) { skins = std::move(skinIds); }

    /// Puts every skill of the unit at level 0.
    void initTowerSkills(int unitId);
    void setTowerSkills(int index, int skillLevel);
    int getTowerSkillLevel(int index) const;

    void addEquipToArmory(VU5ItemStruct* equip) { armory.addEquip(equip); }
    void removeEquipFromArmory(const VU5ItemStruct* equip) { armory.removeEquip(equip); }
    void cleanEquip() { armory.cleanEquip(); }
    void chooseEquip(int slot, VU5ItemStruct* equip) { armory.setCurrentEquip(slot, equip); }
    void unequip(int slot) { armory.setCurrentUnequip(slot); }
    VU5ItemStruct* getCurrentEquip(int slot) const { return armory.getCurrentEquip(slot); }
    std::string getCurrentEquipSnid(int slot) const { return armory.getCurrentEquipSnid(slot); }
    bool isEquipOn(int itemId) const { return armory.isEquipOn(itemId); }

    std::vector<int> skins; ///< The ids of the skins owned.
    SkillLevels skills;
    VU5Armory armory;
    int equipLevel = 3;

private:
    int level = 0;
    int grade = 0;
    int heroExp = 0;
    int nowSkin = 0;
};
