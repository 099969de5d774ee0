/*
 * Applies what follows a hit: bombs, returned poison, stolen life, statuses, fire, changed loyalty
 * and rewards for a kill. runAfterHitEffects drives the helpers in a fixed order, passing one
 * Strike that holds the battle, ball, victim, damage dealt and a host that may be null. The
 * helpers check their own conditions, so most are called without a test. The methods at the end
 * create blasts and burns or apply the ball statuses that inflictStatuses passes on to the battle.
 */
#include "battle/combat/Strike.h"

using namespace combat;

namespace {

void applyDungeonBombs(const Strike& strike) {
    VU5UnitLayer& victim = strike.victim;
    const VU5UnitLayer* host = strike.host;
    // A dead victim can pay gold, while a living one without a bomb can be given one; a single hit
    // never does both.
    if (host && victim.hp < 1) {
        if (const float bounty = host->getDProper(dproper::AlchemyFrenzy); bounty > 0 && VU5Dice::dice100(20)) {
            strike.battle.setGold(static_cast<int>(bounty + strike.battle.getGold()));
            strike.battle.updateGold();
        }
    } else if (host && !victim.hasActiveBomb) {
        if (const float percent = host->getDProper(dproper::ActiveBomb); percent > 0 && VU5Dice::dice100(10)) {
            victim.hasActiveBomb = true;
            victim.showActiveBomb();
            // A percentage of the host's damage, so 50 percent of 300 stores 150.
            victim.bombPower = percent * host->getDemage() / 100;
        }
    }
    // Checked after the roll above, so a bomb planted by this same hit keeps its own power.
    if (strike.ball.makesBombCandidate && !victim.hasActiveBomb) {
        victim.bombCandidate = true;
        victim.bombPower = strike.ball.damage;
    }
}

void feedPoisonBack(const Strike& strike) {
    VU5UnitLayer& victim = strike.victim;
    // The exchange comes last, so the flag is used up just when the victim is poisoned and its
    // feedback time is running. Once set, it blocks further feedback.
    if (victim.poisonCount <= 0 || victim.feedBackTime <= 0 || std::exchange(victim.feedBackUsed, true))
        return;
    victim.demage(times(victim.poisonDemage, victim.feedBackRate), strike.ball.reactionLevel > 0);
    strike.battle.feedBackEffect(victim.getUnitCenter(), victim.getLocalZOrder() + 1);
}

void stealLife(const Strike& strike) {
    VU5UnitLayer* host = strike.host;
    // Machines give no life, and a machine host takes none unless it can be healed.
    if (strike.ball.lifeSteal <= 0 || !host || strike.victim.isMachine() ||
        (host->isMachine() && !host->healableMachine()))
        return;
    host->healed(times(strike.dealt, strike.ball.lifeSteal));
    strike.battle.smallHealEffect(host->getUnitCenter());
    host->statistics.lifeStolen += strike.ball.lifeSteal * strike.dealt;
}

void inflictStatuses(VU5BattleLayer& battle, VU5Ball& ball, VU5UnitLayer& victim) {
    if (ball.slowOnHit > 0 && !victim.immuneSlow)
        victim.slowBy(&ball);
    if (ball.meleeSlowStrength > 0)
        victim.meleeSlowBy(static_cast<int>(ball.meleeSlowStrength), ball.meleeSlowTime);
    if (ball.freezeTime > 0 && !victim.immuneFreeze)
        victim.frozenBy(&ball);
    if (ball.crashes && battle.isPvp())
        battle.processCrashPvP(&ball, &victim);
    else if (ball.crashes)
        battle.processCrash(&ball, &victim);
    if (ball.absorbs) {
        // A dead victim is still drawn in by sorbBegin but isn't recorded in absorbedUnits.
        if (victim.hp > 0)
            ball.absorbedUnits.addOnce(&victim);
        victim.sorbBegin(ball.absorbPoint);
    }
    if (ball.stuns)
        battle.processFaintBall(&ball, &victim);
    if (ball.cureLowTime > 0)
        battle.processCureLowBall(&ball, &victim);
}

void fillHealPool(const Strike& strike) {
    if (strike.ball.storeRate <= 0 || !strike.host)
        return;
    // The two bonuses add up instead of multiplying: with both, the factor is 1.4, so 100 dealt at
    // a store rate of 0.5 puts about 70 into the pool.
    const float factor = (strike.hostHasGift(unit::Bishop, 3) ? 1.2f : 1) + (strike.attackers.gift3L5 ? 0.2f : 0);
    strike.host->healPool += times(times(strike.dealt, strike.ball.storeRate), factor);
}

void setAlight(const Strike& strike) {
    constexpr float UsualBurnTime = 20;
    constexpr int UsualIgniteChance = 15;
    const VU5Ball& ball = strike.ball;
    VU5UnitLayer& victim = strike.victim;
    const auto burn = [&](float time) {
        // Tested before inflameBy, so the label shows when a fire starts and not when it is
        // renewed.
        if (!victim.inflamed)
            strike.battle.labelShow(victim.getUnitCenter(), statusLabel::Burn);
        // Burns for a third of the damage dealt but at least 1: 90 gives 30, and 2 gives 1.
        victim.inflameBy(std::max(1.f, strike.dealt / 3.f), time);
    };

    // The first matching case decides. A victim for which canBeInflame holds burns from fire hits
    // and never reaches the ignite roll, whatever the ball carries.
    if (strike.burnDue && !victim.immuneIgnite) {
        burn(strike.inDungeon() ? 50 : UsualBurnTime);
    } else if (victim.canBeInflame()) {
        if (strike.isFire())
            burn(UsualBurnTime);
    } else if (ball.ignites && !victim.immuneIgnite) {
        const int chance = ball.igniteChance != 0 ? static_cast<int>(ball.igniteChance) : UsualIgniteChance;
        // The roll comes before the exchange, so a failed roll doesn't use up the victim's one
        // burn. Balls without burnOnce leave burnDone untouched.
        if (!VU5Dice::dice100(chance) || (ball.burnOnce && std::exchange(victim.burnDone, true)))
            return;
        burn(ball.igniteTime != 0 ? ball.igniteTime : UsualBurnTime);
    }
}

void latchPiranha(const Strike& strike) {
    VU5UnitLayer& victim = strike.victim;
    const int most = strike.battle.ownSide->gift32L3 ? 5 : 3;
    // When the victim is full or can't be latched onto, the ball is not ended here.
    if (victim.isType(unit::Trigger, unit::RollingStone, unit::SpiderNet) || std::ssize(victim.piranhas) >= most)
        return;
    strike.ball.isOver = true;
    victim.addPiranha();
}

/// A poisoner beside the poison tank turns monsters against their own.
void wearDownLoyalty(const VU5UnitLayer& host, VU5UnitLayer& victim) {
    if (!host.isType(unit::Ranger, unit::WindWalker) || !host.currentField || !host.currentField->hasPoisonTank ||
        !victim.isMonster || victim.mindControlImmune || victim.isBoss || victim.side == host.side)
        return;
    // Counts up first, so with 5 hits needed the fifth one turns the monster. Both counters then
    // start again from zero.
    if (++victim.convertHits < victim.convertHitsNeeded)
        return;
    victim.convertHits = 0;
    victim.convertProgress = 0;
    victim.changeMine(false);
    victim.mineTime = 80;
    victim.stand();
    victim.stationary = true;
}

void countTrapFireKill(VU5BattleLayer& battle) {
    constexpr int TrapFireSecret = 35;
    constexpr int WarlockShard = 20021;
    battle.setTrapFireKill(battle.getTrapFireKill() + 1);
    // Kills are counted on any stage, but the award is limited to this one, from the fifth kill
    // on, while the secret is open.
    if (battle.chapter == chapters::Spiders && battle.stage == 5 && battle.getTrapFireKill() >= 5 &&
        battle.isSecretOpen(TrapFireSecret))
        awardSecretTwice(battle, TrapFireSecret, WarlockShard, battle.getMapCentre());
}

void chainAim(VU5BattleLayer& battle, VU5UnitLayer& sniper) {
    const auto lives = [](const VU5UnitLayer* enemy) { return !enemy->isDead(); };
    // Dead units are filtered out so the free shot isn't wasted on one; if nobody is left, the
    // sniper's state stays as it was.
    if (VU5UnitLayer* next = battle.getValidTargets(&sniper).filter(lives).random()) {
        sniper.ultraReady = true;
        sniper.aimChained = true;
        battle.fireAim(&sniper, next, true);
    }
}

void rewardKill(const Strike& strike) {
    VU5Ball& ball = strike.ball;
    // These two steps depend on the ball alone, so they come before the test for a host.
    if (ball.trapFire)
        countTrapFireKill(strike.battle);
    if (ball.ballType == ballKind::FireEarth)
        ball.isOver = true;
    if (!strike.host)
        return;

    VU5UnitLayer& host = *strike.host;
    if (strike.victim.isSpider())
        ++host.captainShare;
    if (host.isType(unit::ShadowSong) && host.huntLearned)
        ++host.huntKills[strike.victim.getMonsterType()];
    if (host.hasGift(unit::HeavySwordman, 10) && !ball.noComboFinisher)
        host.comboFinisherNext = true;
    if (strike.battle.isPvp() && host.hasGift(unit::Sniper, 10) && !ball.noChainAim)
        chainAim(strike.battle, host);
}

void stokeBonfire(const VU5BattleLayer& battle, VU5UnitLayer& bonfire) {
    if (++bonfire.fireHits < (battle.frostGoddessStage ? 13 : 10))
        return;
    bonfire.fireHits = 0;
    // Heat rises by one step for each full count of fire hits and stops at fireHeatMax; the count
    // starts over even at the limit.
    bonfire.setFireHeat(static_cast<int>(std::min<float>(bonfire.fireHeatMax, bonfire.getFireHeat() + 1)));
}

} // namespace

