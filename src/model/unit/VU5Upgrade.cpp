/*
 * Answers what a unit type can learn or turn into, from constant tables and ranges of type ids.
 * The skill queries find the type's row, copy its normal or ultimate list and swap in gift
 * versions; the combined list and the ultimate test build on those two and so see the same swaps.
 * The job and upgrade queries also look at the running battle, and the job query at the learnt
 * techs, so their answers can change between calls. The yes-or-no questions at the end take
 * nothing but the type id. Nothing here changes any state, and a type without an entry gets an
 * empty list.
 */
#include "model/unit/VU5Upgrade.h"

#include "app/VU5Global.h"
#include "app/ids/JobIds.h"
#include "app/ids/SkillIds.h"
#include "battle/CurrentBattle.h"
#include "battle/VU5BattleLayer.h"
#include "model/tech/VU5TechInfo.h"
#include "model/unit/VU5UnitModel.h"
#include "tables/data/Lookup.h"

namespace {

// The lists refer to constant arrays that live as long as the table itself. A row built inside a
// function and returned from it would be left pointing at a dead array, so new rows belong in the
// table.
struct SkillSet {
    int type;
    std::initializer_list<int> normal;
    std::initializer_list<int> ultra;
};

// Empty braces in the last place mean that the kind has no ultimate skill, as for ShadowSong. The
// rows name the plain skills; gift versions are swapped in on reading and need no entry here.
const SkillSet skillSets[] = {
    {unit::HeavySwordman, {skill::ChopBlade, skill::QuickBlade, skill::BreakBlade}, {skill::DragonBlade}},
    {unit::Cavalry, {skill::SpeedCharge, skill::PowerCharge, skill::Horse}, {skill::TeamCharge}},
    {unit::Berserker, {skill::HealBerserk, skill::PowerBerserk, skill::RoarBerserk}, {skill::BloodBerserk}},
    {unit::Guard, {skill::ShieldRaise, skill::ToughHealth}, {skill::ShieldWall}},
    {unit::Hammerman, {skill::CrashHammer, skill::BoomHammer, skill::HeavyHammer}, {skill::SoulHammer}},
    {unit::LoyalBow, {skill::SkyFire, skill::CritEnhance}, {skill::ArrowRain}},
    {unit::GundamBow, {skill::EnhanceShoot, skill::EnergyReflect, skill::EnergyNet}, {skill::EnergyPara}},
    {unit::Ranger, {skill::PoisonEnhance, skill::PoisonInfect, skill::PoisonMush}, {skill::PoisonSwamp}},
    {unit::Trainer, {skill::Eagle, skill::Hedgehog, skill::Bear}, {skill::BeastBerserk}},
    {unit::Sniper, {skill::HeadShoot, skill::DoubleShoot, skill::HeadTag}, {skill::Sniper}},
    {unit::Wizard, {skill::Blizzard, skill::IcePiece, skill::SnowRange}, {skill::IceWorld}},
    {unit::Warlock, {skill::BigFireBall, skill::FlameEnhance, skill::FlameDeadly}, {skill::Meteor}},
    {unit::Arcanist, {skill::ArcaneLight, skill::ArcaneQuick, skill::ArcaneBarrage, skill::ArcaneTime}, {skill::Sheep}},
    {unit::Conjurer, {skill::QuickCharge, skill::Punish, skill::Thunder}, {skill::Transform}},
    {unit::Necromancer, {skill::SkeletonMage, skill::SkeletonKnight, skill::Sacrifice}, {skill::SoulShake}},
    {unit::Minister, {skill::Holy, skill::Clean, skill::Confess}, {skill::HealAll}},
    {unit::Bishop, {skill::HolyQuick, skill::HolyHeal, skill::ReleaseUndead}, {skill::CrazyEye}},
    {unit::Seer, {skill::CritalSword, skill::Abraham, skill::HeavenArmour}, {skill::HolyShine}},
    {unit::Druid, {skill::PlantTree, skill::Spring, skill::BigWind}, {skill::Peace}},
    {unit::Shaman, {skill::ChainLightning, skill::HealTotem, skill::FireTotem}, {skill::BloodThirsty}},
    {unit::Assassin, {skill::BackstabEnhance, skill::BloodBurst, skill::SneakStrike}, {skill::SneakBackstab}},
    {unit::Stalker, {skill::Interest, skill::Loan, skill::Shovel}, {skill::Bombardment}},
    {unit::Pirate, {skill::Spout, skill::TideMap, skill::Piranha}, {skill::WaterBlade}},
    {unit::Shadower, {skill::ShadowMaster, skill::ShadowCopy, skill::ShadowReflect}, {skill::ShadowArmy}},
    {unit::Bard,
     {skill::PoetCloud, skill::PoetFire, skill::PoetWater, skill::PoetHappy, skill::PoetThunder, skill::PoetShadow,
      skill::PoetHoly, skill::PoetNight},
     {skill::PoetCharm}},
    {unit::LightBlade, {skill::BladeWrath, skill::BladeQuick, skill::BladeZhen}, {skill::BladeStorm}},
    {unit::HolyKnight, {skill::Attendant, skill::HolyCharge, skill::Horse2}, {skill::TeamCharge2}},
    {unit::WindWalker, {skill::GreenPotion, skill::BluePotion, skill::GrapePotion}, {skill::PoisonAll}},
    {unit::SoulMage, {skill::SoulSplit, skill::SoulAbility}, {skill::SoulBomb}},
    {unit::DwarfCreater, {skill::ForgeTable, skill::Battery, skill::Furnace}, {skill::ArmedForces}},
    {unit::DragonKnight, {skill::Sweep, skill::DragonContract, skill::DragonBlood}, {skill::DragonWhistle}},
    {unit::ShadowSong, {skill::Chakram, skill::HuntInstinct, skill::Avenge}, {}},
    {unit::PhantomBlade, {skill::KnifeFan, skill::StiflingDagger, skill::Grace}, {skill::KnifeSky}},
    {unit::Shopper, {skill::Key, skill::Key2}, {}},
    {unit::Bear, {skill::ClawStrike}, {}},
    {unit::ForgeTable, {skill::UpFighter, skill::UpArcher, skill::UpMage, skill::UpPriest}, {}},
    {unit::Battery, {skill::BatteryUpgrade}, {}},
    {unit::WhiteDragon, {skill::WhiteGrow, skill::WhitePressure, skill::WhiteAir, skill::WhiteAirflow}, {}},
    {unit::FrostDragon,
     {skill::SorbIce, skill::FrostBall, skill::FrostBreath, skill::FrostBlood, skill::FrostTooth, skill::FrostCoffin},
     {}},
    {unit::ShadowDragon,
     {skill::Flutter, skill::WindDragon, skill::IronBreath, skill::ShadowWill, skill::WindShadow, skill::FearShadow},
     {}},
    {unit::FireDragon,
     {skill::Embers, skill::FireBall, skill::FlameBreath, skill::FrozenFlame, skill::FlameClaw, skill::FlameRoad},
     {}},
    {unit::MagicDragon,
     {skill::DevilStone, skill::MagicPool, skill::ArcaneBall, skill::ArcaneFlood, skill::ImageEsse,
      skill::TwistedNether},
     {}},
};

constexpr int GiftLevelOfReplacements = 8;
// Matched by skill id alone, whatever the unit type, so a skill listed for two kinds would be
// swapped for both.
constexpr IdValue replacements[] = {{skill::SpeedCharge, skill::SpeedChargeGift},
                                    {skill::Sniper, skill::SniperGift},
                                    {skill::Spring, skill::SpringGift}};

struct HeroJobs {
    int hero;
    int first;
    int awakeningTech;
};

constexpr int NoAwakening = -1;
// A hero without a row, such as ShadowSong, is offered no job at all. DragonKnight has a row but
// no awakening, so its offer is a single job.
constexpr HeroJobs heroJobs[] = {
    {unit::LightBlade, job::LightBladeMaster, tech::AwakenDarkBlade},
    {unit::HolyKnight, job::GoldenKnight, tech::AwakenSkyKnight},
    {unit::WindWalker, job::PoisonWalker, tech::AwakenPlagueWalker},
    {unit::SoulMage, job::SoulMageMaster, tech::AwakenEvilMageMaster},
    {unit::DwarfCreater, job::TitanCreater, tech::AwakenDwarfDestroyer},
    {unit::DragonKnight, job::DragonLord, NoAwakening},
    {unit::PhantomBlade, job::ShadowBlade, tech::AwakenNightApostle},
};

// Works on its own copy, so the table keeps the plain ids. A swapped skill stays in its place:
// Cavalry's first skill is SpeedCharge at gift level 7 and SpeedChargeGift at level 8, while
// PowerCharge and Horse, which have no replacement, pass through unchanged.
std::vector<int> atGiftLevel(std::vector<int> skills, int giftLevel) {
    if (giftLevel >= GiftLevelOfReplacements)
        for (int& id : skills)
            id = valueFor(replacements, id, id);
    return skills;
}

/// The lesson on changing jobs expects a single choice.
bool isTeachingJobs(int hero) {
    constexpr int LessonStage = 5;
    // The pointer is null when no battle is running, and then the lesson does not apply.
    const VU5BattleLayer* battle = currentBattle();
    return hero == unit::LightBlade && battle && battle->isTeachBattle && battle->chapter == 0 &&
           battle->stage == LessonStage;
}

// The marker is tested first, so it never reaches the tech lookup as if it were a tech id.
// Infinite awakening stands in for the learnt tech only; it overrides neither the marker nor the
// lesson.
bool canAwaken(const HeroJobs& jobs) {
    return jobs.awakeningTech != NoAwakening && !isTeachingJobs(jobs.hero) &&
           (global().infiniteAwakening || techInfo().isLearnt(jobs.awakeningTech));
}

/// The two forms that otherwise stand on the road are plain upgrades on the arena stage.
std::vector<int> withExtraUpgrade(std::vector<int> upgrades, int extra) {
    // The extra form goes last, so the usual ones keep their places. On the arena stage Fighter
    // offers five kinds with ShieldMan as the fifth; elsewhere, or without a battle, it offers
    // four.
    if (const VU5BattleLayer* battle = currentBattle(); battle && battle->arenaStage)
        upgrades.push_back(extra);
    return upgrades;
}

// Guards the subtraction in getUpgradeList: for a type outside this range the offset would lead to
// an unrelated id. The test relies on the numeric order of the ids, so renumbering them changes
// its answer.
bool leadsToClass(int type) {
    return isBetween(type, unit::Swordman, unit::Singer) && type != unit::SecondPirate;
}

} // namespace

