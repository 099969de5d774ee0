/*
 * Carries out a unit's shooting turn: plain shots, volleys, aimed shots, barrages and dragon
 * attacks. A handler looks for its target, has the battle or the unit launch the attack, and then
 * settles the turn with reset() or, for shoot and multiShot, with endShot(). An ordinary shot may
 * first be replaced by a crash or by a close strike.
 */
#include "battle/combat/Turn.h"

#include "scenes/guide/VU5GuideEngine.h"

namespace combat {

void Turn::shoot() {
    VU5UnitLayer* target = adoptTarget();
    // The target is adopted before the crash is considered, so without a target there is no crash
    // either. crashesInstead() resets the turn itself, so nothing more may follow it.
    if (!target || crashesInstead())
        return;
    if (unit.isArrowMeteor) {
        battle.fireArrowMeteor(&unit, battle.getArrowMeteorTarget(&unit));
        showShot();
    } else if (strikesCloseInstead(*target)) {
        battle.fireMeleeClose(&unit, target);
        unit.meleeAnimate(battle.getShift());
    } else {
        battle.fireRange(&unit, target);
        if (unit.isType(unit::Ninja, unit::Shadower))
            battle.fireGhosts(&unit, target);
        showShot();
    }
    endShot();
}

bool Turn::crashesInstead() {
    VU5UnitLayer* pushed = unit.hasCrash ? unit.getCrashTarget(enemies()) : nullptr;
    if (!pushed)
        return false;
    // A Tramcar gets a chance of 100 and others the value of crashChance. While the guide's
    // crashLesson is on, a failed roll still leads to the crash.
    const int chance = pushed->isType(unit::Tramcar) ? 100 : crashChance(*pushed);
    if (!VU5Dice::dice100(chance) && !VU5GuideEngine::getInstance()->crashLesson)
        return false;
    battle.fireCrash(&unit, pushed);
    reset();
    endsEarly = true;
    return true;
}

// A ranged unit hits by hand when an enemy stands close, unless PointBlank, high ground, the
// side's meleeAttack or a ShootAdjacent property above 0 rules it out.
bool Turn::strikesCloseInstead(const VU5UnitLayer& target) const {
    return unit.isRange() && !unit.hasEffect(equipEffect::PointBlank) && !unit.isHigh() && target.isCloseTo(&unit) &&
           !battle.getBattleData(unit.side)->meleeAttack && unit.getDProper(dproper::ShootAdjacent) <= 0;
}

void Turn::multiShot() {
    if (!engage(&VU5BattleLayer::fireRangeMulti))
        return;
    showShot();
    endShot();
}

void Turn::showShot() {
    if (unit.isArrowMeteor) {
        // Running animations are stopped first, since they could otherwise replace the texture set
        // next.
        unit.stopActionsAndAnimation();
        unit.image->setTexture("loyalbow_attackEffect2.png");
    } else {
        swing();
    }
    VU5Sound::actionSound(unit.getType(), actionMode::Ranged);
}

void Turn::endShot() {
    marchOnAfterAttack(battle, unit);
    complete();
}

namespace {

// Compares maximum health, not what is left: a unit at 10 of 900 loses to one at 300 of 300. On a
// tie the earlier unit stays, and an empty list gives null.
VU5UnitLayer* findFrailest(const UnitList& units) {
    VU5UnitLayer* frailest = nullptr;
    float lowest = 1'000'000;
    for (VU5UnitLayer* unit : units) {
        if (unit->getHpMax() < lowest) {
            lowest = unit->getHpMax();
            frailest = unit;
        }
    }
    return frailest;
}

} // namespace

// Tries candidates in order of priority. In PvP a ready Sniper with gift 8 takes the frailest
// valid target, without the inSights test; elsewhere a marked enemy comes first. Next comes the
// stamped target, which is kept as long as it passes inSights and is otherwise cleaned before a
// new enemy is sought.
VU5UnitLayer* Turn::chooseAimTarget() {
    const auto inSights = [this](const VU5UnitLayer* target) {
        return target && unit.isInRange(target, action) && !unit.isInBlindRange(target) && !target->isDisregard() &&
               target->hp > 0;
    };
    if (battle.isPvp() && unit.ultraReady && unit.hasGift(unit::Sniper, 8))
        return findFrailest(battle.getValidTargets(&unit));
    if (!battle.isPvp() && inSights(marked))
        return marked;
    if (inSights(unit.stampTarget))
        return unit.stampTarget;
    if (unit.stampTarget)
        unit.cleanStampTarget();
    return findEnemy(action);
}

void Turn::aim() {
    if (VU5UnitLayer* target = chooseAimTarget())
        battle.fireAim(&unit, target, false);
    // The turn is reset even if no target was found.
    reset();
}

void Turn::barrage() {
    VU5UnitLayer* target = adoptTarget();
    if (!target)
        return;
    swing();
    battle.fireBarrage(&unit, target);
    reset();
    provokeTotems();
}

void Turn::shootMany() {
    // The targets are collected before reset(), while the action they are chosen for is still in
    // place.
    const UnitList targets = unit.getTargets(enemies(), action);
    reset();
    if (targets.empty())
        return;
    swing();
    unit.fastShot = true;
    // Intelligence 25 allows 5 shots, but with 3 targets only 3 are fired, one for each entry.
    const int shots = std::min(static_cast<int>(unit.getInt() / 10 + 3), targets.size());
    for (int shot = 0; shot < shots; ++shot)
        battle.fireRange(&unit, targets[shot]);
    // fastShot covers this volley only; left on, it would carry over into later shots.
    unit.fastShot = false;
    battle.greenBurst(unit.getUnitCenter());
}

void Turn::whirlShot() {
    VU5UnitLayer* target = findEnemy(actionMode::Ranged);
    if (!target)
        return retryAt(0.8);
    swing();
    battle.fireRangeWhirl(&unit, target);
    reset();
}

void Turn::batteryFire() {
    if (const UnitList targets = unit.getBatteryTargets(enemies()); !targets.empty())
        battle.fireBatteryRange(&unit, targets);
    reset();
}

// Without a target the dragon changes place and the turn is not reset here. Charge and laser clear
// their own counters, while the default attack raises attackCount.
void Turn::dragonAction() {
    VU5UnitLayer* target = findEnemy(action);
    if (!target)
        return unit.changePlace();
    switch (action) {
    case actionMode::DragonClose: battle.fireRedDragonFire(&unit, target); break;
    case actionMode::DragonCharge:
        unit.dragonCharge();
        unit.dragonChargeCount = 0;
        break;
    case actionMode::DragonLaser:
        unit.dragonLaser();
        unit.dragonLaserCount = 0;
        break;
    default:
        if (unit.isType(unit::MagicDragon)) {
            swing();
            battle.fireBarrage(&unit, target);
        } else {
            battle.fireDragon(&unit, target, unit.getBallType(), 1, false);
        }
        ++unit.attackCount;
    }
    reset();
}

} // namespace combat