void combat::runAfterHitEffects(Strike& strike) {
    VU5Ball& ball = strike.ball;
    VU5UnitLayer& victim = strike.victim;
    if (strike.inDungeon())
        applyDungeonBombs(strike);
    if (victim.hp < 0 && strike.hostHasGift(unit::Conjurer, 4))
        strike.host->addLightingPoint(10);
    // The steps that can still hurt the victim come before the kill test below, which reads hp
    // afresh.
    feedPoisonBack(strike);
    stealLife(strike);
    inflictStatuses(strike.battle, ball, victim);
    fillHealPool(strike);
    setAlight(strike);
    if (ball.ballType == ballKind::Piranha)
        latchPiranha(strike);
    if (ball.leavesArea)
        addBlast(strike.battle, ball.isOwn, {victim.getUnitCenter(), ball.leftAreaRadius, ball.leftAreaDamage});
    if (strike.host)
        wearDownLoyalty(*strike.host, victim);
    if (victim.hp < 1)
        rewardKill(strike);
    if (strike.isFire() && victim.isType(unit::Bonfire) && !victim.frozenInIce)
        stokeBonfire(strike.battle, victim);
}

void VU5BattleLayer::fireRingAoe(VU5UnitLayer* caster, VU5UnitLayer* unit, float percent) {
    // The percentage is rounded down before the blast bonus: 333 at 50 percent gives 166, and a
    // bonus of 20 percent makes about 199.
    const float damage =
        std::trunc(caster->getDemage() * (percent / 100)) * (caster->getDProper(dproper::BlastPercent) / 100 + 1);
    const Blast blast{unit->getPosition(), caster->getAttackRange(), damage, damageKinds::Blast, hitEffects::Ring};
    // addBlast builds the ball, so its origin and crash flags are filled in afterwards through
    // carriedBall.
    VU5Ball& ring = *addBlast(*this, *caster, blast)->carriedBall;
    ring.origin = unit->getCenter();
    ring.crashes = true;
    ring.countsSideRings = true;
}

