/*
 * Fills and queries the record of one fighting unit. Each way of filling it ends in
 * initWithEquips, which replaces everything but the empty flag; initEmpty raises that flag, and
 * whoever fills a free position must clear it. The equipment checks dereference the pieces, so the
 * list may hold no null records.
 */
#include "model/pvp/VU5UnitBasicData.h"

#include "app/VU5Global.h"
#include "model/equip/VU5Armory.h"
#include "model/equip/VU5EquipModel.h"

void VU5UnitBasicData::initWithEquips(int type, int newLevel, int newPower, int skinId, const ItemRecords& equipment,
                                      const SkillLevels& skillLevels) {
    unitType = type;
    level = newLevel;
    power = newPower;
    skin = skinId;
    equips = equipment;
    skills = skillLevels;
}

void VU5UnitBasicData::initWithEmptyEquip(int type, int newLevel, int newPower, int skinId,
                                          const SkillLevels& skillLevels) {
    initWithEquips(type, newLevel, newPower, skinId, VU5Armory::emptySlots(), skillLevels);
}

void VU5UnitBasicData::initEmpty() {
    initWithEmptyEquip(unitType, 0, 0, 0, {});
    empty = true;
}

bool VU5UnitBasicData::isEquip(int itemId) const {
    return std::ranges::any_of(equips, [itemId](const auto& equip) { return equip->resID == itemId; });
}

bool VU5UnitBasicData::IsDoubleDagger() const {
    const auto isDagger = [](const auto& equip) {
        const VU5EquipModel* model = global().getEquipMod(equip->resID);
        return model && model->kind == equipKind::Dagger;
    };
    // Two pieces with the same id count as two daggers.
    return std::ranges::count_if(equips, isDagger) > 1;
}
