/*
 * Turns a skill model into a skill with numbers, text, cost and charge. initWithModel comes first;
 * getNumber then works out each number once from level and the owner's gifts, and getDescribe
 * builds the text from those. During battle, add collects time and raises a flag in the data of
 * the skill's side when the charge is full. Public skills report the charge of a shared instance
 * instead of their own.
 */
#include "model/skill/VU5Skill.h"

#include "battle/CurrentBattle.h"
#include "battle/VU5BattleLayer.h"
#include "battle/field/VU5BattleData.h"
#include "battle/unit/VU5UnitLayer.h"
#include "model/skill/VU5SkillModel.h"
#include "model/unit/VU5Upgrade.h"
#include "tables/data/Lookup.h"

using namespace skill;

namespace {

/// A gift that improves one number of one of its unit's skills.
struct GiftBonus {
    int skillId;
    int number; ///< Counted from 1.
    int unitType;
    int giftLevel;
    // Added after scaling, and may be negative, as for Furnace.
    int added;
    double factor = 1;
    double divisor = 1;
};

constexpr GiftBonus giftBonuses[] = {
    {QuickBlade, 1, unit::HeavySwordman, 8, 8},
    {BloodBerserk, 1, unit::Berserker, 8, 4},
    {ArrowRain, 1, unit::LoyalBow, 7, 4},
    {EnergyNet, 1, unit::GundamBow, 9, 200},
    {ArcaneLight, 1, unit::Arcanist, 7, 0, 1, 1.15},
    {Sheep, 1, unit::Arcanist, 9, 0, 1.3},
    {Abraham, 1, unit::Seer, 9, 0, 2},
    {ChainLightning, 2, unit::Shaman, 7, 1},
    {Bombardment, 2, unit::Stalker, 9, 0, 2},
    {BloodBurst, 1, unit::Assassin, 7, 30},
    {BloodBurst, 2, unit::Assassin, 7, 5},
    {Spout, 1, unit::Pirate, 9, 17},
    {PoetCharm, 1, unit::Bard, 9, 0, 1.3},
    {BladeQuick, 1, unit::LightBlade, 7, 5},
    {Furnace, 3, unit::DwarfCreater, 8, -4},
    {KnifeFan, 1, unit::PhantomBlade, 9, 25},
};

// The first row that fits skill, number and an owned gift is the only one applied. The scaled
// value loses its fraction before the addition: ArcaneLight's 100 divided by 1.15 becomes 86, and
// QuickBlade's 20 becomes 28.
int withGifts(int value, int skillId, int number, const VU5UnitLayer& owner) {
    for (const GiftBonus& bonus : giftBonuses)
        if (bonus.skillId == skillId && bonus.number == number && owner.hasGift(bonus.unitType, bonus.giftLevel))
            return static_cast<int>(value * bonus.factor / bonus.divisor) + bonus.added;
    return value;
}

// Limits that are the same for both sides; the others come from the battle data in getCountMax.
constexpr IdValue fixedCharges[] = {{ArcaneTime, 260}, {PlantTree, 100}, {BigWind, 200}};

/// Each casting doubles the price of the next.
int castingCost(int cost, int forgeLevel, const VU5UnitLayer* craftsman) {
    constexpr double TechCoreCap = 5000;
    // Worked out as a double because repeated doubling can pass the range of int; the result is
    // held to that range at the end. A cost of 100 at forge level 3 gives 800, or 720 with the
    // gift.
    double price = std::ldexp(cost, forgeLevel);
    if (craftsman && craftsman->hasGift(unit::DwarfCreater, 3))
        price *= 0.9;
    // The cap comes after the discount: 100 at forge level 6 is 6400, then 5760, then 5000.
    if (craftsman && craftsman->hasEffect(equipEffect::TechCore))
        price = std::min(price, TechCoreCap);
    return static_cast<int>(std::min<double>(price, std::numeric_limits<int>::max()));
}

} // namespace

void VU5Skill::initWithModel(const VU5SkillModel& model) {
    skillId = model.skillId;
    name = model.name;
    maxLevel = model.levelLimit;
    level = 1;
    cost = model.getCost();
    describeList = model.describeList;
    values = {model.number1, model.number2, model.number3, model.number4};
    usable = model.useType == VU5SkillModel::Usable;
}

// Keeps its first answer, so level and owner have to be set before the first call or a later
// change will not show. The index counts from 0, while the gift table counts from 1. A level above
// maxLevel uses the value at maxLevel.
int VU5Skill::getNumber(int index) const {
    std::optional<int>& number = settledNumbers[index];
    if (!number) {
        const int value = values[index].atLevel(std::min(level, maxLevel));
        number = owner ? withGifts(value, skillId, index + 1, *owner) : value;
    }
    return *number;
}

