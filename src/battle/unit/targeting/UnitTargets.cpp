/*
 * Chooses targets for each action mode and holds the scoring behind most of those choices.
 * getTarget either uses a search made for the mode, such as the most wounded friend or a random
 * draw, or filters with qualifies and takes the greatest threat. getThreatPoint builds a
 * short-lived Threat for one attacker and one candidate, which sums its rules in a fixed order.
 * getTargets is the counterpart for modes that hit several units. isDisregard is the common gate
 * for units that may not be attacked, and a Water search also records the cell it found in
 * tideTargetField.
 */
#include "battle/unit/targeting/Choosing.h"

namespace {

// Scores must be strictly above this floor, so a candidate that starts at -1 can still be chosen
// when nothing better is there.
constexpr float LowestThreat = -10;
// frontFieldList is read in groups of this size: slots 0 to 2 form the first column, 3 to 5 the
// second.
constexpr int CellsPerColumn = 3;

/// How much an attacker wants a candidate, added up rule by rule.
class Threat {
public:
    Threat(const VU5UnitLayer& candidate, const VU5UnitLayer& attacker)
        : candidate(candidate), attacker(attacker), battle(attacker.battle()), pvp(attacker.inPvp()),
          distance(attacker.getUnitCenter().distance(candidate.getPosition())) {}

    // The order is fixed. startFromKinds assigns the score and would wipe out points added
    // earlier, and ignoresTaunts must be settled before addLanes reads it. The cast drops
    // fractions, so 80.9 and 80.2 tie and the earlier candidate wins.
    int total() {
        startFromKinds();
        addUrgency();
        addSkillMatches();
        addDistanceTastes();
        if (pvp && attacker.currentField)
            addLanes();
        return static_cast<int>(score);
    }

private:
    void add(bool applies, float points) { score += applies ? points : 0; }
    // Gives 80 points at a distance of 100 and 20 at 400. The lower bound of 1 avoids division by
    // zero and caps the bonus at 8000.
    void addNearness(bool applies) { add(applies, 8000 / std::max(distance, 1.0f)); }

    void startFromKinds() {
        if (attacker.isType(unit::Sniper, unit::Rifleman)) {
            const Point gap = attacker.getPosition() - candidate.getPosition();
            ignoresTaunts = pvp;
            // In PvP these shooters favour distance along x, with closeness in y as a small extra:
            // 300 away in the same line gives 1000 / 10 + 100 * 300 = 30100.
            if (pvp)
                score = 1000 / (std::abs(gap.y) + 10) + 100 * std::abs(gap.x);
            else if (attacker.getGiftLevel() >= 1)
                score = 1000 * candidate.getStampLevel();
        }
        add(attacker.isType(unit::Assassin, unit::Killer) && candidate.bloodBurstRate > 0, 2000);

        // These values replace what was gathered above: a boss with 3 stamps starts from 5, not
        // 3000. The first match counts, so a NagaKing starts from -1 even if it is a boss.
        if (candidate.isType(unit::Missile))
            score = 0;
        else if (candidate.isType(unit::NagaPrince, unit::NagaKing))
            score = -1;
        else if (candidate.isBoss || candidate.isType(unit::Blank))
            score = 5;
        else if (candidate.isType(unit::TreeVines, unit::Gunner))
            score = 10;
    }

    // The sizes of the bonuses rank the reasons: a bone prison or an enemy right beside a ranged
    // attacker (200000) outweighs the player's pick (100000), which outweighs a taunt (10000).
    void addUrgency() {
        add(attacker.bonePrison == &candidate, 200000);
        addNearness(candidate.isType(unit::Trigger));
        // Uses |= to keep the value set for shooters, and must stand before the taunt rule that
        // reads it.
        ignoresTaunts |= isRaiding();
        add(attacker.taunter == &candidate && !ignoresTaunts && !pvp, 10000);
        add(battle && battle->chosenMonster == &candidate, 100000);
        add(attacker.isRange() && !attacker.isHigh() && attacker.isCloseTo(&candidate), 200000);
    }

    void addSkillMatches() {
        add(attacker.isSteal() && candidate.canBeStolen(), 2000);
        add(attacker.isBreak() && candidate.canBreak(), 10000);
        const VU5BattleData* side = attacker.ownData();
        if (!side)
            return;
        // Grows with the poison already there, so fire stays on one victim: 8000 for none, 24000
        // for two doses. At the maximum the bonus ends and the attacker turns to others.
        add(attacker.isType(unit::Ranger, unit::WindWalker) && side->gift17L1 &&
                candidate.poisonCount < attacker.getPoisonMax(),
            8000 * (candidate.poisonCount + 1));
        add(attacker.isType(unit::Mage, unit::Wizard) && side->gift2L1 && !candidate.isSlow(), 8000);
    }

