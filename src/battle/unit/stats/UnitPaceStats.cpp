/*
 * Works out how long a unit waits between actions and how far it can strike. The wait is an
 * interval, so a smaller number means a faster unit: speeds divide it and hindrances multiply it.
 * getActionMax() first looks for a fixed pace, and failing that sends the basic interval through a
 * chain of helpers, and getAttackRange() passes a range along a similar chain. The order within
 * both matters, because some steps replace the value while later ones scale what they find. The
 * two meet in holyHaste(), which measures its circle by the attack range.
 */
#include "battle/records/VU5Shield.h"
#include "battle/unit/stats/StatTerms.h"

#include <optional>

namespace {

// The floor under the computed interval in getActionMax(), and also the burst interval of kinds
// without one of their own. Fixed paces return before the floor is applied.
constexpr int ShortestInterval = 5;

// Both basic getters test this first and return a constant, so model, equipment and dexterity do
// not count for such a unit.
bool isStrongSkull(const VU5UnitLayer& unit) {
    return unit.isType(unit::Morte) && unit.petOwnInterval;
}

/// Some states set the pace outright.
std::optional<int> fixedInterval(const VU5UnitLayer& unit) {
    // The meteors share 200 between them: four give 50, ten give 20. Testing the count first keeps
    // the division away from zero.
    if (unit.isArrowMeteor && unit.arrowMeteorCount > 0)
        return whole(2.0f / unit.arrowMeteorCount * 100);
    // The first state that holds wins, so a unit with both raking and magicRiotOn set gets 20 and
    // not 15.
    if (unit.raking)
        return 20;
    if (unit.magicRiotOn)
        return 15;
    if (unit.farStrike)
        return 30;
    // An empty result tells getActionMax() to compute the interval step by step.
    return {};
}

// The ability and the mount scale the interval first, then the switch adds at most one factor for
// the kind. An Assault Necromancer in PvP therefore waits 16 times as long.
float withKindAndGifts(const VU5UnitLayer& unit, float interval) {
    if (unit.hasAbi(ability::Assault))
        interval *= 4;
    if (unit.rideHorse() && !unit.isOnFoot() && unit.inPvp())
        interval *= 0.75f;
    switch (unit.getType()) {
    case unit::Necromancer: return unit.inPvp() ? interval * 4 : interval;
    // Level 1 leaves the interval alone; level 6 divides it by 1.5, turning 30 into 20.
    case unit::Battery: return interval / (1 + 0.1f * (unit.batteryLevel - 1));
    case unit::GundamBow: return unit.inEnergyNet && unit.getGiftLevel() >= 6 ? interval / 1.2f : interval;
    case unit::Cavalry: return unit.getGiftLevel() >= 9 ? interval / 1.15f : interval;
    case unit::Bishop:
    case unit::HolyKnight: return unit.getGiftLevel() >= 9 ? interval / 1.1f : interval;
    case unit::Assassin: return hasPerk(unit, perk::TwinDaggers) ? interval * 0.5f : interval;
    default: return interval;
    }
}

float berserkFactor(const VU5UnitLayer& unit) {
    if (unit.isType(unit::Berserker))
        return (unit.inPvp() ? 0.35f : 0.22f) * (unit.getGiftLevel() >= 4 ? 0.8f : 1);
    return unit.isType(unit::Barbarian) ? 0.4f : 1;
}

// The three pet kinds speed up from their present interval by their master's factor, and keep it
// when there is no master or no positive factor. Other kinds ignore the interval passed in and get
// a constant.
float burstInterval(const VU5UnitLayer& unit, float interval) {
    if (!unit.isType(unit::Hedgehog, unit::HugeHedgehog, unit::Bear))
        return unit.isType(unit::GundamBow) ? 15 : ShortestInterval;
    return unit.master && unit.master->attackSpeedFactor > 0 ? interval / unit.master->attackSpeedFactor : interval;
}

// Order matters here. A burst can discard the berserk and event haste before it, focusShots
// discards whatever came before, and dragonSky overrides the whole method. The steps that follow
// in getActionMax() still scale the result.
float withFrenzies(const VU5UnitLayer& unit, float interval) {
    if (unit.berserking)
        interval *= berserkFactor(unit);
    if (unit.eventHasteTime > 0)
        interval /= plusPercent(30);
    if (unit.bursting)
        interval = burstInterval(unit, interval);
    if (unit.actionAdvanced)
        interval /= 1 + unit.advanceRate;
    // The value is the divisor itself, not a percentage: 2 halves the interval. The test above
    // zero guards the division.
    if (unit.bloodthirsty && unit.bloodthirstyValue > 0)
        interval /= unit.bloodthirstyValue;
    if (unit.focusShots > 0)
        interval = 12;
    return unit.dragonSky ? 25 : interval;
}

/// The bishop quickens with every enemy near him, and more with an undead one among them.
float holyHaste(const VU5UnitLayer& bishop) {
    constexpr int MostEnemies = 12;
    // The circle is 18 percent wider than the attack range, so whatever changes getAttackRange()
    // also changes the bishop's pace.
    const float reach = 1.18f * bishop.getAttackRange();
    const Point centre = bishop.getUnitCenter();
    const bool everywhere = bishop.inPvp();
    int near = 0;
    bool undead = false;
    for (const VU5UnitLayer* enemy : bishop.enemies()) {
        // In PvP distance does not matter and enemies count wherever they stand.
        if (!everywhere && centre.distance(enemy->getUnitCenter()) > reach)
            continue;
        // This comes before the count so that the twelfth enemy can still bring the undead bonus.
        // Enemies after the twelfth are not looked at.
        undead = undead || enemy->isUndead();
        if (++near == MostEnemies)
            break;
    }
    // One undead or several give the same single bonus. With a rate of 0.02, an undead bonus of
    // 0.1 and five enemies near, one of them undead, the speed is 1 + 0.1 + 0.1 = 1.2.
    return 1 + near * bishop.holyHasteRate + (undead ? bishop.holyHasteUndead : 0);
}

/// A minister with few friends left tires against other players.
float loneMinisterSpeed(int livingTowers) {
    if (livingTowers > 2)
        return 1;
    // The caller divides by this, so two towers stretch the interval by 1.25 and one or none by
    // 2.5.
    return livingTowers == 2 ? 0.8f : 0.4f;
}

float withOwnSkills(const VU5UnitLayer& unit, float interval) {
    if (unit.shield)
        interval /= plusPercent(unit.shield->actionBonus);
    if (unit.hasHolyHaste && !unit.peace)
        interval /= holyHaste(unit);
    switch (unit.getType()) {
    // The light rate counts five times for a Caster and four times for a Conjurer.
    case unit::Caster: return interval / (1 + unit.getLightRate() * 100 / 20);
    case unit::Conjurer: return interval / (1 + unit.getLightRate() * 100 / 25);
    // Each soul level after the first takes off 1.5, down to 20: an interval of 30 becomes 24 at
    // level 5 and 20 at level 11. The limit also lifts an interval that arrives below 20.
    case unit::SoulMage: return std::max(interval - 1.5f * (unit.soulLevel - 1), 20.0f);
    case unit::Assassin: return unit.teamAttacking ? interval * 0.5f : interval;
    case unit::Minister: return unit.inPvp() ? interval / loneMinisterSpeed(unit.ownData()->pvpUnitCount) : interval;
    default: return interval;
    }
}

// The share of the interval saved for one connected neighbour. Zero marks a kind that gains
// nothing, and withFriendsHelp() then skips counting neighbours.
float hammerHastePerNeighbour(const VU5UnitLayer& unit) {
    switch (unit.getType()) {
    case unit::Hammerman: return unit.getGiftLevel() >= 2 ? 0.03f : 0.02f;
    case unit::DwarfCreater: return 0.02f;
    case unit::Dwarf: return 0.01f;
    default: return 0;
    }
}

float withFriendsHelp(const VU5UnitLayer& unit, float interval) {
    // The poet's rate is a percentage, so 20 leaves 0.8 of the interval.
    if (unit.poet.actionRate > 0)
        interval *= 1 - unit.poet.actionRate / 100;
    if (unit.isType(unit::Pirate) && unit.battle() && unit.battle()->isAutoFight())
        interval *= 0.3f;
    if (unit.isPriest() && unit.ownData())
        interval /= 1 + unit.ownData()->forgePriest;
    // A negative neighbour count is taken as none. Three neighbours at 0.03 with a craft advance
    // of 1 leave 1 - 0.09 = 0.91 of the interval.
    if (const float share = hammerHastePerNeighbour(unit); share > 0)
        interval *= 1 - std::max(connectedNeighbours(unit), 0) * share * unit.getCraftConnectAdvance();
    if (unit.berserkBlastRate > 0)
        interval *= 1 - unit.berserkBlastValue;
    if (unit.healHaste > 0)
        interval /= plusPercent(unit.healHaste);
    return interval;
}

/// What the statuses multiply the interval by.
float statusFactor(const VU5UnitLayer& unit) {
    // The factors multiply rather than add: three frost stacks give 1.3, and ink together with a
    // faint makes the wait nine times as long.
    float factor = (1 + unit.slowAura) * (1 + 0.1f * std::max(unit.frostCount, 0));
    if (unit.blastTime > 0)
        factor *= 0.5f;
    if (unit.inkTime > 0)
        factor *= 3;
    if (unit.faintTime > 0)
        factor *= 3;
    // A slow rate of 0.5 doubles the interval. The lower bound of 0.01 keeps a rate of 1 or more
    // from dividing by zero or turning the interval negative; the factor then stops at 100.
    if (unit.actionSlowRate > 0)
        factor /= std::max(1 - unit.actionSlowRate, 0.01f);
    if (unit.runeStrength > 0)
        factor /= 1 + unit.runeStrength;
    if (unit.critActionOn)
        factor /= 1 + unit.critActionRate;
    if (unit.yueYaoOn)
        factor /= 1 + unit.yueYaoRate;
    if (unit.iceGhost)
        factor *= 1 + unit.iceGhostRate;
    if (unit.inSpring && unit.ownData() && unit.ownData()->springHealRate > 0)
        factor /= 1.1f;
    if (unit.cellBound && unit.side && unit.currentField && unit.currentField->isScorched)
        factor *= 1.5f;
    return factor;
}

/// Gifts that depend on the moment.
float situationalSpeed(const VU5UnitLayer& unit) {
    // These are speeds, so getActionMax() divides by them, unlike statusFactor(). The target may
    // be null, and the cases that read it test it first.
    const VU5UnitLayer* target = unit.currentTarget;
    switch (unit.getType()) {
    case unit::Minister: return plusPercent(maskBuff(unit));
    // The reciprocal makes this a slowdown: the interval grows by 1.5, or by 1.4 from gift level
    // 3.
    case unit::ShadowSong: return unit.avengeAvatar ? 1 / (unit.getGiftLevel() >= 3 ? 1.4f : 1.5f) : 1;
    case unit::HeavySwordman:
        return unit.getGiftLevel() >= 7 && target && (target->getTotalSlowRate() > 0 || target->isFrozen()) ? 1.3f : 1;
    case unit::Ranger:
        // getPoisonMax() can roll a die, so two calls in the same situation may give different
        // paces.
        return unit.getGiftLevel() >= 7 && target && target->poisonCount < unit.getPoisonMax() ? 1.2f : 1;
    case unit::Berserker: return unit.getGiftLevel() >= 7 ? 1 + lostHpShare(unit) / 2 : 1;
    default: return 1;
    }
}

/// What the dungeon's cards and leaders multiply the unit's speed by.
float cardSpeed(const VU5UnitLayer& unit) {
    // Call this for a unit in a dungeon, as getActionMax() does: it reads ownData() and battle()
    // without testing them.
    const auto card = [&](int index) { return cardBonus(unit, index); };
    float speed = plusPercent(card(dproper::Haste)) * plusPercent(unit.getDProperOfWave(dproper::HastePercent)) *
                  plusPercent(card(dproper::HurricaneGained));
    // Negative values are raised to zero, so these three can hasten a unit but not slow it.
    for (float haste : {unit.dungeonHaste, unit.speedAura, unit.sealValue})
        speed *= plusPercent(std::max(haste, 0.0f));
    if (unit.critHasteTime > 0)
        speed *= 1.2f;
    if (card(dproper::LowHpHaste) > 0)
        speed *= plusPercent(card(dproper::LowHpHaste) * lostHpShare(unit));
    if (unit.actionFlameTime > 0)
        speed *= plusPercent(card(dproper::StrifeHaste));
    if (unit.ownData()->frenzyTimerOn)
        speed *= 1.5f;
    if (card(dproper::HealingWind) > 0)
        speed *= plusPercent(card(dproper::HealingWind) *
                             unit.battle()->getUnitNumberHpLimit(unit.battle()->ownSide->units, 0.3f));
    return unit.shadowMantle ? speed * plusPercent(card(dproper::ShadowMantle)) : speed;
}

// The perk adds a flat 0.1 to the factor of the kind: an Archer goes from 1.3 to 1.4.
float treeRangeFactor(const VU5UnitLayer& archer) {
    float factor = 1.5f;
    if (archer.isType(unit::Longbow, unit::Scout, unit::Hunter, unit::Rifleman))
        factor = 1.35f;
    else if (archer.isType(unit::Archer))
        factor = 1.3f;
    return hasPerk(archer, perk::TreeArchers) ? factor + 0.1f : factor;
}

// Flat and scaled bonuses follow one another, so the order shows in the result: a Shadower's
// dexterity is added last and is not scaled here.
int rangeWithSkills(const VU5UnitLayer& unit, int range) {
    if (unit.isType(unit::SoulMage))
        range = whole(range + 2.5f * (unit.soulLevel - 1));
    if (unit.rebornUnit && unit.master && unit.master->hasGift(unit::Necromancer, 2))
        range = whole(range * 1.2f);
    if (unit.sneaking && unit.isType(unit::Ninja, unit::Shadower))
        range += 50;
    return unit.hasGift(unit::Shadower, 6) ? whole(range + unit.getDex()) : range;
}

int rangeWithSide(const VU5UnitLayer& unit, const VU5BattleData& side, int range) {
    // A bishop with this gift returns here without the archers' forge bonus. Four bishops on the
    // side give 1 + 0.025 * 4 = 1.1.
    if (unit.hasGift(unit::Bishop, 7))
        return whole(range * (1 + 0.025f * side.bishopCount));
    return unit.isArcher() ? whole(range + side.forgeArcher) : range;
}

int rangeInBattle(const VU5UnitLayer& unit, const VU5BattleLayer& battle, int range) {
    if (unit.isType(unit::Seer, unit::SoulMage))
        range = whole(range * plusPercent(maskBuff(unit)));
    // Integer division drops the half: 225 becomes 112.
    if (battle.fenrirPresent && unit.isType(unit::Seer, unit::Sage) && !unit.effectOn(equipEffect::LightOfHope))
        range /= 2;
    if (unit.hasStiflingDagger && unit.isType(unit::PhantomBlade))
        range = whole(range + unit.daggerRange);
    if (battle.mode != battleMode::Dungeon)
        return range;
    // Flat bonuses go in before the percentages, so the percentages enlarge them too. Of the
    // three, just rangeBonus is kept from being negative.
    for (float bonus : {std::max(unit.ownData()->rangeBonus, 0.0f), unit.getDProper(dproper::Range),
                        unit.getDProperOfWave(dproper::Range)})
        range = whole(range + bonus);
    for (float percent : {unit.getDProper(dproper::RangePercent), unit.getDProperOfWave(dproper::RangePercent)})
        range = whole(range * plusPercent(percent));
    return range;
}

} // namespace

