/*
 * Carries out the turns in which a unit heals, shields, casts, raises the dead or repairs a ship.
 * A handler picks its patient or target, passes the effect to the unit or the battle, and may
 * settle the turn with complete(), reset() or retryAt(). Some paths return without calling any of
 * these, so check each path before adding a step after it. Single and group healing go through
 * giveHeal(), which completes the turn itself, and fall back on actWithoutPatient() when nobody is
 * found.
 */
#include "battle/combat/Turn.h"

#include "app/ids/ItemIds.h"
#include "battle/records/VU5Corpse.h"
#include "framework/widgets/VU5DefineProgress.h"

namespace combat {

// Besides healing, this grants energy, swings and completes the turn. A caller that loops over
// patients therefore repeats all of it for each one.
void Turn::giveHeal(VU5UnitLayer& patient, float factor) {
    unit.heal(&patient, factor);
    unit.addEnergy(unit.getEnergyHeal());
    swing();
    complete();
}

/// A gifted minister keeps a tenth of each heal for herself.
void Turn::shareOwnHeal() {
    if (!unit.hasGift(unit::Minister, 2))
        return;
    // The fraction is cut off: 57 cure points give her 5.
    unit.healed(static_cast<int>(unit.getCurePoint() / 10));
    battle.healEffect(unit.getUnitCenter(), unit.getLocalZOrder() + 1);
}

// With the DarkPriest effect the unit attacks an enemy instead, or resets if there is none. Other
// healers only try again through retryAt().
void Turn::actWithoutPatient() {
    if (!unit.hasEffect(equipEffect::DarkPriest))
        retryAt(0.5);
    else if (VU5UnitLayer* target = findEnemy(actionMode::Ranged))
        battle.fireDark(&unit, target);
    else
        reset();
}

void Turn::healOne() {
    VU5UnitLayer* patient = unit.getTarget(friends(), actionMode::Heal);
    if (!patient)
        return actWithoutPatient();
    giveHeal(*patient);
    // Healing herself brings no extra share.
    if (patient != &unit)
        shareOwnHeal();
}

void Turn::healSeveral() {
    const UnitList patients = unit.getTargets(friends(), action);
    if (patients.empty())
        return actWithoutPatient();
    for (VU5UnitLayer* patient : patients)
        giveHeal(*patient);
    // The share is paid once, however many patients were healed.
    shareOwnHeal();
}

// Unlike healSeveral(), this swings, completes and grants energy once for the whole group, not
// once per patient.
void Turn::healPair() {
    const UnitList patients = unit.getHealTargets(2);
    if (patients.empty())
        return retryAt(0.7);
    swing();
    complete();
    unit.addEnergy(unit.getEnergyHeal());
    for (VU5UnitLayer* patient : patients)
        unit.heal(patient);
}

// Energy is granted for each damaged tree, but the swing and the completion happen once. If no
// tree needs healing, the turn is left as it was.
void Turn::healTrees() {
    bool healedAny = false;
    for (const VU5Field* cell : unit.getFieldNearTree()) {
        if (VU5UnitLayer* tree = cell->tower; tree && tree->hp < tree->getHpMax()) {
            unit.addEnergy(unit.getEnergyHeal());
            unit.heal(tree);
            healedAny = true;
        }
    }
    if (healedAny) {
        swing();
        complete();
    }
}

void Turn::healChain() {
    if (VU5UnitLayer* patient = unit.getTarget(friends(), actionMode::Heal))
        battle.fireHealChain(&unit, patient);
    else
        retryAt(0.7);
}

/// Three treatments cure a watcher of the poison that has turned him against the player.
void Turn::poisonedHeal() {
    constexpr int TreatmentsNeeded = 3;
    constexpr int CureSecret = 34;
    VU5UnitLayer* watcher = findEnemy(action);
    if (!watcher)
        return healOne();
    // The factor is 0, yet the treatment still brings energy, a swing and the end of the turn.
    giveHeal(*watcher, 0);
    // Progress is kept on the watcher, so treatments by different healers add up. The first and
    // second stop here, and the third goes on to the cure.
    if (++watcher->convertProgress < TreatmentsNeeded)
        return;
    watcher->mindControlImmune = true;
    battle.setHealPoison(battle.getHealPoison() + 1);
    // The counter was raised just above, so starting from 0 the fifth cure is the first that can
    // win the secret.
    if (battle.chapter == chapters::Spiders && battle.stage == 1 && battle.getHealPoison() > 4 &&
        battle.isSecretOpen(CureSecret))
        awardSecretTwice(battle, CureSecret, item::LegendPouchPiece, battle.getMapCentre());
}

void Turn::massHeal() {
    // Between dungeon waves the heal is held back and the turn is not completed.
    if (battle.mode == battleMode::Dungeon && !battle.isWaveRunning)
        return;
    unit.massHeal(unit.getCurePoint());
    complete();
}

void Turn::holyShield() {
    VU5UnitLayer* ward = unit.getTarget(friends(), action);
    if (!ward)
        return retryAt(0.5);
    // The ward is looked for first, so a unit that has neither a ward nor a free shield retries
    // with 0.5, not 0.9.
    if (unit.givenShield)
        return retryAt(0.9);
    battle.fireHolyShield(&unit, ward, false);
    complete();
}

void Turn::treeSkin() {
    VU5UnitLayer* ally = unit.getTarget(friends(), action);
    if (!ally)
        return reset();
    battle.fireTreeSkin(&unit, ally);
    complete();
    battle.thunderTotemsAttack(ally);
}

void Turn::blizzard() {
    const VU5UnitLayer* target = findEnemy(actionMode::Ranged);
    if (!target)
        return;
    swing();
    battle.fireBlizzard(&unit, target->getPosition() + Point{30, 10});
    // Cleared only once the spell is cast; when no target is found, the blizzard stays ready.
    unit.isBlizzardReady = false;
    provokeTotems();
}

void Turn::thunderAll() {
    for (VU5UnitLayer* target : unit.getTargets(enemies(), action))
        battle.fireThurder(&unit, target);
}

void Turn::lightning() {
    const bool chains = unit.isType(unit::Conjurer) && unit.hasChainLightning;
    // The chain needs at least two targets. With one or none, the unit falls back on a single bolt
    // at its adopted target.
    if (const UnitList weakened = chains ? unit.getLightAllTargets(enemies()) : UnitList{}; weakened.size() > 1) {
        battle.fireLightningAll(&unit, weakened);
        provokeTotems();
        callStar(weakened.front());
    } else if (VU5UnitLayer* target = adoptTarget()) {
        battle.fireLightning(&unit, target);
        callStar(target);
    }
}

void Turn::callStar(VU5UnitLayer* target) {
    if (!unit.isType(unit::Conjurer) || !unit.effectOn(equipEffect::Stars) || unit.dispatchCooldown > 0 ||
        unit.lightingPoints > 0)
        return;
    unit.eStarsAttack(target);
    // Blocks further stars until the cooldown is back at 0 or less.
    unit.dispatchCooldown = 250;
}

void Turn::soulWave() {
    const UnitList targets = unit.getLightAll2Targets(enemies());
    if (targets.empty())
        return reset();
    battle.fireLightningAll2(&unit, targets);
    provokeTotems();
}

// Outside an automatic fight the spell goes for one enemy. In an automatic fight it picks a random
// cell near the front instead, and the turn is reset even if no cell qualifies.
void Turn::water() {
    if (!battle.isAutoFight()) {
        VU5UnitLayer* target = findEnemy(action);
        if (!target)
            return retryAt(0.8);
        battle.fireWater2(&unit, target);
        return reset();
    }
    // The strip lies on a different side of the front for each side. With pvpFrontColumn at 6 it
    // starts at column 7 when side is set and at column 4 otherwise.
    const int firstColumn = battle.pvpFrontColumn + (unit.side ? 1 : -2);
    // With this gift a cell counts only if it holds a unit that is not exhausted.
    const bool sparesEmptyCells = unit.hasGift(unit::Pirate, 6);
    const FieldList cells = battle.fields.filter([&](const VU5Field* cell) {
        return isBetween(cell->row, 2, 4) && isBetween(cell->col, firstColumn, firstColumn + 2) &&
               (!sparesEmptyCells || (cell->tower && !cell->tower->exhausted));
    });
    if (VU5Field* cell = cells.random())
        battle.fireWater(&unit, cell);
    reset();
}

void Turn::charm() {
    if (!unit.canCharm()) {
        unit.actionCount = 100;
    } else if (VU5UnitLayer* target = findEnemy(action)) {
        target->charmBy(&unit);
        reset();
    } else {
        retryAt(0.8);
    }
}

// Needs free room around the unit and a pet count below the limit, then a corpse that can be
// reborn. A large corpse becomes a knight if the unit has that ability and its side has no
// skeletonKnight yet; otherwise it is raised in the ordinary way.
void Turn::raiseDead() {
    if (!unit.isAroundFree() || unit.getRebornPetCount() >= unit.getRebornMax()) {
        endsEarly = true;
        return reset();
    }
    VU5Corpse* corpse = unit.getCorpse();
    if (!corpse || !corpse->canBeReborn()) {
        reset();
        // In PvP the rite is still fired with a null corpse when none lies about, but not when one
        // was found that cannot be reborn.
        if (!corpse && battle.isPvp())
            battle.fireReborn(&unit, nullptr);
        return;
    }

    const bool raisesKnight = unit.hasSkeletonKnight && corpse->bodySize == bodySize::Large &&
                              !battle.getBattleData(unit.side)->skeletonKnight;
    if (!raisesKnight) {
        battle.fireReborn(&unit, corpse);
        if (!battle.isPvp())
            reset();
    } else if (battle.isPvp()) {
        // The skeleton is built directly here, so the corpse has to be marked as used by hand.
        corpse->isUsed = true;
        battle.buildRebornSkeleton(unit::SkeletonKnight, &unit);
    } else {
        battle.fireRebornSkeletonKnight(&unit, corpse);
    }
}

void Turn::moonFire() {
    VU5UnitLayer* target = adoptTarget();
    // A Druid adds one for each activated tree, so 3 trees pass 4, while a Recluse always passes
    // 1.
    if (target && unit.isType(unit::Druid, unit::Recluse))
        battle.fireMoonFire(&unit, target, 1 + (unit.isType(unit::Druid) ? unit.activatedTrees.size() : 0));
}

void Turn::druidStorm() {
    VU5UnitLayer* target = findEnemy(action);
    if (!target)
        return reset();
    battle.createDruidStorm(&unit, target);
    VU5BattleData& side = *battle.getBattleData(unit.side);
    // The storm belongs to the whole side, so both its public skill counter and its ready flag are
    // cleared after one druid casts it.
    if (VU5Skill* storm = side.getPublicSkill(skill::BigWind))
        storm->count = 0;
    side.druidStormReady = false;
}

void Turn::fixShip() {
    constexpr float WorkPerBlow = 10;
    constexpr float WorkNeeded = 70;
    VU5Field* wreck = unit.fixField;
    if (!wreck)
        return unit.unFix();
    // Work is stored on the field, not on the unit, so it survives a change of worker. From 0 it
    // takes seven blows: after the sixth it stands at 60, and the next reaches 70.
    wreck->shipBreakTime += WorkPerBlow;
    unit.fixAnimate();
    reset();
    if (wreck->shipBreakTime < WorkNeeded)
        return;
    wreck->shipBreakHide();
    battle.smallHealEffect(wreck->getCenter());
    unit.unFix();
    // octopusShakeX goes up by one per finished repair and is shown against octopusShakeY when
    // there is a bar.
    ++battle.octopusShakeX;
    if (battle.greenBar)
        battle.greenBar->setGreenBarPercentage(battle.octopusShakeX, battle.octopusShakeY);
}

} // namespace combat