    void addDistanceTastes() {
        addNearness(candidate.drawsFire);
        // Here farther is better: a distance of 300 gives 3000000, more than the fixed bonuses for
        // urgency together.
        add(attacker.isType(unit::PhantomBlade) && attacker.farStrike, 10000 * std::max(distance, 1.0f));
        addNearness(!pvp && attacker.isType(unit::Swordman, unit::HeavySwordman, unit::Berserker, unit::Barbarian,
                                            unit::LightBlade));
        add(attacker.tauntedUnits.contains(&candidate), 2000);
        add(attacker.isType(unit::SatanApostle) && candidate.isType(unit::DemonCircle), 10000);
    }

    // Needs the attacker's stored cell, which total() checks before the call.
    void addLanes() {
        const VU5Field& own = *attacker.currentField;
        const VU5Field* other = candidate.currentField;
        const int slot = candidate.ownData()->frontFieldList.indexOf(other);
        const bool sameRow = other && other->row == own.row;
        // A taunter in the first column draws attackers strongly; from slot 3 on it is worth only
        // 200.
        add((candidate.isTaunt() || candidate.isType(unit::Bard)) && !ignoresTaunts,
            slot < CellsPerColumn ? 10000 : 200);
        // An assignment, so everything gathered so far is dropped, even the player's pick. Depth
        // counts most: slot 7 is two columns behind the first and gives 40000, plus 10000 in the
        // attacker's row. Only the points below are still added.
        if (attacker.isType(unit::Assassin) && attacker.backstabReady)
            score = 20000 * (slot / CellsPerColumn) + (sameRow ? 10000 : 0);
        if (!other)
            return;

        // Rewards the enemy in the next cell of the same row: one column to the left for an
        // attacker whose side is set, one to the right otherwise.
        add(isRaiding() && sameRow && own.col - other->col == (attacker.side ? 1 : -1), 20000);
        add(sameRow && other->col == own.col + (attacker.facesLeft ? -1 : 1), 800);
        add(isOneOf(attacker.actionMode(), actionMode::Ranged, actionMode::FlyBlade, actionMode::MultiShot,
                    actionMode::Aim) &&
                sameRow,
            300);
        const int front = battle->pvpFrontColumn + (candidate.side ? 0 : 1);
        // The front column earns 3000 and each column away from it costs 1000, so two away gives
        // 1000 and five away takes off 2000.
        score += 1000 * (3 - std::abs(front - other->col));
    }

    bool isRaiding() const { return attacker.isType(unit::Assassin) && attacker.teamAttacking; }

