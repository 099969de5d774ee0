/*
 * Holds the close-quarters actions of a Turn: blows, thrown hammers, charges, thefts and shield
 * strikes. Each looks for targets or a direction, passes them to an attack of the battle layer and
 * then settles the wait. complete counts the attack, reset starts the wait over uncounted, and
 * retryAt shortens the next wait. flyBlade and trick leave the wait untouched here. For melee,
 * cleave and chop, finding nobody also breaks a running combo.
 */
#include "battle/combat/Turn.h"

namespace combat {

void Turn::melee() {
    if (engage(&VU5BattleLayer::fireMelee))
        complete();
    else
        dropCombo();
}

void Turn::cleave() {
    const UnitList targets = battle.getRealTargets(&unit, action);
    if (targets.empty()) {
        dropCombo();
        return reset();
    }
    // The first target is remembered, so that the next search can stay with it.
    unit.currentTarget = targets.front();
    for (VU5UnitLayer* target : targets) {
        if (unit.isType(unit::Hammerman)) {
            swing();
            battle.fireRange(&unit, target);
        } else {
            battle.fireMelee(&unit, target);
        }
    }
    complete();
}

/// The plain chop is only a gesture.
void Turn::chop() {
    VU5UnitLayer* target = marked ? marked : findEnemy(actionMode::Melee);
    if (!target) {
        dropCombo();
        return retryAt(0.8);
    }
    if (action == actionMode::DragonChop)
        battle.fireChopDragon(&unit, target);
    // Even the plain chop, which deals nothing here, resets the wait and counts as an attack.
    complete();
}

void Turn::dropCombo() {
    unit.caromCount = 0;
    unit.pendingStrikes = 0;
    unit.caromTime = 0;
}

int Turn::crashChance(const VU5UnitLayer& target) const {
    const int chance = static_cast<int>(unit.crashRate);
    if (!unit.hasGift(unit::Hammerman, 10))
        return chance;
    // The gift adds up to 20, less 1 for every 10 units of distance. With a crashRate of 15, a
    // target 50 away gives 15 + 20 - 5 = 30; from 200 on, the plain 15 is left.
    return chance + 20 - std::min(static_cast<int>(target.getPosition().distance(unit.getUnitCenter()) / 10), 20);
}

void Turn::throwHammer() {
    if (unit.hasCrash) {
        // A crash takes the place of the throw. With nobody to push or a failed roll, the hammer
        // is thrown as usual.
        VU5UnitLayer* pushed = unit.getCrashTarget(enemies());
        if (pushed && VU5Dice::dice100(crashChance(*pushed))) {
            battle.fireCrash(&unit, pushed);
            return reset();
        }
    }
    engage(unit.job == job::DwarfDestroyer ? &VU5BattleLayer::fireThrow2 : &VU5BattleLayer::fireThrow);
    // Resets whether or not a target was found; the throw is not counted here.
    reset();
}

Point Turn::chargeDirection() {
    return battle.isPvp() ? unit.getChargeDirectionPvp(enemies())
                          : unit.getChargeDirection(enemies(), actionMode::Charge);
}

void Turn::charge() {
    if (unit.ultraReady && unit.currentField) {
        const int ownRow = unit.currentField->row;
        unit.teamCharging = true;
        // The charge goes along rows 2, 3 and 4, given relative to the unit's own: from row 3
        // these are -1, 0 and 1. teamCharging is set only for the length of this block.
        for (const int row : {2, 3, 4})
            battle.fireCharge(&unit, {unit.facesLeft ? -1 : 1, row - ownRow});
        battle.ultraBlue(unit.getUnitCenter());
        unit.cleanEnergy();
        unit.teamCharging = false;
        return reset();
    }
    const Point direction = chargeDirection();
    // A zero direction means there is nobody to charge at.
    if (direction == Point{})
        return reset();
    battle.fireCharge(&unit, direction);
    complete();
    // The second charge mirrors the column and keeps the row, so (1, -1) is followed by (-1, -1).
    // It comes after complete and is not counted again.
    if (unit.hasEffect(equipEffect::DoubleCharge))
        battle.fireCharge(&unit, {-direction.x, direction.y});
}

void Turn::readyPhantomCharge() {
    const Point direction = chargeDirection();
    if (direction == Point{})
        return reset();
    battle.fireChargePhantomReady(&unit, direction);
    complete();
}

void Turn::phantomCharge() {
    const bool toLeft = unit.phantomRider && unit.phantomRider->isFlippedX();
    battle.fireChargePhantom(&unit, toLeft);
    if (unit.hasEffect(equipEffect::DoubleCharge))
        battle.fireChargePhantom(&unit, !toLeft);
    reset();
    // With two charges left, the first call stops here and the second goes on to bring the unit
    // back.
    if (--unit.phantomChargesLeft > 0)
        return;
    const float fade = battle.scaled(0.5f);
    if (unit.phantomRider)
        unit.phantomRider->runAction(act::fadeOut(fade));
    unit.setVisible(true);
    // The image starts fully transparent, so the unit fades in while the phantom rider fades out
    // over the same time.
    unit.image->setOpacity(0);
    unit.image->runAction(act::fadeIn(fade));
}

void Turn::steal() {
    // Read once at the start, so that the whole action follows one course even if a call below
    // changes the flag.
    const bool onKillingSpree = unit.killing;
    endsEarly = onKillingSpree;
    // On a spree the search leaves currentTarget alone; otherwise the victim becomes the target to
    // stay with.
    VU5UnitLayer* victim = onKillingSpree ? findEnemy(action) : adoptTarget();
    if (!victim) {
        reset();
        if (unit.teamAttacking)
            unit.enemyTeamAttackEnd();
        if (onKillingSpree)
            unit.killingEnd();
        return;
    }
    // The shadow strikes in the unit's place, only in PvP and outside a spree. It stays owned by
    // the unit, as just its pointer is passed on.
    const bool sendsDouble = !onKillingSpree && battle.isPvp() && unit.backstabReady && unit.backstabShadow;
    battle.fireSteal2(sendsDouble ? unit.backstabShadow.get() : &unit, victim);
    if (onKillingSpree || sendsDouble)
        reset();
}

void Turn::flyBlade() {
    constexpr int PursuingBlade = 208;
    VU5UnitLayer* target = unit.flyBladeTarget;
    if (!target) {
        target = findEnemy(actionMode::Melee);
    } else if (!unit.isInRange(target, actionMode::Melee)) {
        // A blade follows a target out of range only once, because the exchange marks it as
        // pursued. Without the skill the mark is not touched.
        const bool pursues = unit.isTakeSkill(PursuingBlade) && !std::exchange(target->bladePursued, true);
        target = pursues ? target : nullptr;
    }
    if (target)
        battle.fireFlyBlade(&unit, target);
    else
        unit.flyBladeTarget = nullptr;
}

void Turn::trick() {
    VU5UnitLayer* target = findEnemy(actionMode::Melee);
    // A running trick goes on without an enemy, so fireTrick can be given a null target.
    if (target || unit.trickRunning)
        battle.fireTrick(&unit, target);
}

namespace {

/// With a grown crystal dragon, the dragon knight may call up a mirror image of himself.
bool callsMirrorImage(const VU5UnitLayer& knight) {
    // A copy may not call up another copy.
    if (!knight.isType(unit::DragonKnight) || !knight.hasGrownDragon.back() || knight.isCopy)
        return false;
    return VU5Dice::dice100(knight.whistleActive ? knight.whistleChance : knight.dragonSkillChance + 10);
}

} // namespace

void Turn::sweep() {
    VU5UnitLayer* target = battle.getRealTarget(&unit, marked, actionMode::Melee);
    if (!target) {
        // Halves the count reached so far instead of clearing it, so the next search comes sooner
        // than after a full wait.
        unit.actionCount /= 2;
        return;
    }
    unit.currentTarget = target;
    if (unit.job == job::DragonLord)
        battle.fireDragon(&unit, target, ballKind::BigWindBall, 3, false);
    else
        battle.fireSweep(&unit, target);
    complete();
    // Rolled only after a sweep that found a target. The old copy is ended before a new one is
    // made.
    if (callsMirrorImage(unit)) {
        unit.copyEnd();
        battle.createCopy(&unit, 1, unit.getDemage(), 150);
    }
}

void Turn::rake() {
    const UnitList targets = battle.getRealTargets(&unit, action);
    if (targets.empty()) {
        unit.rakeEnd();
        return reset();
    }
    for (VU5UnitLayer* target : targets)
        battle.fireRange(&unit, target);
    // One swing serves all the targets, of which there are at most three.
    swing();
    complete();
}

void Turn::ring() {
    // The target only tells whether anyone is in reach; fireRound is not given it, and
    // currentTarget does not change.
    if (!battle.getRealTarget(&unit, marked, action))
        return reset();
    battle.fireRound(&unit);
    swing();
    complete();
}

void Turn::shieldBash() {
    if (!findEnemy(actionMode::Melee))
        return retryAt(0.5);
    battle.fireShield(&unit);
    complete();
}

} // namespace combat
