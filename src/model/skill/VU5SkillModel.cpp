/*
 * Expands the skill table into models with one value per level. getModelList sends each record
 * through fromRecord, which fetches the texts, copies the plain fields and hands up to four
 * formulas to setNumbers. setNumbers reads the kind of progression and an optional display scale,
 * then lets appendLinear or appendDiscrete fill the list. The membership tests further down work
 * on ids alone and need no model.
 */
#include "model/skill/VU5SkillModel.h"

#include "app/Engine.h"
#include "app/ids/IdTests.h"
#include "tables/data/Lookup.h"
#include "tables/data/SkillRecords.h"
#include "util/CsvTools.h"

using namespace skill;

namespace {

constexpr std::string_view BooksPerLevel = "线性,1:0";
constexpr std::string_view GoldPerLevel = "线性,1000:500";

/// The numbers of "a:b"; a missing one reads as 0.
std::pair<int, int> numberPair(std::string_view text) {
    std::vector<std::string> pieces = split(text, ":");
    // The resize guarantees two pieces, so a missing one is an empty string, which atoi turns into
    // 0.
    pieces.resize(2);
    return {std::atoi(pieces[0].c_str()), std::atoi(pieces[1].c_str())};
}

void appendLinear(std::string_view parameters, std::vector<int>& values, int count) {
    const auto [first, step] = numberPair(parameters);
    // With "1000:500" and a count of 3 this gives 1000, 1500 and 2000.
    for (int i = 0; i < count; ++i)
        values.push_back(first + i * step);
}

/// Each value holds from its own level up to the next entry's.
void appendDiscrete(std::string_view parameters, std::vector<int>& values, int count) {
    const std::vector<std::string> entries = split(parameters, "|");
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto [fromLevel, value] = numberPair(entries[i]);
        // The last entry has no successor, so it runs to count + 1. For "1:10|3:20" and a count of
        // 5, the first entry adds 3 - 1 = 2 tens and the last adds 6 - 3 = 3 twenties, five values
        // in all.
        const int untilLevel = i + 1 < entries.size() ? numberPair(entries[i + 1]).first : count + 1;
        values.insert(values.end(), std::max(0, untilLevel - fromLevel), value);
    }
}

VU5SkillModel fromRecord(const SkillRecord& record) {
    VU5SkillModel model;
    model.skillId = record.id;
    // Name and description sit in neighbouring rows: skill 3 has its name in row 6 and its
    // description in row 7.
    model.name = tableText(textTable::Skill, 2 * record.id);
    model.describeList = split(tableText(textTable::Skill, 2 * record.id + 1), "x");
    model.imageName = record.image;
    model.levelLimit = record.levels;
    model.cost = record.cost;
    model.useType = record.usable ? VU5SkillModel::Usable : VU5SkillModel::Plain;
    model.unlockBase = record.unlockBase;
    model.unlockStep = record.unlockStep;
    model.upgradeList = split(record.upgrade, ",");

    // The formulas fill the numbers in order, and a record must not hold more than these four
    // slots.
    VU5Number* numbers[] = {&model.number1, &model.number2, &model.number3, &model.number4};
    for (size_t i = 0; i < record.formulas.size(); ++i)
        VU5SkillModel::setNumbers(record.formulas[i], *numbers[i], record.levels);
    // A step of 0 leaves both price lists empty.
    if (record.unlockStep != 0) {
        VU5SkillModel::setNumbers(GoldPerLevel, model.goldCosts, record.levels);
        VU5SkillModel::setNumbers(BooksPerLevel, model.bookCosts, record.levels);
    }
    return model;
}

} // namespace

void VU5SkillModel::getModelList(std::vector<VU5SkillModel>& models) {
    for (const SkillRecord& record : skillRecords())
        models.push_back(fromRecord(record));
}

void VU5SkillModel::setNumbers(std::string_view formula, VU5Number& list, int count) {
    const std::vector<std::string> pieces = split(formula, ",");
    // An empty formula, or one without parameters, leaves the list as it was.
    if (pieces.size() < 2)
        return;

    // A scale word counts only when there are three pieces, and it moves the parameters to the
    // last one: "线性,十进位,5:2" sets scale 1 and reads "5:2".
    const bool scaled = pieces.size() == 3 && isOneOf(pieces[1], "十进位", "百进位");
    if (scaled)
        list.displayScale = pieces[1] == "十进位" ? 1 : 2;
    const std::string& parameters = pieces[scaled ? 2 : 1];

    if (pieces[0] == "线性")
        appendLinear(parameters, list.valueList, count);
    else if (pieces[0] == "离散")
        appendDiscrete(parameters, list.valueList, count);
}

bool VU5SkillModel::isCoSkill(int skillId) {
    return isOneOf(skillId, HeadTag, ArcaneTime, BigWind, BloodBurst, Piranha, Avenge);
}

int VU5SkillModel::getSkillTypeForTrap(int trapKind) {
    // Relies on the trap skills following TrapStone in the same order as the trap kinds, kind 0
    // being TrapStone itself.
    return isBetween(trapKind, 0, TrapTar - TrapStone) ? TrapStone + trapKind : -1;
}

std::string VU5SkillModel::getDescribe(int index) const {
    const std::string* piece = rowAt(describeList, index);
    return piece ? *piece : "";
}

bool VU5SkillModel::isUltra() const {
    return isOneOf(skillId, DragonBlade, TeamCharge, BloodBerserk, SoulHammer, ShieldWall, ArrowRain, EnergyPara,
                   PoisonSwamp, BeastBerserk, Sniper, IceWorld, Meteor, Sheep, skill::Transform, SoulShake, HealAll,
                   CrazyEye, HolyShine, BloodThirsty, Peace, Bombardment, SneakBackstab, ShadowArmy, WaterBlade,
                   PoetCharm, BladeStorm, TeamCharge2, PoisonAll, SoulBomb, ArmedForces, DragonWhistle, KnifeSky,
                   SniperGift);
}

bool VU5SkillModel::isPvP() const {
    return isOneOf(skillId, DragonBlade, Horse, TeamCharge, BloodBerserk, SoulHammer, ShieldRaise, EnergyPara,
                   PoisonSwamp, BeastBerserk, Sniper, IceWorld, Sheep, HealAll, CrazyEye, Bombardment, SneakBackstab,
                   WaterBlade, Horse2, PoisonAll, SoulBomb, DragonWhistle, QiMaster, SniperGift);
}