    const VU5UnitLayer& candidate;
    const VU5UnitLayer& attacker;
    const VU5BattleLayer* battle;
    bool pvp;
    float distance;
    float score = 0;
    bool ignoresTaunts = false;
};

bool isVisibleTarget(const VU5UnitLayer* candidate) {
    return !candidate->isDisregard();
}

// Does not ask how wounded the patient is; callers that care compare the hp share themselves.
bool wantsHealing(const VU5UnitLayer* patient) {
    return patient->canBeHealed() && !isFreshConvert(*patient) && (!patient->isMachine() || patient->healableMachine());
}

/// The most wounded friend; a sapling only when nobody else is hurt.
VU5UnitLayer* choosePatient(const VU5UnitLayer& healer, const UnitList& candidates) {
    const auto treatable = [&](bool sapling) {
        // Copies `sapling`, because the inner test outlives the call that made it.
        return [&healer, sapling](const VU5UnitLayer* patient) {
            return patient->isType(unit::TreeBaby) == sapling && wantsHealing(patient) &&
                   healer.isInRange(patient, actionMode::Heal);
        };
    };
    // The ceiling of 1 skips unhurt units. The fallback for saplings has no such limit and takes
    // the first that passes the test.
    VU5UnitLayer* patient = lowestOf(candidates, 1, treatable(false), hpShareOf);
    return patient ? patient : candidates.findIf(treatable(true));
}

bool needsShield(const VU5UnitLayer& seer, const VU5UnitLayer* other, float belowShare) {
    return !other->isType(unit::TreeBaby) && !other->isInvalidUnit() && other->hp < other->getHpMax() * belowShare &&
           seer.isInRange(other, actionMode::Heal);
}

/// In a fight between players the front line is shielded first.
VU5UnitLayer* chooseShieldBearer(const VU5UnitLayer& seer, const UnitList& candidates) {
    const bool pvp = seer.inPvp();
    const auto urgency = [&](const VU5UnitLayer* other) {
        const float advance = seer.side ? other->getPositionX() - 350 : 850 - other->getPositionX();
        // In PvP every 100 units of advance lower the value by 0.1. A friend at 0.6 who is 300
        // forward scores 0.3 and goes before one at 0.4 who is not advanced.
        return hpShareOf(other) - (pvp ? 0.1f * advance / 100 : 0);
    };
    // The ceiling is 2 rather than 1 because a friend behind the reference line has a negative
    // advance, which can lift the value above 1.
    return lowestOf(
        candidates, 2, [&](const VU5UnitLayer* other) { return needsShield(seer, other, pvp ? 0.9f : 0.8f); }, urgency);
}

/// Whether a candidate qualifies for a mode that takes the greatest threat.
bool qualifies(const VU5UnitLayer& attacker, const VU5UnitLayer* other, int mode) {
    using namespace actionMode;
    const auto open = openTo(attacker, mode);
    switch (mode) {
    case HealChain: return wantsHealing(other) && attacker.isInRange(other, Heal);
    case Steal: return !(attacker.killing && attacker.killedUnits.contains(other)) && open(other);
    case Charm: return !other->charmed && open(other);
    case MachineShot: return !other->onTree && open(other);
    case Wine: return other->drunkTime <= 0 && !other->isType(unit::Eagle) && open(other);
    case DeathCurse: return other->deathMarkRate <= 0 && open(other);
    // Copy does not go through `open`, so isDisregard does not rule a unit out here.
    case Copy: return other != &attacker && other->canBeCopy() && attacker.isInRange(other, mode);
    // Range is not tested for this mode.
    case TreeThorn: return !other->isDisregard() && !other->hugeBoss && !other->linked;
    // Borrows the range of Ranged instead of using that of its own mode.
    case ArcaneTime:
        return !other->isType(unit::ArcDemon, unit::Trigger) && !other->circleWalker && !other->isBoss &&
               openTo(attacker, Ranged)(other);
    case PoisonedHeal:
        return other->isWatcher() && other->isMonster && !other->isBoss && !other->mindControlImmune &&
               attacker.isInRange(other, mode);
    default: return open(other);
    }
}

UnitList unitsInFirstTideCell(VU5UnitLayer& pirate, const UnitList& candidates) {
    if (!pirate.battle())
        return {};
    for (VU5Field* cell : pirate.battle()->getTideGrids()) {
        if (cell->isPit)
            continue;
        const UnitList caught = candidates.filter([cell](const VU5UnitLayer* other) { return wadesIn(*cell, *other); });
        if (!caught.empty()) {
            // Remembers the cell for the caller. When no cell catches anyone, the earlier value
            // stays.
            pirate.tideTargetField = cell;
            return caught;
        }
    }
    return {};
}

/// -1 for the left, 1 for the right and 0 for neither.
int flankOf(const VU5UnitLayer& unit, const VU5UnitLayer& other) {
    // In PvP a flank is the neighbouring column, at most one row up or down.
    if (unit.inPvp() && unit.currentField) {
        if (!other.currentField || std::abs(other.currentField->row - unit.currentField->row) > 1)
            return 0;
        const int columns = other.currentField->col - unit.currentField->col;
        return std::abs(columns) == 1 ? columns : 0;
    }
    const float halfArc = unit.battle() && unit.battle()->tideFlag ? 55 : 40;
    // Right is 180 and left lies at the seam of 0 and 360, hence two comparisons for left. With a
    // half arc of 40, 140 to 220 is right, up to 40 or from 320 is left, and 100 is neither.
    const float angle = toDegrees((other.getUnitCenter() - unit.getCenter()).angle()) + 180;
    if (angle >= 180 - halfArc && angle <= 180 + halfArc)
        return 1;
    return angle <= halfArc || angle >= 360 - halfArc ? -1 : 0;
}

} // namespace

bool VU5UnitLayer::isDisregard() const {
    if (untouchable || untargetable || isGhostOrCopy() || (visibleOnlyWhenLit && !litUp) || (concealed && !chosen))
        return true;
    if (isDead() || tired)
        return true;
    // A sneaking unit becomes a valid target once it is lit up, or in a battle on auto fight.
    return sneaking && !litUp && !(battle() && battle()->isAutoFight());
}

