/*
 * Decides whom a unit acts on. A single target is sought in a fixed order: the marked enemy, the
 * target the unit already has, then the unit's own search; outside auto fight all three count, in
 * auto fight just the last. Actions with several targets either repeat that choice for each strike
 * or filter the enemies themselves. Asking is not free of effects, since getRealTarget may clear
 * the unit's currentTarget.
 */
#include "battle/combat/Combat.h"

#include "tables/maps/VU5Map.h"

using namespace combat;

namespace {

bool canStrike(const VU5UnitLayer& attacker, const VU5UnitLayer& target, int action) {
    return target.side != attacker.side && attacker.isInRange(&target, action) && !target.isDisregard() &&
           target.hp > 0;
}

/// With their talents, poisoners and frost mages leave a target to which they can add nothing.
bool hasHadItsFill(const VU5UnitLayer& attacker, const VU5UnitLayer& target, const VU5BattleData& side) {
    if (attacker.isType(unit::WindWalker, unit::Ranger))
        return side.gift17L1 && target.poisonCount >= attacker.getPoisonMax();
    return attacker.isType(unit::Mage, unit::Magician, unit::Wizard) && side.gift2L1 && target.slowTime > 0;
}

bool staysWith(const VU5UnitLayer& attacker, const VU5UnitLayer& target, int action) {
    const bool robs = action == actionMode::Steal && attacker.isType(unit::Rogue, unit::Thief, unit::Stalker);
    // A unit in a bone prison keeps no target, so each call searches afresh. For a robbing class,
    // the old target must also still have something to steal.
    return canStrike(attacker, target, action) && !attacker.inBonePrison && (!robs || target.canBeStolen());
}

} // namespace

VU5UnitLayer* VU5BattleLayer::getRealTarget(VU5UnitLayer* unit, VU5UnitLayer* marked, int action) {
    if (marked && !isAutoFight() && canStrike(*unit, *marked, action))
        return marked;
    // Runs in auto fight too, so a call made just to release a sated target works there. A marked
    // enemy that can be struck has already returned above and leaves the old target as it was.
    if (unit->currentTarget && hasHadItsFill(*unit, *unit->currentTarget, *getBattleData(unit->side)))
        unit->currentTarget = nullptr;
    if (unit->currentTarget && !isAutoFight() && staysWith(*unit, *unit->currentTarget, action))
        return unit->currentTarget;
    return unit->getTarget(getEnemyArray(unit->side), action);
}

UnitList VU5BattleLayer::getRealTargets(VU5UnitLayer* unit, int action) {
    constexpr int RakeTargets = 3;
    UnitList targets;
    if (action == actionMode::Cleave) {
        // Each strike chooses on its own and without the mark. Nothing excludes an enemy chosen
        // before, so several strikes may go to the same one.
        for (int strike = 0; strike < unit->dungeonTargets; ++strike)
            targets.add(getRealTarget(unit, nullptr, actionMode::Melee));
    } else if (action == actionMode::Rake) {
        for (VU5UnitLayer* enemy : getEnemyArray(unit->side)) {
            if (!enemy->tired && !enemy->isDead() && !enemy->untouchable && enemy->cellBound &&
                unit->isInRange(enemy, action))
                targets.add(enemy);
            // The first three that qualify in array order are taken, not the nearest three.
            if (targets.size() == RakeTargets)
                break;
        }
    }
    return targets;
}

VU5UnitLayer* VU5BattleLayer::getArrowMeteorTarget(VU5UnitLayer* unit) {
    // A story map has no enemy half: there the arrows fall on whom the archer would shoot, or the rain would wait for
    // ever for an enemy in the middle columns while the archer neither shoots nor gathers energy.
    if (!isAutoFight())
        return unit->getTarget(getEnemyArray(unit->side), actionMode::Ranged);
    // The three columns of the other half, nearest first, and the rolls below which each is taken.
    constexpr std::array rollBounds{10, 40, 100};
    std::array<UnitList, rollBounds.size()> columns;
    int rolls = 0;
    for (VU5UnitLayer* enemy : getEnemyArray(unit->side)) {
        // An enemy on the move counts for the cell it is heading to.
        const VU5Field* cell = enemy->movingToCell ? enemy->moveTargetField : enemy->currentField;
        if (!cell)
            continue;
        // Depth 0 is the enemy column next to the middle: pvpFrontColumn + 1 for a unit whose side
        // is true, pvpFrontColumn itself for the other side.
        const int depth = unit->side ? cell->col - pvpFrontColumn - 1 : pvpFrontColumn - cell->col;
        if (depth >= 0 && depth < std::ssize(columns)) {
            columns[depth].add(enemy);
            // The roll is capped by the farthest occupied column, so it cannot miss. With enemies
            // in the first two columns only, it runs from 0 to 39, and 0 to 9 pick the first. With
            // the first and third occupied, 10 to 99 pass the empty middle and pick the third.
            rolls = std::max(rolls, rollBounds[depth]);
        }
    }
    const int roll = VU5Dice::below(rolls);
    for (std::size_t depth = 0; depth < columns.size(); ++depth) {
        if (!columns[depth].empty() && roll < rollBounds[depth])
            return columns[depth].random();
    }
    return nullptr;
}

UnitList VU5BattleLayer::getValidTargets(VU5UnitLayer* unit) {
    return getEnemyArray(unit->side).filter([](const VU5UnitLayer* enemy) { return !enemy->isInvalidUnit(); });
}

VU5UnitLayer* VU5BattleLayer::getValidTarget(VU5UnitLayer* unit) {
    return getValidTargets(unit).random();
}

VU5UnitLayer* VU5BattleLayer::getValidTargetInRange(VU5UnitLayer* unit, float radius) {
    const auto isNear = [&](const VU5UnitLayer* enemy) { return distanceBetween(*unit, *enemy) <= radius; };
    return getValidTargets(unit).filter(isNear).random();
}

UnitList VU5BattleLayer::getValidUnits(const UnitList& units) {
    return units.filter([](const VU5UnitLayer* unit) { return !unit->untouchable; });
}

float VU5BattleLayer::getMaxDistance() const {
    return Point{map->mapWidth, map->mapHeight}.length() + 300;
}
