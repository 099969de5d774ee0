/*
 * Keeps a unit's skill levels as pairs of index and level. Setting a level changes the pair in
 * place or appends a new one, so an index occurs once, and an index without a pair reads as level
 * 0.
 */
#include "model/roster/VU5TowerStruct.h"

#include "model/unit/VU5Upgrade.h"
#include "tables/data/Lookup.h"

void VU5TowerStruct::initTowerSkills(int unitId) {
    for (int i = 0; i < std::ssize(VU5Upgrade::getNormalSkillList(unitId, 0)); ++i)
        setTowerSkills(1 + i, 0);
    // Ultimate skills start at 100, so the second one is stored under 101.
    for (int i = 0; i < std::ssize(VU5Upgrade::getUltraSkillList(unitId, 0)); ++i)
        setTowerSkills(SkillLevel::FirstUltraIndex + i, 0);
}

void VU5TowerStruct::setTowerSkills(int index, int skillLevel) {
    if (SkillLevel* known = findRow(skills, &SkillLevel::index, index))
        known->level = skillLevel;
    else
        skills.push_back({index, skillLevel});
}

int VU5TowerStruct::getTowerSkillLevel(int index) const {
    const SkillLevel* known = findRow(skills, &SkillLevel::index, index);
    return known ? known->level : 0;
}
