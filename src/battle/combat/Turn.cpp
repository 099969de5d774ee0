/*
 * Carries out one action of a unit and settles what it does to the unit's wait. doAction builds a
 * Turn for a single call; take sends the action mode to its handler, then adds the dungeon extras
 * and the plume bookkeeping. Simple attacks go through hurl, which searches by a mode, or engage,
 * which honours the marked and the kept target. The outcome is read back from two counters:
 * actionCount is 0 after a reset, and attackCount rises when an attack is counted.
 */
#include "battle/combat/Turn.h"

void VU5BattleLayer::doAction(VU5UnitLayer* unit, VU5UnitLayer* marked, int action) {
    combat::Turn{*this, *unit, marked, action}.take();
}

namespace combat {

void Turn::take() {
    const int attacksBefore = unit.attackCount;
    dispatch();
    // Set by steal during a killing spree, whose strikes get neither dungeon extras nor plume
    // handling.
    if (endsEarly)
        return;
    if (battle.mode == battleMode::Dungeon)
        addDungeonAttacks();
    // Both conditions are needed: a plain reset without an attack leaves the plumes alone, and so
    // does a retry, which sets the count to a share of the wait.
    const bool attacked = unit.actionCount == 0 && unit.attackCount > attacksBefore;
    if (attacked && unit.effectOn(equipEffect::ThousandFeathers))
        unit.plumeCount = unit.plumeStepCount = unit.plumeBonus = 0;
}

void Turn::dispatch() {
    using namespace actionMode;
    using Battle = VU5BattleLayer;
    // A mode without a case does nothing here. PiercingArrow is one; addDungeonAttacks takes it up
    // in a dungeon.
    switch (action) {
    case Melee: return melee();
    case Cleave: return cleave();
    case Chop:
    case DragonChop: return chop();
    case HammerThrow: return throwHammer();
    case Charge: return charge();
    case PhantomChargeReady: return readyPhantomCharge();
    case PhantomCharge: return phantomCharge();
    case Steal: return steal();
    case FlyBlade: return flyBlade();
    case Trick: return trick();
    case Sweep: return sweep();
    case Rake: return rake();
    case Ring: return ring();
    case ShieldBash: return shieldBash();

    case Ranged: return shoot();
    case MultiShot: return multiShot();
    case Aim: return aim();
    case Barrage: return barrage();
    case FirstFive: return shootMany();
    case WhirlShot: return whirlShot();
    case BatteryFire: return batteryFire();
    case DragonAttack:
    case DragonCharge:
    case DragonClose:
    case DragonLaser: return dragonAction();

    case Heal: return healOne();
    case MultiHeal: return healSeveral();
    case PairHeal: return healPair();
    case TreeHeal: return healTrees();
    case HealChain: return healChain();
    case PoisonedHeal: return poisonedHeal();
    case MassHeal: return massHeal();
    case HolyShield: return holyShield();
    case TreeSkin: return treeSkin();
    case Blizzard: return blizzard();
    case AllInRange: return thunderAll();
    case Lightning: return lightning();
    case SoulWave: return soulWave();
    case Water: return water();
    case Charm: return charm();
    case RaiseDead: return raiseDead();
    case MoonFire: return moonFire();
    case DruidStorm: return druidStorm();
    case FixShip: return fixShip();

    // Those that need no target.
    case Volley: battle.fireRangePara(&unit); return reset();
    case FocusVolley: battle.fireRangePara2(&unit, unit.focusPoint); return reset();
    case DragonDescent: battle.fireDragonUp(&unit, unit.dragonPoint); return reset();
    case Laser: battle.fireLaser(unit.getPosition()); return reset();
    case Rum: battle.rum(&unit); return reset();
    case Wheel: battle.fireWheel(&unit); return reset();
    case BladeStorm: battle.fireBladeStorm(&unit); return reset();
    // The only one of this group that does not reset the wait here.
    case IceStrike: return battle.fireIceSlowAll(&unit);

    // Those that are one search and one attack.
    case ThrowBomb: hurl(&Battle::fireThrowBomb, Ranged); break;
    case Prick: hurl(&Battle::firePrick, Ranged); break;
    case BurnBolt:
        // The totems answer only if something was thrown. Without a target, hurl has already set
        // the earlier retry.
        if (hurl(&Battle::fireBurnBolt, Melee))
            provokeTotems();
        break;
    case ThrowExplode:
        if (hurl(&Battle::fireThrowExplode, Melee))
            provokeTotems();
        break;
    case Wine:
        if (hurl(&Battle::fireWine, Wine))
            provokeTotems();
        break;
    case SoulBolt: engage(&Battle::fireLightning2); break;
    case TreeThorn:
        if (engage(&Battle::fireTreeThorn))
            complete();
        break;
    case BlackFrost:
        // Without a target, adoptTarget has already reset the wait. After an attack it is reset
        // here only for a Shaman without a cure totem.
        if (engage(&Battle::fireBlackFrost) && unit.isType(unit::Shaman) && !unit.hasCureTotem)
            reset();
        break;
    case Thunder:
        if (VU5UnitLayer* target = findEnemy(Thunder))
            return battle.fireThurder(&unit, target);
        return reset();
    case BloodBurst:
        if (VU5UnitLayer* target = findEnemy(BloodBurst))
            target->bloodBurstBegin(unit.bloodBurstFactor, unit.bloodBurstDelay);
        break;
    }
}

void Turn::addDungeonAttacks() {
    battle.coherentAction(&unit);
    // Asked in every mode, so that a poisoner or a frost mage lets go of a target that has had its fill.
    VU5UnitLayer* target = battle.getRealTarget(&unit, marked, action);
    if (action != actionMode::PiercingArrow)
        return;
    if (target) {
        battle.fireThroughArrow(&unit, target);
        // Only a real shot is counted, but the wait starts over in both cases.
        ++unit.attackCount;
    }
    reset();
}

bool Turn::hurl(Attack attack, int searchMode) {
    VU5UnitLayer* target = findEnemy(searchMode);
    if (!target) {
        // With a wait of 100 the count is set to 80, so the next try comes after 20 rather than
        // 100.
        retryAt(0.8);
        return false;
    }
    (battle.*attack)(&unit, target);
    complete();
    return true;
}

// Unlike hurl, it leaves wait and count alone after an attack, so the caller decides whether to
// call complete.
bool Turn::engage(Attack attack) {
    VU5UnitLayer* target = adoptTarget();
    if (target)
        (battle.*attack)(&unit, target);
    return target;
}

// A target found here replaces currentTarget, even if it was only marked. When none is found,
// currentTarget stays as getRealTarget left it.
VU5UnitLayer* Turn::adoptTarget() {
    VU5UnitLayer* target = battle.getRealTarget(&unit, marked, action);
    if (target)
        unit.currentTarget = target;
    else
        reset();
    return target;
}

void Turn::complete() {
    reset();
    ++unit.attackCount;
}

} // namespace combat
