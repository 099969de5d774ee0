/*
 * Assembles the models of towers, jobs and enemies, and computes their attack and health. The
 * three list builders start from withBaseNumbers and then add what their group has: growth for
 * towers and enemies, perks for towers and jobs, handbook texts for enemies. The static rules on
 * levels, grades and equipment all follow from the tower type that VU5TowerInfo reports.
 * getModelDemage and getModelHP join both sides, applying growth factors within the level limit of
 * the kind.
 */
#include "model/unit/VU5UnitModel.h"

#include "model/item/VU5ItemInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "tables/data/Lookup.h"
#include "tables/data/UnitGrowth.h"
#include "tables/data/UnitRecords.h"
#include "util/CsvTools.h"

namespace {

constexpr int TextRowsPerEnemy = 4;

constexpr IdValue shortCaptionTexts[] = {
    {unit::Swordman, 1373}, {unit::Knight, 1375},     {unit::Barbarian, 1374},   {unit::Dwarf, 1376},
    {unit::Longbow, 1374},  {unit::MachineBow, 1378}, {unit::Scout, 1377},       {unit::Hunter, 1379},
    {unit::Rifleman, 1380}, {unit::Magician, 1386},   {unit::Firecaster, 1387},  {unit::Scholar, 1388},
    {unit::Caster, 1389},   {unit::DeathEater, 1379}, {unit::Cleric, 1381},      {unit::Preacher, 1382},
    {unit::Sage, 1384},     {unit::Recluse, 1383},    {unit::WitchDoctor, 1385}, {unit::Killer, 1391},
    {unit::Thief, 1390},    {unit::Pirate, 1392},     {unit::Ninja, 1393},
};

constexpr IdValue bornDefense[] = {{unit::ShieldMan, 5}, {unit::Guard, 10}, {unit::Gang, 5}};

/// Levels beyond the list keep its last factor.
int grown(std::span<const float> factors, int level, int base) {
    // Without factors the level has no effect and the base is returned unchanged.
    if (factors.empty())
        return base;
    const float factor = factors[std::clamp(level, 0, static_cast<int>(factors.size()) - 1)];
    // The cast drops the fraction: a base of 30 at factor 1.25 gives 37.
    return static_cast<int>(factor * static_cast<float>(base));
}

VU5UnitModel withBaseNumbers(const UnitRecord& record) {
    VU5UnitModel model;
    model.initWithType(record.type);
    model.image = record.image;
    model.basicDemage = record.attack;
    model.basicHp = record.hp;
    model.basicHeal = record.heal;
    model.interval = record.interval;
    model.attackRange = record.range;
    model.speed = record.speed;
    model.cost = record.cost;
    model.attackFrames = record.frames.attack;
    model.walkFrames = record.frames.walk;
    model.idleFrames = record.frames.idle;
    model.dyingFrames = record.frames.dying;
    model.deathFrames = record.frames.death;
    model.appearance = record.appearance;
    return model;
}

void addGrowth(VU5UnitModel& model) {
    // Kinds without a growth record keep the model's defaults, and the growth texts are looked up
    // independently of the numbers.
    if (const UnitGrowth* growth = findUnitGrowth(model.type)) {
        model.growDemageRates = growth->attackFactors;
        model.growHpRates = growth->hpFactors;
        model.growDemage = growth->attackPerGrade;
        model.growHp = growth->hpPerGrade;
        model.attackEnergy = growth->attackEnergy;
        model.timeEnergy = growth->timeEnergy;
        model.hurtEnergy = growth->hurtEnergy;
    }
    if (const UnitGrowthTexts* texts = findUnitGrowthTexts(model.type)) {
        model.strengthText = texts->strength;
        model.agilityText = texts->agility;
        model.intelligenceText = texts->intelligence;
        model.levelText = texts->level;
        model.upgradeDescribes = split(texts->grade, ",");
    }
}

/// Towers and jobs have a row "name||description" and a row of up to three perks.
void addTowerTexts(VU5UnitModel& model, std::string_view nameTable, std::string_view perkTable) {
    std::vector<std::string> texts = split(tableText(nameTable, model.type), "|");
    // Padding to two pieces here, and to three for the perks, lets the fixed indexes below work
    // when a row is short; the missing texts are empty.
    texts.resize(2);
    model.name = texts[0];
    model.describe = texts[1];

    std::vector<std::string> perks = split(findText(perkTable, model.type).value_or(""), "|");
    perks.resize(3);
    model.perk1 = perks[0];
    model.perk2 = perks[1];
    model.perk3 = perks[2];
}

/// Kinds that are not in the handbook have only a name.
void addEnemyTexts(VU5UnitModel& model) {
    // Each enemy has four rows in a fixed order: name, description, method, attributes. The enemy
    // two ids after FirstEnemy starts at row 8.
    const int firstRow = (model.type - unit::FirstEnemy) * TextRowsPerEnemy;
    model.name = tableText(textTable::Monster, firstRow);
    model.describe = findText(textTable::Monster, firstRow + 1).value_or("");
    model.method = findText(textTable::Monster, firstRow + 2).value_or("");
    model.attributes = split(findText(textTable::Monster, firstRow + 3).value_or(""), ",");
}

} // namespace