float VU5UnitLayer::getActionMaxBasic() const {
    if (isStrongSkull(*this))
        return 120;
    // A thousand points of speed halve the interval. Dexterity 33 is worth 100 points, which
    // divides the interval by 1.1.
    float speed = equipValue(property::AttackSpeed) + getDex() / 3.3f * 10;
    if (isKnight() && hasPerk(*this, perk::QuickKnights))
        speed += 50;
    if (isArcher() && hasPerk(*this, perk::QuickArchers))
        speed += 80;
    return model.getInterval() / (1 + speed / 1000);
}

// Runs the chain from basic interval to final one. A new effect must be placed with care: put
// before withFrenzies() or the SkyKnight step, it can be overwritten by a constant.
int VU5UnitLayer::getActionMax() const {
    if (const std::optional<int> fixed = fixedInterval(*this))
        return *fixed;
    float interval = withKindAndGifts(*this, getActionMaxBasic());
    interval = withFrenzies(*this, interval);
    interval = withOwnSkills(*this, interval);
    if (slowTime > 0 && slowActionPercent > 0)
        interval *= plusPercent(slowActionPercent);
    interval = withFriendsHelp(*this, interval);
    // While charges are left, 40 replaces everything computed so far; afterwards the SkyKnight
    // waits twice as long as the chain says. The factors below apply in both cases.
    if (job == job::SkyKnight)
        interval = phantomChargesLeft > 0 ? 40 : interval * 2;
    interval /= moodFactor(*this, DragonStat::Speed);
    if (side)
        interval /= plusPercent(buffIntervalRate);
    if (effectOn(equipEffect::Abyss))
        interval /= plusPercent(killStacks);
    // A status factor above 1 slows the unit, while a situational speed above 1 quickens it; hence
    // one multiplies and the other divides.
    interval = interval * statusFactor(*this) / situationalSpeed(*this);
    if (inDungeon())
        interval /= cardSpeed(*this);
    return std::max(whole(interval), ShortestInterval);
}

