/*
 * Holds what one side brings into battle and what it owns there. The init methods turn tower and
 * dragon tables into records, and the tower records then decide the talent flags. Units get their
 * level, skills and equipment from these records through formate and formateDragon. During the
 * battle the same object answers questions about front lines, costs and rates, and keeps groups of
 * touching fields up to date. Tower records are found by their position in the list, dragon
 * records by a search for their type.
 */
#include "battle/field/VU5BattleData.h"

#include "app/ids/ItemIds.h"
#include "battle/VU5BattleLayer.h"
#include "battle/field/VU5Field.h"
#include "battle/unit/VU5UnitLayer.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/skill/VU5Skill.h"
#include "model/unit/VU5UnitModel.h"

namespace {

/// A tower type at a talent level or above sets a flag of its side.
struct Talent {
    // The level is a talent level as getGiftLevel counts it, which can be one below the level of
    // the unit.
    int type;
    int level;
    bool SideTalents::*flag;
};

// Rows are independent: an archer at talent level 4 sets the flags for 3 and 4. Talents that need
// more than a level, or give a number, are handled in initGift.
constexpr Talent talents[] = {
    {unit::Fighter, 1, &SideTalents::gift0L1a},     {unit::Fighter, 1, &SideTalents::gift0L1b},
    {unit::Archer, 3, &SideTalents::gift1L3},       {unit::Archer, 4, &SideTalents::gift1L4},
    {unit::Archer, 5, &SideTalents::gift1L5},       {unit::Mage, 1, &SideTalents::gift2L1},
    {unit::Mage, 2, &SideTalents::gift2L2},         {unit::Mage, 3, &SideTalents::gift2L3},
    {unit::Mage, 4, &SideTalents::gift2L4},         {unit::Mage, 5, &SideTalents::gift2L5},
    {unit::Priest, 2, &SideTalents::gift3L2a},      {unit::Priest, 2, &SideTalents::gift3L2b},
    {unit::Priest, 2, &SideTalents::gift3L2c},      {unit::Priest, 2, &SideTalents::gift3L2d},
    {unit::Priest, 2, &SideTalents::gift3L2e},      {unit::Priest, 5, &SideTalents::gift3L5},
    {unit::Rogue, 4, &SideTalents::gift4L4},        {unit::Rogue, 5, &SideTalents::gift4L5},
    {unit::Cavalry, 1, &SideTalents::gift11L1},     {unit::Cavalry, 4, &SideTalents::gift11L4},
    {unit::Hammerman, 7, &SideTalents::gift14L7},   {unit::LoyalBow, 5, &SideTalents::gift15L5},
    {unit::LoyalBow, 8, &SideTalents::gift15L8},    {unit::LoyalBow, 10, &SideTalents::gift15L10},
    {unit::GundamBow, 2, &SideTalents::gift16L2},   {unit::Ranger, 1, &SideTalents::gift17L1},
    {unit::Ranger, 2, &SideTalents::gift17L2},      {unit::Ranger, 4, &SideTalents::gift17L4},
    {unit::Ranger, 5, &SideTalents::gift17L5},      {unit::Trainer, 4, &SideTalents::gift18L4},
    {unit::Trainer, 6, &SideTalents::gift18L6},     {unit::Trainer, 7, &SideTalents::gift18L7},
    {unit::Wizard, 3, &SideTalents::gift20L3},      {unit::Wizard, 5, &SideTalents::gift20L5},
    {unit::Warlock, 1, &SideTalents::gift21L1},     {unit::Warlock, 4, &SideTalents::gift21L4},
    {unit::Warlock, 5, &SideTalents::gift21L5},     {unit::Arcanist, 1, &SideTalents::gift22L1},
    {unit::Arcanist, 2, &SideTalents::gift22L2},    {unit::Arcanist, 4, &SideTalents::gift22L4},
    {unit::Necromancer, 7, &SideTalents::gift24L7}, {unit::Bishop, 4, &SideTalents::gift26L4},
    {unit::Seer, 4, &SideTalents::gift27L4},        {unit::Druid, 1, &SideTalents::gift28L1},
    {unit::Druid, 9, &SideTalents::gift28L9},       {unit::Shaman, 2, &SideTalents::gift29L2},
    {unit::Shaman, 4, &SideTalents::gift29L4},      {unit::Stalker, 5, &SideTalents::gift31L5},
    {unit::Stalker, 10, &SideTalents::gift31L10},   {unit::Pirate, 1, &SideTalents::gift32L1},
    {unit::Pirate, 3, &SideTalents::gift32L3},      {unit::Shadower, 1, &SideTalents::gift33L1},
    {unit::Shadower, 5, &SideTalents::gift33L5},    {unit::Shadower, 7, &SideTalents::gift33L7},
    {unit::Shadower, 10, &SideTalents::gift33L10},  {unit::Bard, 8, &SideTalents::gift34L8},
    {unit::HolyKnight, 7, &SideTalents::gift61L7},  {unit::HolyKnight, 8, &SideTalents::gift61L8},
    {unit::WindWalker, 7, &SideTalents::gift62L7},  {unit::DwarfCreater, 6, &SideTalents::gift64L6},
};

const VU5UnitBasicData* recordOf(const VU5BattleData& side, int type) {
    // The position in the list is the type. A type outside the list gives null, and so does any
    // type while the list is empty.
    return isBetween(type, 0, static_cast<int>(side.unitBasicData.size()) - 1) ? &side.unitBasicData[type] : nullptr;
}

const VU5UnitBasicData* dragonRecordOf(const VU5BattleData& side, int type) {
    // Dragons are listed in the order they were added, so the position says nothing about the
    // type. The first match wins.
    const auto found = std::ranges::find(side.dragonBasicData, type, &VU5UnitBasicData::unitType);
    return found != side.dragonBasicData.end() ? &*found : nullptr;
}

void addTowers(VU5BattleData& side, const VU5TowerInfo& towers, int lowest) {
    // Counts types from 0 while it appends, so the list must be empty before; otherwise recordOf
    // would find the wrong towers. Level and grade are raised to `lowest` where they fall short of
    // it.
    for (int type = 0; const VU5TowerStruct& tower : towers.towerList) {
        side.unitBasicData.emplace_back().initWithEquips(type++, std::max(tower.getLevel(), lowest),
                                                         std::max(tower.getGrade(), lowest), tower.getNowSkin(),
                                                         tower.armory.getCurrentEquips(), tower.skills);
    }
    // Must come after the loop, since the talents are read from the finished records.
    side.initGift();
}

void addDragon(VU5BattleData& side, int type, int level, int grade) {
    constexpr int NoSkin = -1;
    // The grade goes into the place of the power, which is why getDragonGrade reads getPower.
    // Dragons carry no equipment or skills here.
    side.dragonBasicData.emplace_back().initWithEquips(type, level, grade, NoSkin, {}, {});
}

void apply(const VU5UnitBasicData* record, VU5UnitLayer& unit) {
    // A unit without a record keeps the values it has.
    if (record)
        unit.formate(record->getLevel(), record->getPower(), record->getSkin(), record->skills, record->equips);
}

/// A planted sapling holds no line.
bool holdsTheLine(const VU5UnitLayer* fighter) {
    return !fighter->isDead() && !fighter->isType(unit::TreeBaby) && !fighter->isGhostOrCopy() && !fighter->untouchable;
}

/// The unit furthest along the x axis in a direction, -1 or 1.
VU5UnitLayer* outermost(const UnitList& units, int direction) {
    VU5UnitLayer* found = nullptr;
    int bound = -1000;
    for (VU5UnitLayer* fighter : units) {
        // Multiplying by the direction lets one comparison serve both ends. For -1, units at 300
        // and 500 become -300 and -500, so the one at 300 wins. Null if nobody holds the line.
        const float x = fighter->getPositionX() * static_cast<float>(direction);
        if (holdsTheLine(fighter) && x > static_cast<float>(bound)) {
            found = fighter;
            bound = static_cast<int>(x);
        }
    }
    return found;
}

/// The column furthest in a direction that the side holds, and at least `rear`.
int frontLine(const VU5BattleData& side, int rear, int direction) {
    int front = rear;
    const auto reach = [&](const VU5Field* cell) {
        // Moves the front only forward. Going left from 8, a cell in column 6 gives (6 - 8) * -1 =
        // 2 and is taken; after that column 7 gives -1 and is passed over.
        if (cell && (cell->col - front) * direction > 0)
            front = cell->col;
    };
    for (const VU5UnitLayer* fighter : side.units) {
        if (holdsTheLine(fighter))
            reach(fighter->currentField);
    }
    // These count without a fighter on them.
    for (const VU5Field* cell : side.extraFrontFields)
        reach(cell);
    return front;
}

} // namespace