// A value of 25 reads "2.5" at scale 1, "0.25" at scale 2 and "25" at any other scale.
std::string VU5Skill::getnumberDescribe(int scale, int value) {
    if (scale == 1)
        return fmt::format("{:.1f}", value / 10.0);
    return scale == 2 ? fmt::format("{:.2f}", value / 100.0) : std::to_string(value);
}

std::string VU5Skill::getDescribe() const {
    // A number goes between each two pieces of text, so four numbers allow at most five pieces.
    // The pieces "Deals " and " damage" with the number 30 give "Deals 30 damage".
    if (describeList.empty() || describeList.size() > values.size() + 1)
        return "";
    std::string text = describeList.front();
    for (int i = 0; i + 1 < std::ssize(describeList); ++i)
        text += getnumberDescribe(values[i].displayScale, getNumber(i)) + describeList[i + 1];
    return text;
}

// Without an owner the plain cost holds. A battery upgrade costing 200 comes to 300 at battery
// level 3, as level 1 adds nothing.
int VU5Skill::getCost() const {
    constexpr int CostPerBatteryLevel = 50;
    if (owner && isForgeTableSkill())
        return castingCost(cost, forgeLevel, owner->craftsman);
    if (owner && skillId == BatteryUpgrade)
        return cost + (owner->getBatteryLevel() - 1) * CostPerBatteryLevel;
    return cost;
}

// Null when no battle is running, so callers must check it.
VU5BattleData* VU5Skill::sideData() const {
    const VU5BattleLayer* battle = currentBattle();
    return battle ? battle->getBattleData(side) : nullptr;
}

bool VU5Skill::isPublic() const {
    return isOneOf(skillId, ArcaneLight, ArcaneTime, BigWind, Loan, Shovel, TideMap);
}

float VU5Skill::getCount() const {
    return isPublic() && sharedInstance ? sharedInstance->count : count;
}

// Without a battle the four limits kept by side fall through to the table, which lacks them, and
// give 0, as do skills without a charge.
int VU5Skill::getCountMax() const {
    if (const VU5BattleData* data = sideData()) {
        switch (skillId) {
        case ArcaneLight: return data->skill49CountMax;
        case Loan: return data->skill83CountMax;
        case Shovel: return data->skill84CountMax;
        case TideMap: return data->skill95CountMax;
        default: break;
        }
    }
    return valueFor(fixedCharges, skillId, 0);
}

// Adds to this instance's own count, so a shared charge grows only when this is called on the
// shared instance. The count is not reset here, and the flag is set again on each call while it is
// full.
void VU5Skill::add(float dt) {
    count += dt;
    VU5BattleData* data = sideData();
    if (!data || count < static_cast<float>(getCountMax()))
        return;
    switch (skillId) {
    case ArcaneTime: data->arcaneTimeReady = true; break;
    case BigWind: data->druidStormReady = true; break;
    case Shovel: data->spadeReady = true; break;
    case TideMap: data->bridgeRequested = true; break;
    default: break;
    }
}

bool VU5Skill::isReady() const {
    if (!isPublic() || !sharedInstance)
        return false;
    // Loan depends on the side's pay money being 0 or less, not on its charge.
    if (skillId == Loan) {
        const VU5BattleData* data = sideData();
        return data && data->getThiefPayMoney() <= 0;
    }
    return sharedInstance->count >= static_cast<float>(sharedInstance->getCountMax());
}

// Loan is public too but is left out, in line with isReady.
bool VU5Skill::isColdDown(int skillId) {
    return isOneOf(skillId, ArcaneLight, ArcaneTime, BigWind, Shovel, TideMap);
}

bool VU5Skill::isTrapSkill(int skillId) {
    return isBetween(skillId, TrapStone, TrapTar);
}

// Not the same set as isColdDown: PlantTree is here, though it is not public.
bool VU5Skill::isColdDownTip() const {
    return isOneOf(skillId, ArcaneLight, PlantTree, Shovel);
}

bool VU5Skill::isForgeTableSkill() const {
    return isBetween(skillId, UpFighter, UpPriest);
}

// Free means the first normal skill in the owner's list at its present gift level. The empty check
// must come before front().
bool VU5Skill::isFreeSkill() const {
    if (!owner || isOneOf(owner->getType(), unit::ForgeTable, unit::Battery))
        return false;
    const std::vector<int> skills = VU5Upgrade::getNormalSkillList(owner->getType(), owner->getGiftLevel());
    return !skills.empty() && skills.front() == skillId;
}