float VU5UnitLayer::getAttackRangeBasic() const {
    if (isStrongSkull(*this))
        return 230;
    const int range = model.getAttackRange() + equipManager.getValue(property::Range);
    switch (getType()) {
    case unit::Seer:
    // Intelligence is added before the gift's factor, so the gift enlarges it as well: 200 + 20
    // becomes 242.
    case unit::Sage: return whole(whole(range + getInt()) * (hasGift(unit::Seer, 1) ? 1.1f : 1));
    case unit::Shaman:
    case unit::WitchDoctor: return whole(range + 2 * getInt());
    case unit::Bard:
    case unit::Singer: return whole(range + 2 * getInt() + 5 * power);
    default: return range;
    }
}

float VU5UnitLayer::getAttackRange() const {
    const VU5BattleLayer* layer = battle();
    int range = whole(getAttackRangeBasic());
    if (rebornUnit && isType(unit::Archer))
        range *= 2;
    // The biggest bosses stand beyond the reach of ordinary shots.
    if (layer && layer->wormDead && (isArcher() || isMage()))
        range += 500;
    range = rangeWithSkills(*this, range);
    // The layer is tested before the side's data is read; a unit outside a battle skips both
    // battle steps.
    if (layer)
        range = rangeWithSide(*this, *ownData(), range);
    // The tree scales the range with skills and side bonuses already in it, but not the dungeon
    // bonuses that follow.
    if (onTree && isRange() && !isType(unit::GundamBow, unit::MachineBow))
        range = whole(range * treeRangeFactor(*this));
    if (layer)
        range = rangeInBattle(*this, *layer, range);
    return side ? whole(range * plusPercent(buffRangeRate)) : range;
}