void VU5BattleLayer::fireHuodun(VU5UnitLayer* caster, VU5UnitLayer* unit, float radius, float time) {
    const float burn = std::max(1.f, caster->getDemage() / 3);
    // The unit is the centre of the fire, and its own side burns, with a third of the caster's
    // damage or at least 1.
    for (VU5UnitLayer* victim : unitsAround(getFriendArray(unit->side), unit->getUnitCenter(), radius))
        victim->inflameBy(burn, time);
}

void VU5BattleLayer::yueYaoLogic(VU5UnitLayer* host) {
    for (VU5UnitLayer* mate : getFriendArray(host->side)) {
        const VU5Field* cell = mate->currentField;
        // A cell counts when it is in night or under a cloud; units without a cell are passed
        // over.
        if (!mate->isInvalidUnit() && cell && (cell->isNight || cell->isUnderCloud))
            mate->yueYaoActionBegin(0.3f, 200);
    }
}

void VU5BattleLayer::processFaintBall(VU5Ball* ball, VU5UnitLayer* unit) {
    // Outside the dungeon the ball's forced and once flags go along with the stun. In the dungeon
    // a ball marked firstStunOnly works just on a unit whose faintCount is still 0.
    if (mode != battleMode::Dungeon)
        unit->faint(ball->stunTime, ball->stunForced, ball->stunOnce);
    else if (!ball->firstStunOnly || unit->faintCount == 0)
        unit->faint(ball->stunTime);
}

void VU5BattleLayer::processCureLowBall(VU5Ball* ball, VU5UnitLayer* unit) {
    unit->healLowBegin(ball->cureLowTime, ball->cureLowRate);
}