std::vector<int> VU5Upgrade::getNormalSkillList(int type, int giftLevel) {
    const SkillSet* set = findRow(skillSets, &SkillSet::type, type);
    return set ? atGiftLevel(set->normal, giftLevel) : std::vector<int>{};
}

// Returns a list even though no row names more than one ultimate skill, so callers must be ready
// for an empty one.
std::vector<int> VU5Upgrade::getUltraSkillList(int type, int giftLevel) {
    const SkillSet* set = findRow(skillSets, &SkillSet::type, type);
    return set ? atGiftLevel(set->ultra, giftLevel) : std::vector<int>{};
}

// The ultimate skill lands right behind the normal ones, so its index depends on the kind: 2 for
// Guard, which has two normal skills, and 4 for Arcanist, which has four.
std::vector<int> VU5Upgrade::getAllSkillList(int type, int giftLevel) {
    std::vector<int> skills = getNormalSkillList(type, giftLevel);
    for (int ultra : getUltraSkillList(type, giftLevel))
        skills.push_back(ultra);
    return skills;
}

// Compares with the list after the gift swap, so the caller must pass the unit's real gift level.
// For a Sniper at level 8 the ultimate is SniperGift, and asking about the plain Sniper skill
// gives false.
bool VU5Upgrade::isUltraSkill(int type, int skillId, int giftLevel) {
    return listHas(getUltraSkillList(type, giftLevel), skillId);
}