void VU5BattleData::initWithTowerInfo(VU5TowerInfo* towers) {
    addTowers(*this, *towers, 0);
    initWithDragonInfo(towers);
}

void VU5BattleData::initWithTowerInfoInDungeon(VU5TowerInfo* towers) {
    // Lifts every tower to at least level 1 and grade 1, and brings no dragons.
    addTowers(*this, *towers, 1);
}

void VU5BattleData::initWithArray(const std::vector<VU5UnitBasicData>& records) {
    // The type is taken from the position and not from the record, so the caller must pass the
    // records in order of type.
    for (int type = 0; const VU5UnitBasicData& record : records) {
        unitBasicData.emplace_back().initWithEquips(type++, record.getLevel(), record.getPower(), record.getSkin(),
                                                    record.equips, record.skills);
    }
    initGift();
}

void VU5BattleData::initWithDragonInfo(VU5TowerInfo* towers) {
    for (const VU5DragonStruct& dragon : towers->dragonList)
        addDragon(*this, dragon.dragonId, dragon.getLevel(), dragon.getGrade());
}

void VU5BattleData::initWithDragonArray(const std::vector<VU5UnitBasicData>& records) {
    for (const VU5UnitBasicData& dragon : records)
        addDragon(*this, dragon.unitType, dragon.getLevel(), dragon.getPower());
}

