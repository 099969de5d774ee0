/*
 * Keeps the formations, unit lists and enemy buffs of a fight. Team and buff accesses go through
 * rowAt and test for null, so a position or index outside the array is ignored or read as nothing.
 * A free position is a blank unit with its empty flag set; readers have to test that flag, because
 * the blank unit carries type 0, which is also a real kind.
 */
#include "model/pvp/VU5PVPInfo.h"

#include "app/VU5Global.h"
#include "app/ids/UnitIds.h"
#include "model/player/task/VU5TaskInfo.h"
#include "tables/data/Lookup.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

namespace {

constexpr IdValue countdownTextByPhase[] = {{10, 1710}, {20, 1708}, {30, 1711}, {40, 1709}};

VU5UnitBasicData blankUnit(int type = 0) {
    VU5UnitBasicData unit;
    unit.unitType = type;
    unit.initEmpty();
    return unit;
}

// Entry n is the unit of type n, which lets readPvpUnits index the list by type.
std::vector<VU5UnitBasicData> blankUnitOfEachKind() {
    std::vector<VU5UnitBasicData> units;
    for (int type = 0; type < unit::TowerCount; ++type)
        units.push_back(blankUnit(type));
    return units;
}

} // namespace

VU5PVPInfo::VU5PVPInfo() {
    cleanTeam(true);
    cleanTeam(false);
}

void VU5PVPInfo::cleanTeam(bool own) {
    for (int position = 0; position < TeamSize; ++position)
        setTeamEmpty(own, position);
}

void VU5PVPInfo::setTeamEmpty(bool own, int position) {
    if (VU5UnitBasicData* member = rowAt(own ? ownTeam : enemyTeam, position))
        *member = blankUnit();
}

void VU5PVPInfo::setTeamGrid(bool own, int position, int unitType, int unitLevel, int power, int skin,
                             const ItemRecords& equipment, const SkillLevels& skills) {
    VU5UnitBasicData* member = rowAt(own ? ownTeam : enemyTeam, position);
    if (!member)
        return;
    // The init calls leave this flag alone, so a filled position would still count as free without
    // this line.
    member->empty = false;
    if (equipment.empty())
        member->initWithEmptyEquip(unitType, unitLevel, power, skin, skills);
    else
        member->initWithEquips(unitType, unitLevel, power, skin, equipment, skills);
}

int VU5PVPInfo::getUnitIndex(bool own, int position) const {
    const VU5UnitBasicData* member = rowAt(own ? ownTeam : enemyTeam, position);
    return member && !member->empty ? member->unitType : unit::None;
}

void VU5PVPInfo::cleanEnemyDdata() {
    enemyUnitData = blankUnitOfEachKind();
    enemyDragons.clear();
}

void VU5PVPInfo::cleanMyDdata() {
    ownUnitData = blankUnitOfEachKind();
    ownDragons.clear();
}

void VU5PVPInfo::setEnemyBuff(int index, float stacks) {
    if (float* buff = rowAt(enemyBuffs, index)) {
        // Stacks above buffStackMax do not count, and the percentage is kept to one decimal. At 5
        // percent a stack, 2.25 stacks give 11.25, stored as 11.3.
        const float percent = VU5TaskInfo::getBuffEachRate(index) * std::min<float>(stacks, taskInfo().buffStackMax);
        *buff = std::round(percent * 10) / 10;
    }
}

float VU5PVPInfo::getEnemyBuff(int index) const {
    const float* buff = rowAt(enemyBuffs, index);
    return buff ? *buff : 0;
}

std::string VU5PVPInfo::GetServiceCountDownText(int phase, int seconds) {
    // Phases are matched exactly, so the starting servicePhase of -1 gives an empty text.
    const IdValue* text = findRow(countdownTextByPhase, &IdValue::id, phase);
    return text ? GameDataUtils::serverTime2DSD(seconds) + allText(text->value) : "";
}