void VU5UnitModel::getModelList(std::vector<VU5UnitModel>& models) {
    for (const UnitRecord& record : towerRecords()) {
        // The reference is good only until the next emplace_back, which may move the elements, so
        // each model is completed within its own round.
        VU5UnitModel& model = models.emplace_back(withBaseNumbers(record));
        addGrowth(model);
        addTowerTexts(model, textTable::Tower, textTable::TowerPerk);
    }
}

// Jobs skip addGrowth, so their models carry just base numbers and texts.
void VU5UnitModel::getJobList(std::vector<VU5UnitModel>& models) {
    for (const UnitRecord& record : jobRecords()) {
        VU5UnitModel& model = models.emplace_back(withBaseNumbers(record));
        model.isJob = true;
        addTowerTexts(model, textTable::Job, textTable::JobPerk);
    }
}

void VU5UnitModel::getEnemyList(std::vector<VU5UnitModel>& models) {
    for (const UnitRecord& record : enemyRecords()) {
        VU5UnitModel& model = models.emplace_back(withBaseNumbers(record));
        addGrowth(model);
        addEnemyTexts(model);
    }
}

// Takes over everything from the other model except the nine members restored below. A member
// added to the class is therefore copied unless it gets a line here.
void VU5UnitModel::copyFromModel(const VU5UnitModel& other) {
    VU5UnitModel copy = other;
    // From here the model's own texts are moved out and stay so until the final assignment brings
    // them back.
    copy.method = std::move(method);
    copy.strengthText = std::move(strengthText);
    copy.agilityText = std::move(agilityText);
    copy.intelligenceText = std::move(intelligenceText);
    copy.levelText = std::move(levelText);
    copy.upgradeDescribes = std::move(upgradeDescribes);
    copy.attributes = std::move(attributes);
    copy.appearance = appearance;
    copy.isJob = isJob;
    *this = std::move(copy);
}

int VU5UnitModel::getModelDemage(int level, int grade) const {
    // Grades raise the base before the level factor multiplies it: a basic attack of 20 at grade 3
    // with 4 per grade is 32, and factor 1.5 makes it 48. The level is capped first by the kind
    // and then by the length of the factor list.
    return grown(growDemageRates, std::min(level, getMaxLevel(type)), basicDemage + grade * growDemage);
}

int VU5UnitModel::getModelHP(int level, int grade) const {
    return grown(growHpRates, std::min(level, getMaxLevel(type)), basicHp + grade * growHp);
}

int VU5UnitModel::getModelDefense() const {
    return valueFor(bornDefense, type, 0);
}

// Middle towers stay at level 1, advanced towers and heroes reach 11, and the rest stop at 6. A
// level of 8 on a kind limited to 6 therefore counts as 6 in the attack and health sums.
int VU5UnitModel::getMaxLevel(int type) {
    if (!canUpLevel(type))
        return 1;
    return canUpGrade(type) ? 11 : 6;
}

// Equipment and grades share one condition, so widening canUpGrade also opens equipment and raises
// the level limit to 11.
bool VU5UnitModel::canUseEquip(int type) {
    return canUpGrade(type);
}

bool VU5UnitModel::canUpLevel(int type) {
    return VU5TowerInfo::getTowerType(type) != towerType::Middle;
}

bool VU5UnitModel::canUpGrade(int type) {
    return isOneOf(VU5TowerInfo::getTowerType(type), towerType::Advanced, towerType::Hero);
}

int VU5UnitModel::getEquipIndexByName(const std::string& itemName) {
    return VU5ItemInfo::getItemIndex(itemName);
}

std::string VU5UnitModel::getShortString(int type) {
    // Kinds outside the caption table get an empty string.
    const IdValue* caption = findRow(shortCaptionTexts, &IdValue::id, type);
    return caption ? allText(caption->value) : "";
}

// Unlike the method member, which addEnemyTexts reads from the text table, this advice is fixed in
// Chinese and exists for Raptor alone; other kinds get an empty string.
std::string VU5UnitModel::getMethod(int type) {
    return type == unit::Raptor ? "建议使用巫师使迅猛兽减速,落单的迅猛兽嘲讽住,火力输出之" : "";
}