// The first job always leads the list, and the awakened one follows when it is open. Since a hero
// with a job gets an empty list, the choice between the two is made once, at the first change of
// job.
std::vector<int> VU5Upgrade::getJobList(int type, int currentJob) {
    const HeroJobs* jobs = findRow(heroJobs, &HeroJobs::hero, type);
    if (!jobs || currentJob != job::None)
        return {};
    if (canAwaken(*jobs))
        return {jobs->first, VU5TechInfo::getHeroJob(type)};
    return {jobs->first};
}

// Base towers branch into several middle forms, and a middle form leads on to exactly one class.
// For example, Archer offers Longbow, and Longbow offers the kind whose id lies MiddleFormOffset
// below its own.
std::vector<int> VU5Upgrade::getUpgradeList(int type) {
    switch (type) {
    case unit::Fighter:
        return withExtraUpgrade({unit::Swordman, unit::Knight, unit::Barbarian, unit::Dwarf}, unit::ShieldMan);
    case unit::Archer: return {unit::Longbow, unit::Scout, unit::Hunter, unit::Rifleman, unit::MachineBow};
    case unit::Mage: return {unit::Magician, unit::Firecaster, unit::Scholar, unit::Caster, unit::DeathEater};
    case unit::Priest: return {unit::Cleric, unit::Preacher, unit::Sage, unit::Recluse, unit::WitchDoctor};
    case unit::Rogue: return withExtraUpgrade({unit::Thief, unit::Killer, unit::Pirate, unit::Ninja}, unit::Singer);
    // Pirate is offered by Rogue like a middle form but names itself as the next step, so no
    // offset is subtracted.
    case unit::Pirate: return {unit::Pirate};
    // The braces build a list of one element holding that id, not a list of that length.
    // SecondPirate ends up with an empty list, because leadsToClass leaves it out.
    default: return leadsToClass(type) ? std::vector{type - unit::MiddleFormOffset} : std::vector<int>{};
    }
}

bool VU5Upgrade::isBase(int type) {
    return isBetween(type, unit::Fighter, unit::Rogue);
}

bool VU5Upgrade::isSecond(int type) {
    return isBetween(type, unit::Warrior, unit::Bandit);
}

bool VU5Upgrade::isHero(int type) {
    return VU5UnitModel::isHero(type);
}

// Decided from the id ranges without asking getUpgradeList. Whoever adds a kind has to keep the
// two in step by hand.
bool VU5Upgrade::canUpgrade(int type) {
    return isBase(type) || isSecond(type) || leadsToClass(type);
}

// The four kinds named here have rows in the skill table but no ultimate skill. A new kind with
// skills that canUpGrade does not cover has to be added here too.
bool VU5Upgrade::isSkill(int type) {
    return VU5UnitModel::canUpGrade(type) || isOneOf(type, unit::Shopper, unit::Bear, unit::ForgeTable, unit::Battery);
}

// The range takes in whatever ids are numbered between its ends, so a new id placed there joins
// silently.
bool VU5Upgrade::isHasHero(int type) {
    return isBetween(type, unit::Hammerman, unit::Knight) ||
           isOneOf(type, unit::Berserker, unit::ShieldMan, unit::Bear, unit::TreeBaby);
}
