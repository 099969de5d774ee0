/*
 * Holds the dragons' growth, mood and special attack figures, mostly as lookups in constant
 * tables. The damage and crit formulas of the other stat sources call moodFactor, which finds the
 * row for a mood and a stat. Growth is picked by the dragon's kind and size, then multiplied by
 * power on top of the model's basic value.
 */
#include "app/ids/BallIds.h"
#include "battle/unit/stats/StatTerms.h"

namespace {

// The order is binding: moodFactor compares these values directly with the number in
// dragonMoodType.
enum Mood { Angry, Cheerful, Gentle, Hasty, Lazy, Hungry, Furious, Brave };

struct MoodEffect {
    Mood mood;
    DragonStat stat;
    /// For a mood value up to 100, up to 250, and above.
    float factors[3];
};

// A pair without a row leaves the stat alone, so Gentle, which has none, changes nothing.
constexpr MoodEffect MoodEffects[] = {
    {Angry, DragonStat::Damage, {1.1f, 1.2f, 1.4f}},
    {Cheerful, DragonStat::Speed, {1.2f, 1.3f, 1.5f}},
    {Hasty, DragonStat::Damage, {1.1f, 1.2f, 1.3f}},
    {Lazy, DragonStat::Hp, {1.1f, 1.3f, 1.5f}},
    {Hungry, DragonStat::Damage, {0.5f, 0.5f, 0.5f}},
    {Hungry, DragonStat::Hp, {0.5f, 0.5f, 0.5f}},
    {Hungry, DragonStat::Speed, {1 / 1.5f, 1 / 1.5f, 1 / 1.5f}},
    {Furious, DragonStat::CritDamage, {1.08f, 1.15f, 1.2f}},
    {Brave, DragonStat::CritRate, {1.05f, 1.1f, 1.15f}},
};

constexpr int DragonSizes = 5;

/// What each grade adds, by the dragon's size.
struct Growth {
    float damage[DragonSizes];
    float hp[DragonSizes];
};

constexpr Growth WhiteGrowth{{1, 1.8f, 2.5f, 2.5f, 2.5f}, {30, 45, 65, 65, 65}};
constexpr Growth ElementalGrowth{{1, 1.5f, 2, 2.5f, 3}, {30, 45, 65, 90, 110}};
constexpr Growth MagicalGrowth{{1, 2, 2.6f, 3.1f, 3.5f}, {30, 40, 50, 60, 70}};

const Growth& growthOf(const VU5UnitLayer& dragon) {
    if (dragon.isType(unit::FrostDragon, unit::FireDragon))
        return ElementalGrowth;
    return dragon.isType(unit::ShadowDragon, unit::MagicDragon) ? MagicalGrowth : WhiteGrowth;
}

// Clamping keeps the index inside the growth tables for levels above 4 or below 0; units that
// aren't dragons use the first column.
int sizeOf(const VU5UnitLayer& dragon) {
    return dragon.isDragon() ? std::clamp(dragon.dragonLevel, 0, DragonSizes - 1) : 0;
}

} // namespace

float moodFactor(const VU5UnitLayer& dragon, DragonStat stat) {
    if (dragon.dragonMoodType < 0 || !dragon.isDragon())
        return 1;
    for (const MoodEffect& effect : MoodEffects) {
        // The two comparisons add up to the column: a mood of 100 gives 0, 180 gives 1 and 251
        // gives 2.
        if (effect.mood == dragon.dragonMoodType && effect.stat == stat)
            return effect.factors[(dragon.dragonMood > 100) + (dragon.dragonMood > 250)];
    }
    return 1;
}

float VU5UnitLayer::getDragonDemageGrow() const {
    return growthOf(*this).damage[sizeOf(*this)];
}

float VU5UnitLayer::getDragonHpGrow() const {
    return growthOf(*this).hp[sizeOf(*this)];
}

// A fire dragon of level 2 and power 4 adds 4 * 2 = 8 to its basic damage.
int VU5UnitLayer::getDragonOriginDemage() const {
    return whole(model.getBasicDemage() + power * getDragonDemageGrow());
}

int VU5UnitLayer::getDragonOriginHp() const {
    return whole(model.getBasicHp() + power * getDragonHpGrow());
}

// Rounds up to whole fifties: 0 pieces cost 0, 50 cost 1 and 51 cost 2.
int VU5UnitLayer::getUpgradeCostFrostPiece() const {
    return (frostPieces + 49) / 50;
}

int VU5UnitLayer::getDragonChargeBall() const {
    if (isType(unit::FrostDragon))
        return ballKind::DragonFire3;
    return isType(unit::FireDragon) ? ballKind::DragonFire4 : ballKind::DragonFire2;
}

float VU5UnitLayer::getDragonChargeHeight() const {
    return isType(unit::FrostDragon, unit::FireDragon) ? 40 : 70;
}

// One ghost at first, two from level 2 and three from level 4.
int VU5UnitLayer::getShadowGhostLimit() const {
    return 1 + (dragonLevel >= 2) + (dragonLevel >= 4);
}

float VU5UnitLayer::getLaserContinueTime() const {
    return 10 * dragonLevel + 50;
}

float VU5UnitLayer::getDragonLaserCountMax() const {
    return getLaserContinueTime() + 200;
}
