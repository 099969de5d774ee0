/*
 * Gives units their turn to act in each tick. A unit that is out of action is skipped; for the
 * others a chain of counters is advanced, and a full counter sets off its skill. The order of that
 * chain matters: eagles and frenzy timers run even for a frozen unit, the charged skills stop
 * while it is frozen, and casting an ultra holds back aiming, the thunder totem and the ordinary
 * action.
 */
#include "battle/combat/Combat.h"

using namespace combat;

namespace {

bool isOutOfAction(const VU5BattleLayer& battle, const VU5UnitLayer& unit) {
    if (unit.isDead() || unit.stealing || unit.tired || unit.movingToCell || unit.spaceFrozen)
        return true;
    // Outside PvP a unit with a master stands idle once the master is missing, dead or tired; a
    // Bear is exempt.
    const bool needsMaster = unit.hasMaster && !battle.isPvp() && !unit.isType(unit::Bear);
    return needsMaster && (!unit.master || unit.master->isDead() || unit.master->tired);
}

void sendEagles(VU5BattleLayer& battle, VU5UnitLayer& trainer) {
    int interval = trainer.getGiftLevel() <= 1 ? 300 : 240;
    // The test for a positive factor also guards the division. At a factor of 1.5 an interval of
    // 240 shrinks to 160.
    if (trainer.bursting && trainer.master && trainer.master->attackSpeedFactor > 0)
        interval = static_cast<int>(interval / trainer.master->attackSpeedFactor);
    if (trainer.eagleCounter < interval) {
        trainer.eagleCounter += battle.speed;
        return;
    }
    // Without a target the whole interval starts over. With one out of range the counter goes back
    // to only 80 percent, 240 of 300, so the next try comes sooner.
    trainer.eagleCounter = 0;
    VU5UnitLayer* prey = trainer.currentTarget;
    if (prey && trainer.isInRange(prey, actionMode::Ranged))
        battle.fireEagle(&trainer, prey);
    else if (prey)
        trainer.eagleCounter = times(interval, 0.8);
}

void runDownFrenzies(VU5UnitLayer& unit, int step) {
    if (unit.bursting && (unit.burstTime -= step) <= 0)
        unit.endBurst();
    if (unit.bloodthirsty && (unit.bloodthirstyTime -= step) <= 0)
        unit.endBloodthirsty();
    if (unit.peace && (unit.peaceTime -= step) <= 0)
        unit.endPeace();
}

void chargeBlizzard(VU5UnitLayer& wizard, int step) {
    if (wizard.isReadyToBlizzard()) {
        wizard.blizzardCount = 0;
        wizard.isBlizzardReady = true;
    } else {
        wizard.blizzardCount += step;
    }
}

void reviveFriend(VU5BattleLayer& battle, VU5UnitLayer& angel) {
    // A full counter is kept until someone can be revived, so the next fallen friend need not wait
    // for a new charge.
    if (!angel.isReadyToReborn()) {
        angel.rebornCounter += battle.speed;
    } else if (VU5UnitLayer* fallen = angel.getRebornTarget()) {
        battle.rebornEffect(fallen->getPosition());
        angel.rebornCounter = 0;
        fallen->tired = false;
        battle.afterFor(battle.scaled(1.2f), fallen, [](VU5UnitLayer* risen) { risen->recover(); });
    }
}

/// One of the alchemist's three potions, each of which charges up by itself.
struct Potion {
    bool LearnedSkills::*learned;
    float ArcherState::*charge;
    int needed; ///< a tenth less from the second gift on
    void (VU5BattleLayer::*hurl)(VU5UnitLayer*, VU5UnitLayer*);
    bool isToxin = false;
};

// The entries are told apart by address in hurryAnotherPotion, so brew must be given an entry of
// this table and not a copy, and a change in the number or order of entries reaches into that
// method.
constexpr Potion potions[] = {
    {&LearnedSkills::hasPoisonBurst, &ArcherState::poisonBurstCount, 1000, &VU5BattleLayer::firePotion1},
    {&LearnedSkills::hasPoisonToxic, &ArcherState::poisonToxicCount, 800, &VU5BattleLayer::firePotion2, true},
    {&LearnedSkills::hasFeedBack, &ArcherState::feedBackCharge, 1400, &VU5BattleLayer::firePotion3},
};

/// Brings one of the two other potions to 95 percent.
void hurryAnotherPotion(VU5UnitLayer& alchemist, const Potion& thrown) {
    const Potion& first = &thrown == &potions[0] ? potions[1] : potions[0];
    const Potion& second = &thrown == &potions[2] ? potions[1] : potions[2];
    const Potion& next = VU5Dice::dice100(50) ? first : second;
    // For 1000 this sets 950. The thrower has gift 5 or more and needs only 900, so that potion is
    // ready at its next turn.
    alchemist.*next.charge = next.needed * 95 / 100;
}

void brew(VU5BattleLayer& battle, VU5UnitLayer& alchemist, const Potion& potion) {
    const int gift = alchemist.getGiftLevel();
    float& charge = alchemist.*potion.charge;
    if (charge < (gift >= 2 ? potion.needed * 9 / 10 : potion.needed)) {
        charge += battle.speed;
        return;
    }
    if (gift >= 5 && VU5Dice::dice100(20))
        hurryAnotherPotion(alchemist, potion);

    const int count = alchemist.job == job::PoisonWalker ? 10 : 1;
    const UnitList& enemies = battle.getEnemyArray(alchemist.side);
    const UnitList targets =
        potion.isToxin ? alchemist.getToxicTargets(enemies, count) : alchemist.getPoisonBurstTargets(enemies, count);
    // With nobody to hit, half the charge is kept, 500 of 1000, so the search is not repeated on
    // every tick.
    charge = targets.empty() ? potion.needed / 2 : 0;
    for (VU5UnitLayer* target : targets) {
        (battle.*potion.hurl)(&alchemist, target);
        if (!potion.isToxin || gift < 6)
            continue;
        // From gift 6 on, a toxin also reaches those around the target, which is left out because
        // it already got its own.
        for (VU5UnitLayer* bystander : unitsAround(target->friends(), target->getUnitCenter(), 130)) {
            if (bystander != target)
                (battle.*potion.hurl)(&alchemist, bystander);
        }
    }
}

void holdAim(VU5BattleLayer& battle, VU5UnitLayer& marksman) {
    if (!marksman.isReadyToFinishAim())
        marksman.aimCount += battle.speed;
    else if (marksman.stampTarget && !marksman.isInBlindRange(marksman.stampTarget))
        battle.fireShoot(&marksman, marksman.stampTarget);
    else
        marksman.unAim();
}

void chargeThunderTotem(VU5BattleLayer& battle, VU5UnitLayer& shaman) {
    // With an action maximum of 100 the totem strikes at 200; without a target it falls back to 60
    // and has 140 to go.
    if (shaman.thunderCounter < 2 * shaman.getActionMax()) {
        shaman.thunderCounter += battle.speed;
    } else if (VU5UnitLayer* target = shaman.getTarget(battle.getEnemyArray(shaman.side), actionMode::Ranged)) {
        battle.thunderTotemsAttack(target);
        shaman.thunderCounter = 0;
    } else {
        shaman.thunderCounter = shaman.getActionMax() * 0.6f;
    }
}

void fireStep(VU5BattleLayer& battle, VU5UnitLayer& unit) {
    if (unit.hasEagle && unit.isType(unit::Trainer))
        sendEagles(battle, unit);
    runDownFrenzies(unit, battle.speed);
    if (unit.isFrozen())
        return;

    if (unit.isType(unit::Wizard) && unit.isTakeSkill(skill::Blizzard))
        chargeBlizzard(unit, battle.speed);
    if (unit.hasReborn)
        reviveFriend(battle, unit);
    for (const Potion& potion : potions) {
        if (unit.*potion.learned)
            brew(battle, unit, potion);
    }
    // A unit with the ShieldBash effect goes on acting during its ultra.
    if (unit.isCastingUltra && !unit.hasEffect(equipEffect::ShieldBash))
        return;

    if (unit.aiming)
        holdAim(battle, unit);
    if (unit.hasGift(unit::Shaman, 5))
        chargeThunderTotem(battle, unit);
    if (unit.isReadyToAction())
        battle.doAction(&unit, battle.chosenMonster, unit.realActionMode());
    else
        unit.actionCountAdd(battle.getShift());
}

} // namespace

void VU5BattleLayer::fireThread() {
    if (isHalted() || !battleRunning || (isEditMode && !isEditDone))
        return;
    fireLogic(ownSide->units);
    if (isAutoFight())
        fireLogic(enemySide->units);
}

void VU5BattleLayer::fireLogic(const UnitList& units) {
    // By index, so that a unit summoned in this pass takes part in it.
    for (int index = 0; index < units.size(); ++index) {
        // Asked at the unit's own turn, since a unit earlier in this pass may have put it out of
        // action.
        if (!isOutOfAction(*this, *units[index]))
            fireStep(*this, *units[index]);
    }
}