void VU5BattleData::initGift() {
    // Flags are set here and never cleared, so the talents of an earlier call would stay.
    for (const auto& [type, level, flag] : talents) {
        if (getGiftLevel(type) >= level)
            this->*flag = true;
    }
    if (getGiftLevel(unit::Rogue) >= 1)
        gift4L1 = 3;
    // The index is valid once the first test has passed, because getGiftLevel gives 0 for a type
    // without a record.
    if (getGiftLevel(unit::Assassin) >= 10 && unitBasicData[unit::Assassin].IsDoubleDagger())
        gift30L10 = true;
}

void VU5BattleData::formate(VU5UnitLayer* unit) const {
    apply(recordOf(*this, unit->getType()), *unit);
}

void VU5BattleData::formateDragon(VU5UnitLayer* dragon) const {
    apply(dragonRecordOf(*this, dragon->getType()), *dragon);
}

int VU5BattleData::getUnitLevel(int type) const {
    const VU5UnitBasicData* record = recordOf(*this, type);
    return record ? record->getLevel() : 0;
}

int VU5BattleData::getUnitPower(int type) const {
    const VU5UnitBasicData* record = recordOf(*this, type);
    return record ? record->getPower() : 0;
}

int VU5BattleData::getGiftLevel(int type) const {
    const VU5UnitBasicData* record = recordOf(*this, type);
    if (!record)
        return 0;
    const bool wearsRing = record->isEquip(item::NoviceRing) || record->isEquip(item::NoviceRing + 1);
    // A talent level is one below the unit's level, and either ring makes up for that one. Level 5
    // gives 4, or 5 with a ring.
    const int level = std::max(record->getLevel() - (wearsRing ? 0 : 1), 0);
    // The ring cannot lift a talent past the cap. With a highest level of 10, a unit at 10 has
    // talent level 9 with or without it.
    return std::min(level, VU5UnitModel::getMaxLevel(type) - 1);
}

int VU5BattleData::getDragonLevel(int type) const {
    const VU5UnitBasicData* record = dragonRecordOf(*this, type);
    return record ? record->getLevel() : 0;
}

int VU5BattleData::getDragonGrade(int type) const {
    const VU5UnitBasicData* record = dragonRecordOf(*this, type);
    return record ? record->getPower() : 0;
}

VU5UnitLayer* VU5BattleData::getHeroByType(int type) const {
    // Goes by type alone, so a dead member still in the list is found too.
    return units.findIf([type](const VU5UnitLayer* member) { return member->getType() == type; });
}

VU5Skill* VU5BattleData::getPublicSkill(int skillId) const {
    return publicSkills.findIf([skillId](const VU5Skill* skill) { return skill->skillId == skillId; });
}

