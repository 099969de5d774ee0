/*
 * Lets time work on a unit: effects run out, and damage and healing arrive in beats. A typical
 * step advances a timer on the unit and calls the matching end method when it is over. Damage
 * takes two ways, either as a ball placed on the unit, whose flags decide what it ignores, or as a
 * direct call of demage. Auras are worked out again each tick from the lists of the other side, so
 * they fade once their source is gone.
 */
#include "app/ids/BallIds.h"
#include "battle/ball/VU5Ball.h"
#include "battle/records/VU5Shield.h"
#include "battle/unit/ticks/UnitTick.h"

namespace {

/// Ticks between two bites, two strikes of the cold, and the like.
constexpr int AboutASecond = 10;

} // namespace

void UnitTick::scorch(float damage, int damageKind, int hitEffect) const {
    // The ball is given to the opposite side because the unit itself is to be hurt;
    // burnEnemiesInRange passes its own side instead. Without a ball there is nothing to mark.
    if (VU5Ball* strike = battle.fireBallOnUnit(damage, unit.getUnitCenter(), !unit.side)) {
        strike->ignoresDefense = strike->ignoresRemit = true;
        strike->damageKind = damageKind;
        strike->hitEffectKind = hitEffect;
    }
}

void UnitTick::burnEnemiesInRange(float damage) const {
    const float range = unit.getAttackRange();
    for (const VU5UnitLayer* enemy : otherSide().units) {
        if (distanceTo(enemy) > range)
            continue;
        if (VU5Ball* strike = battle.fireBallOnUnit(damage, enemy->getUnitCenter(), unit.side)) {
            strike->ignoresDefense = true;
            strike->damageKind = damageKinds::Holy;
            strike->hitEffectKind = hitEffects::Holy;
        }
    }
}

void UnitTick::bitePiranhas() {
    if (unit.piranhas.empty() || !lapped(unit.piranhaCount, AboutASecond))
        return;
    // The bite grows with the shoal: 3 piranhas at a value of 20 take 60. The cast drops any
    // fraction.
    const int damage = static_cast<int>(unit.piranhas.size() * otherSide().piranhaValue);
    unit.demage(damage);
    unit.goRed();
    if (global().damageTest > 0)
        otherSide().statistics.damageDealt += damage;
}

void UnitTick::growSapling() {
    if (unit.isType(unit::TreeBaby) && unit.treeStage < 4 && lapped(unit.treeHealCount, unit.treeHealInterval))
        unit.healed(unit.treeHeal);
}

void UnitTick::runDownMarks() {
    if (runsOut(unit.scaryTime))
        unit.hideScaryEffect();
    if (unit.beingTorn && runsOut(unit.tearTime))
        unit.isBeTearEnd();
    if (runsOut(unit.actionSlowTime))
        unit.actionSlowEnd();
    if (unit.holySoul && runsOut(unit.holySoulTime))
        unit.holySoul = false;
    // The result is dropped, since nothing has to be ended here; the call is made for the
    // countdown alone.
    runsOut(unit.dispatchCooldown);
    if (unit.hasSoulLine) {
        if (runsOut(unit.soulLineTime)) {
            unit.clearPurpleLine();
            unit.soulLineEnd();
        }
        // This cooldown runs only for units that have a soul line.
        runsOut(unit.soulLineCooldown);
    }
    if (runsOut(unit.mindControlTime))
        unit.mindControlEnd();
    runsOut(unit.effect37Time);
    if (runsOut(unit.mineTime)) {
        unit.convertProgress = unit.convertHits = 0;
        unit.changeMine(true);
        unit.stationary = false;
        unit.continueMarch();
    }
    if (unit.avengeAvatar && runsOut(unit.avengeTime))
        unit.avengeAvatarEnd();
}

void UnitTick::healFromShield() {
    VU5Shield* shield = unit.shield;
    if (!shield || shield->healTime <= 0)
        return;
    // The remaining time was checked before this, so the tick that uses up the last of it can
    // still heal.
    shield->healTime -= speed;
    if (lapped(shield->healTicks, shield->healInterval))
        unit.healed(static_cast<int>(shield->healAmount));
}

void UnitTick::runDownCurses() {
    if (unit.bombGhostsActive && expired(unit.bombGhostTime)) {
        unit.bombGhostsActive = false;
        battle.removeBombGhosts(&unit);
    }
    if (unit.goatCursed && expired(unit.goatCurseTime)) {
        // The curse is ended first, so the ball, worth the unit's full health, is fired at a unit
        // that has already been through goatCurseEnd.
        unit.goatCurseEnd();
        battle.fireBallOnUnit(unit.getHpMax(), unit.getUnitCenter(), !unit.side);
    }
    if (unit.effectOn(equipEffect::MoonBlessing) && expired(unit.selfCleanTime)) {
        // Setting the time back makes the cleaning repeat at each interval.
        unit.selfCleanTime = unit.selfCleanInterval;
        unit.clean(&unit);
    }
}

void UnitTick::runDownBoosts() {
    if (unit.critActionOn && elapsed(unit.critActionTime))
        unit.critActionEnd();
    if (runsOut(unit.crazyEyeTime))
        unit.crazyEyeBuffEnd();
    if (runsOut(unit.flameDeadlyTime))
        unit.flameDeadlyBuffEnd();
    if (unit.whistleActive && elapsed(unit.whistleTime))
        unit.dragonWhistleEnd();
    if (unit.yueYaoOn && elapsed(unit.yueYaoTime))
        unit.yueYaoActionEnd();
}

void UnitTick::sufferHolds() {
    if (unit.frostCount >= 10) {
        // Cleared even if the unit is already in ice, so frost gathered during a freeze does not
        // carry over and ten more are needed.
        unit.frostCount = 0;
        if (!unit.frozenInIce)
            battle.frozeUnit2(&unit, 15);
    }
    if (unit.bound && battle.difficulty == difficulties::Hell && lapped(unit.hellBindCount, AboutASecond)) {
        unit.demage(600);
        unit.goRed();
    }
}

void UnitTick::sufferAuras() {
    const auto dreads = [this](const VU5UnitLayer* lord) { return lord->isInRange(&unit, lord->realActionMode()); };
    // Written every tick, so the slowing drops back to 0 once no dread lord has the unit in range.
    unit.slowAura = otherSide().dreadLords.findIf(dreads) ? 0.5f : 0;

    const bool exposed =
        battle.leviathanPresent && unit.side && !unit.isInvalidUnit() && !unit.currentField->hasSeaBubble;
    // The cold count moves only while the unit is exposed. A strike takes one percent of full
    // health, 50 from a unit with 5000.
    if (exposed && lapped(unit.coldCount, AboutASecond))
        scorch(unit.getHpMax() * 0.01f, damageKinds::Water, hitEffects::Beat);

    // SirenSleepBegin is called on every tick within reach, so it must bear repeated calls; the
    // end is called only for a unit that sleeps.
    if (otherSide().sirens.findIf([this](const VU5UnitLayer* siren) { return distanceTo(siren) <= 150; }))
        unit.SirenSleepBegin();
    else if (unit.sirenSleeping)
        unit.SirenSleepEnd();
}

void UnitTick::healOverTime() {
    if (!unit.healOverTime || !lapped(unit.healThreadCount, unit.healThreadInterval))
        return;
    unit.healed(static_cast<int>(unit.getHpMax() * unit.healThreadShare));
    battle.smallHealEffect(unit.getUnitCenter());
    // Counts heals, not ticks: with 3 left the unit is healed three times, and the effect ends
    // right after the third.
    if (--unit.healThreadLeft < 1)
        unit.healThreadEnd();
}
