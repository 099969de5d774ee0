/*
 * Chooses targets for the wolves and their leaders, and starts or ends the pack's shared states.
 * The choosers filter one side's units and return a list or a random pick. fireWolfTear writes the
 * victim into each wolf's tearTarget, and clearTearAttackers later uses that field to find the
 * wolves that must stop.
 */
#include "battle/casters/Casting.h"

using namespace casting;

namespace {

/// A tower or hero, as against a pet or a device.
bool isPrey(const VU5UnitLayer* unit) {
    return !unit->untouchable && !unit->isDevice() && !unit->hasMaster;
}

bool isPreyOnCell(const VU5UnitLayer* unit) {
    return unit->currentField && isPrey(unit);
}

} // namespace

UnitList VU5BattleLayer::getWolfFeteTargets(VU5UnitLayer* unit) {
    return getFriendArray(unit->side).filter([unit, range = unit->getAttackRange()](const VU5UnitLayer* ally) {
        // The maximum is cut to a whole number first, so a unit with 100 of 100.5 counts as
        // unhurt.
        return !ally->isDead() && ally->hp < static_cast<int>(ally->getHpMax()) && centreDistance(unit, ally) <= range;
    });
}

VU5UnitLayer* VU5BattleLayer::getScaryTarget(VU5UnitLayer* unit) {
    const auto canFear = [](const VU5UnitLayer* foe) { return isPrey(foe) && !foe->isUndead() && foe->cellBound; };
    return getEnemyArray(unit->side).filter(canFear).random();
}

VU5UnitLayer* VU5BattleLayer::getMarquisShootTarget(VU5UnitLayer* unit) {
    return getEnemyArray(unit->side).filter(isPreyOnCell).random();
}

UnitList VU5BattleLayer::getMarquisFearTargets(VU5UnitLayer* unit) {
    return getEnemyArray(unit->side).filter([unit, reach = 1.5f * unit->getAttackRange()](const VU5UnitLayer* foe) {
        return isPreyOnCell(foe) && foe->getPosition().distance(unit->getUnitCenter()) <= reach;
    });
}

// A victim already being torn is preferred, which keeps the pack on one target; otherwise the pick
// is random.
VU5UnitLayer* VU5BattleLayer::getWolfMarquisTearTarget(VU5UnitLayer* unit) {
    const UnitList prey = getEnemyArray(unit->side).filter([](const VU5UnitLayer* foe) {
        return isPreyOnCell(foe) && !foe->isGhostOrCopy();
    });
    VU5UnitLayer* torn = prey.findIf([](const VU5UnitLayer* foe) { return foe->beingTorn; });
    return torn ? torn : prey.random();
}

void VU5BattleLayer::fireWolfTear(VU5UnitLayer* caster, VU5UnitLayer* target) {
    for (VU5UnitLayer* wolf : getFriendArray(caster->side)) {
        if (!wolf->isWolf())
            continue;
        wolf->stopActionsAndAnimation();
        wolf->tearTarget = target;
        wolf->tearDamage = 1000;
    }
}

void VU5BattleLayer::clearTearAttackers(VU5UnitLayer* victim) {
    for (VU5UnitLayer* wolf : getEnemyArray(victim->side)) {
        // Wolves tearing at somebody else are left alone.
        if (wolf->tearTarget == victim)
            wolf->wolfTearEnd();
    }
}

void VU5BattleLayer::processWolfSpeedUp(VU5UnitLayer* victim, float gain) {
    for (VU5UnitLayer* wolf : getEnemyArray(victim->side)) {
        if (!wolf->isWolf())
            continue;
        // Set outright, not multiplied, so repeated calls don't stack: a gain of 0.5 gives 1.5
        // each time.
        wolf->speedFactor = gain + 1;
        wolf->continueMarch();
    }
}