// The attacker is dereferenced at once and must not be null.
int VU5UnitLayer::getThreatPoint(const VU5UnitLayer* attacker) const {
    return Threat{*this, *attacker}.total();
}

VU5UnitLayer* VU5UnitLayer::getTarget(const UnitList& candidates, int mode) {
    using namespace actionMode;
    const auto threat = [this](const VU5UnitLayer* other) { return other->getThreatPoint(this); };
    switch (mode) {
    case Heal: return choosePatient(*this, candidates);
    case FirstVisible: return candidates.findIf(isVisibleTarget);
    case HolyShield: return chooseShieldBearer(*this, candidates);
    case EmergencyShield:
        return lowestOf(
            candidates, 2, [this](auto* other) { return !other->shield && needsShield(*this, other, 0.3f); },
            hpShareOf);
    // Takes the healthiest target, by share of hp rather than by threat.
    case BloodBurst: return bestOf(candidates, -10, openTo(*this, mode), hpShareOf);
    case TreeSkin: {
        VU5UnitLayer* drawn =
            candidates.filter([](auto* other) { return !other->treeSkin && other->isTreeMan(); }).random();
        // The threat is checked after the draw, so a failed check gives no target rather than a
        // second draw.
        return drawn && threat(drawn) > LowestThreat ? drawn : nullptr;
    }
    case Ink:
        return candidates
            .filter([](auto* other) { return !other->isDisregard() && !other->rebornUnit && !other->isSummonedPet; })
            .random();
    // The healer's own state is tested here: while it is untouchable, it picks nobody.
    case AngelHeal: return untouchable ? nullptr : candidates.filter(wantsHealing).random();
    case Overseer: return candidates.filter(isVisibleTarget).random();
    default:
        return bestOf(
            candidates, LowestThreat, [&](auto* other) { return qualifies(*this, other, mode); }, threat);
    }
}

UnitList VU5UnitLayer::getTargets(const UnitList& candidates, int mode) {
    switch (mode) {
    case actionMode::FirstFive: return firstOf(candidates, 5, openTo(*this, mode));
    case actionMode::AllInRange: return candidates.filter(openTo(*this, mode));
    case actionMode::Water: return unitsInFirstTideCell(*this, candidates);
    case actionMode::BothSides: return getSideTargets(candidates).all;
    case actionMode::MultiHeal: return candidates.filter(wantsHealing);
    default: return {};
    }
}

// Both flanks are filtered from `all`, so a flank holds only units in melee range, while `all`
// also keeps those that flankOf places on neither side.
VU5UnitLayer::SideTargets VU5UnitLayer::getSideTargets(const UnitList& candidates) {
    const UnitList all = candidates.filter(openTo(*this, actionMode::Melee));
    const auto onFlank = [&](int flank) {
        return all.filter([&](const VU5UnitLayer* other) { return flankOf(*this, *other) == flank; });
    };
    return {all, onFlank(-1), onFlank(1)};
}

VU5UnitLayer* VU5UnitLayer::getTauntTarget(const UnitList& candidates) {
    const float range = getTauntRange();
    const auto tauntable = [&](const VU5UnitLayer* other) {
        return !other->immuneTaunt && !other->taunted && other->canBeTaunted() && !other->isFrozen() &&
               !other->isDisregard() && !other->taunters.contains(this) &&
               other->getUnitCenter().distance(getUnitCenter()) <= range;
    };
    // One point of danger weighs as much as 1000 points of threat: danger 2 with threat 500 gives
    // 2500 and beats danger 1 with threat 1000. A sum of 0 or less is never chosen.
    return bestOf(candidates, 0, tauntable, [this](const VU5UnitLayer* other) {
        return other->getDangerCoefficient() * 1000 + other->getThreatPoint(this);
    });
}

bool VU5UnitLayer::isNoAttackLimit() {
    constexpr int ArcherLessonWave = 3;
    if (noAttackLimit)
        return true;
    const VU5BattleLayer* layer = battle();
    // The order of the tests protects the last one: the layer and guideTower must be known to
    // exist before openTo's test reads the tower.
    return isType(unit::SkeletonArcher) && spawnWave == ArcherLessonWave && layer && layer->isTeachBattle &&
           layer->isStage(chapters::Bandits, 2, difficulties::Normal) && layer->guideTower &&
           openTo(*this, actionMode())(layer->guideTower);
}