void VU5BattleData::changeFieldTo(VU5UnitLayer* unit, VU5Field* from, VU5Field* to) {
    // The old field is emptied before the new one is filled, so a move onto the same field keeps
    // its tower. `from` may be null for a unit that stood nowhere, `to` may not.
    if (from) {
        from->tower = nullptr;
        from->hasTower = false;
    }
    unit->currentField = to;
    to->tower = unit;
    to->hasTower = true;
}

void VU5BattleData::SpringMansClear() {
    for (VU5UnitLayer* patient : springUnits)
        patient->springEnd();
    springUnits.clear();
}

VU5UnitLayer* VU5BattleData::getLeftUnit() const {
    return outermost(units, -1);
}

VU5UnitLayer* VU5BattleData::getRightUnit() const {
    return outermost(units, 1);
}

int VU5BattleData::getLeftFrontLine() const {
    // Column 8 is the answer when nothing stands further left, so the result never exceeds 8.
    return frontLine(*this, 8, -1);
}

int VU5BattleData::getRightFrontLine() const {
    // The mirror case: at least 3, and higher as the side holds ground to the right.
    return frontLine(*this, 3, 1);
}

void VU5BattleData::setFrontField(int column) {
    // Column and fields belong together, so change them through this method. The fields are rows 2
    // to 4 of the column, and a battle must be running.
    frontColumn = column;
    frontFields = currentBattle()->getFields({{column, 2}, {column, 3}, {column, 4}});
}

int VU5BattleData::getGearNeed(int machine) const {
    // Machine 3 needs 17 gears in a duel and 650 elsewhere. The discount rounds down, to 14 and
    // 552.
    const int need = currentBattle()->isPvp() ? 2 * machine + 11 : 150 * machine + 200;
    return gearDiscount ? static_cast<int>(need * 0.85) : need;
}

float VU5BattleData::getSlowCurseRate() const {
    return slowCurseUp ? 0.6f : 0.75f;
}

float VU5BattleData::getInterestRate() const {
    constexpr std::array rates{1.0f, 0.7f, 0.6f, 0.5f, 0.44f, 0.4f, 0.37f, 0.35f, 0.33f, 0.3f};
    // Levels count from 1: level 1 gives 1.0, level 3 gives 0.6. Past the tenth the rate stays at
    // 0.3.
    return isBetween(interestLevel, 1, rates.size()) ? rates[interestLevel - 1] : rates.back();
}

float VU5BattleData::getDungeonProper(int index) const {
    // -1 marks an index out of range.
    return isBetween(index, 0, sideProper::Count - 1) ? dungeonPropers[index] : -1;
}

void VU5BattleData::resetDungeonProper(int index, float value) {
    // A wrong index changes nothing and leaves a warning in the log.
    if (isBetween(index, 0, sideProper::Count - 1))
        dungeonPropers[index] = value;
    else
        logWarning("dungeonPropers out of range: {}", index);
}

void VU5BattleData::addToConnects(VU5Field* cell) {
    // A field already listed changes no group, so the regrouping is spared.
    if (connectedFields.contains(cell))
        return;
    connectedFields.add(cell);
    calConnects();
}

void VU5BattleData::removeFromConnects(VU5Field* cell) {
    // Regroups only if the field was in the list.
    if (connectedFields.remove(cell))
        calConnects();
}

const FieldList* VU5BattleData::getConnects(const VU5Field* cell) const {
    const auto found =
        std::ranges::find_if(connectGroups, [cell](const FieldList& group) { return group.contains(cell); });
    // Points into connectGroups, which calConnects replaces as a whole. Do not keep it across a
    // change of the connected fields. Null means the field is in no group.
    return found != connectGroups.end() ? &*found : nullptr;
}

void VU5BattleData::calConnects() {
    // Groups are built anew each time, so the numbers given below may change for fields that were
    // not touched themselves. One added field can join two groups into one.
    connectGroups = groupTouching(connectedFields);
    for (int index = 0; const FieldList& group : connectGroups) {
        for (VU5Field* cell : group) {
            // The index matches the place in connectGroups. With a group of three first and a
            // single field after it, the three get group 0 and number 3, the single one group 1
            // and number 1.
            cell->connectGroup = index;
            cell->connectNumber = group.size();
            // A statue without a neighbour closes its eyes.
            if (cell->hasMarsStatue && group.size() == 1)
                cell->hideMarsEyes();
        }
        ++index;
    }
}
