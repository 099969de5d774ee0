/*
 * Advances the timed statuses of all units, such as slowing, poison, bleeding, charm and
 * cooldowns. statusThread visits both sides; for each unit still in play checkAllStatus builds a
 * StatusTick and runs its checks in a fixed order, after which springs heal and avengers gather
 * their pieces. Time is counted in steps of the battle speed, so a faster battle uses up the
 * timers faster. Most harmful statuses run on cursedStep instead, which lets the opponents' slow
 * curse stretch them.
 */
#include "battle/combat/Combat.h"

#include "framework/widgets/VU5ProgressTime.h"

using namespace combat;

namespace {

/// Counts a running time down, and tells whether it has just run out.
template <typename Time>
bool runsOut(Time& time, float step) {
    // A timer that is already at zero reports false, so the ending that hangs on the result runs
    // once and not on every tick. The time may finish below zero, 1 - 2 = -1, which counts as
    // stopped.
    if (time <= 0)
        return false;
    time = static_cast<Time>(time - step);
    return time <= 0;
}

/// A tenth of a second in the life of one unit's statuses.
struct StatusTick {
    VU5BattleLayer& battle;
    VU5UnitLayer& unit;
    // Damage from poison and bleeding is credited to this side's statistics, and the rate of the
    // curse comes from it too. The fields below are initialised in the order they stand in:
    // cursedStep needs step and curse before it.
    VU5BattleData& opponents = *battle.getBattleData(!unit.side);
    const int step = battle.speed;
    /// A curse makes harmful statuses last longer.
    const float curse = unit.slowCursed ? opponents.getSlowCurseRate() : 1;
    // With speed 2 and a curse rate of 0.5 a tick takes off 1 instead of 2, so the status lasts
    // twice as long.
    const float cursedStep = step * curse;

    int afterReduction(int damage) const {
        return VU5BattleLayer::calDemage(damage, 0, static_cast<int>(unit.getRemit()));
    }

    void checkSlowStatus() {
        if (runsOut(unit.slowTime, cursedStep))
            unit.unSlow();
        if (runsOut(unit.meleeSlowTime, cursedStep))
            unit.unMeleeSlow();
        if (runsOut(unit.purifySlowTime, cursedStep))
            unit.unPurifySlow();
        if (runsOut(unit.frozenTime, cursedStep))
            unit.unFrozen();
    }

    void checkReachStatus() {
        // A unit has arrived within 20 of its end point, but one on its way to becoming a tree has
        // to come within 2.
        if (unit.cellBound || unit.reached || unit.stationary || unit.isNoReach ||
            unit.getPosition().distance(unit.getEndPoint()) > (unit.movingToTree ? 2 : 20))
            return;
        // The mark is cleared as it is read, so a fixed end point is only a stop on the way: the
        // unit marches on, and its next arrival is treated as a normal one.
        if (std::exchange(unit.hasFixedEndPoint, false))
            unit.continueMarch();
        else if (unit.movingToTree)
            unit.transformTree();
        else
            unit.reached = true;
    }

    void rageAtHurtNeighbours() {
        // Needs a unit that stands on a cell; checkBerserkStatus tests currentField before
        // calling.
        for (const VU5Field* cell :
             battle.getGridsFromPoints(VU5UnitLayer::getGrids(1.5f), unit.currentField->getGridPos())) {
            if (cell->tower && cell->tower->hurt)
                unit.berserk(false);
        }
    }

    void checkBerserkStatus() {
        if (unit.berserking) {
            // Peace ends the rage at once, whatever time is left. Rage and roar count with the
            // plain step, since the curse does not stretch them.
            if (unit.peace || (unit.berserkTime -= step) <= 0)
                unit.unBerserk();
        } else if (unit.berserkable && !unit.cantBerserk && !battle.isPvp() && unit.currentField) {
            rageAtHurtNeighbours();
        }
        if (runsOut(unit.roarTime, step)) {
            unit.meleeDemage = 0;
            // runsOut may leave a value below zero, so the time is set back to exactly zero.
            unit.roarTime = 0;
        }
    }

    void takePoisonHit() {
        const bool bursts = unit.poisonBursting && unit.poisonBurstValue > 0;
        // Bursting multiplies the poison before the reduction, the swamp multiplies what is left
        // after it. Poison 20 with a burst value of 1.5 enters the reduction as 30.
        int damage = afterReduction(bursts ? times(unit.poisonDemage, unit.poisonBurstValue) : unit.poisonDemage);
        if (unit.swampTime > 0)
            damage = times(damage, unit.swampPoisonRate);
        unit.demage(damage);
        unit.poisonDamageTaken += damage;
        opponents.statistics.poisonDamage += damage;
        unit.poisonTicks = 0;
        // Taken off once per hit and without the step, so poisonTime counts hits, not ticks: 5
        // means five hits without a curse.
        if ((unit.poisonTime -= curse) <= 0)
            unit.unPoison();
    }

    void checkPoisonStatus() {
        if (unit.poisonCount > 0) {
            // At speed 1 the ticks climb to 18 in eighteen checks and the nineteenth deals the
            // damage. Bursting poison hits on every check once poisonTicksTotal is past 1, because
            // a hit resets poisonTicks but not the total.
            if (unit.poisonTicks > 17 || (unit.poisonBursting && unit.poisonTicksTotal > 1)) {
                takePoisonHit();
            } else {
                unit.poisonTicks += step;
                unit.poisonTicksTotal += step;
            }
        }
        // Nothing has to happen when the swamp ends; takePoisonHit simply looks at whether time is
        // left.
        runsOut(unit.swampTime, step);
        if (runsOut(unit.feedBackTime, step))
            unit.feedBackEnd();
    }

    void checkInflameStatus() {
        if (!unit.inflamed)
            return;
        if (unit.inflameTime <= 0) {
            unit.unInflame();
        } else if (unit.inflameTicks < 6) {
            unit.inflameTicks += step;
        } else {
            // Fire damage goes in as it is, without the reduction that poison and bleeding pass
            // through. At speed 1 there are six checks of waiting between burns, and inflameTime
            // shrinks only when a burn happens.
            unit.demage(unit.inflameDemage);
            unit.goRed();
            unit.inflameTicks = 0;
            unit.inflameTime -= cursedStep;
        }
    }

    /// The faster it walks, the faster it bleeds.
    void checkBleedStatus() {
        if (unit.bleedTime <= 0 || unit.bleedStrength <= 0) {
            // Reached on every tick by units that do not bleed, so unBleed has to bear being
            // called again and again.
            unit.unBleed();
        } else if (unit.bleedMeter < (battle.isPvp() ? 12 : 24)) {
            // A move speed of 35 adds 2 per step, which fills the meter of 24 in twelve ticks at
            // speed 1; a speed of 0 adds only a quarter of that. In PvP the meter is half as long,
            // so wounds open twice as often.
            unit.bleedMeter += step * (0.5f + 1.5f * unit.getMoveSpeed() / 35);
        } else {
            const int damage = afterReduction(unit.bleedStrength);
            unit.demage(damage);
            battle.bleedBeat(unit.getUnitCenter() + Point{0, 10});
            opponents.statistics.bleedDamage += damage;
            unit.bleedMeter = 0;
            unit.bleedTime -= cursedStep;
        }
    }

    void checkCurelessStatus() {
        if (runsOut(unit.noHealTime, cursedStep))
            unit.uncureless();
    }

    void checkFaintStatus() {
        // The timer only runs while the flag is set; a faintTime without fainted stays as it is.
        // Sleep works the same way.
        if (unit.fainted && runsOut(unit.faintTime, cursedStep))
            unit.unFaint();
    }

    void checkSleepStatus() {
        if (unit.sleeping && runsOut(unit.sleepTime, cursedStep))
            unit.unSleep();
    }

    void checkFragileStatue() {
        if (runsOut(unit.fragileTime, cursedStep))
            unit.unFragile();
    }

    void checkDodgeStatus() {
        if (unit.isInDodge()) {
            if (unit.dodgeTime <= 0)
                unit.dodgeEnd();
            else
                unit.dodgeTime -= step;
        }
        // The cooldown also runs during the dodge itself, not only after it.
        runsOut(unit.dodgeCooldown, step);
    }

    void checkCharmStatus() {
        if (unit.charmTime > 0) {
            unit.charmTime -= step;
            // The charmer's statistics are kept in seconds, and a step is a tenth of one.
            if (unit.charmer)
                unit.charmer->statistics.charmTime += 0.1f * step;
        } else if (unit.charmer) {
            // The charmer lets go of its victim itself; only a victim without a charmer is cleaned
            // up here.
            unit.charmer->freeCharm(&unit);
        } else {
            unit.charmed = false;
            unit.charmTime = 0;
        }
    }

    void checkTauntStatus() {
        if (unit.taunted) {
            if (unit.tauntTime > 0)
                unit.tauntTime -= step;
            else if (unit.taunter)
                unit.taunter->freeTaunted(&unit);
        }
        // Charm is checked from here, so checkAllStatus has no call of its own for it.
        if (unit.charmed)
            checkCharmStatus();
        if (unit.sheepForm && (unit.sheepTime -= step) <= 0)
            unit.unSheep();
    }

    void checkHealReduceStatus() {
        if (unit.healReduceRate > 0 && (unit.healReduceTime -= cursedStep) < 0)
            unit.healReduceRate = unit.healReduceTime = 0;
    }

    /// A lich that has cheated death stays frozen until it is whole again.
    void checkLichStatus() {
        if (!unit.isType(unit::Lich))
            return;
        if (unit.shieldRemit) {
            // Two percent of the maximum comes back per tick, 20 for a lich with 1000 HP. Once it
            // is whole, the cooldown of 1200 starts and the frost ends.
            unit.healed(static_cast<int>(unit.getHpMax() * 0.02));
            unit.updateProgress();
            if (isUnhurt()) {
                unit.shieldRemit = false;
                unit.lichCooldown = 1200;
                unit.unFrozen();
            }
        }
        runsOut(unit.lichCooldown, step);
    }

    void checkGoldTakenStatus() {
        // The thefts are forgotten when the count reaches 160, which is 16 seconds at speed 1.
        if (unit.stolenCount > 0 && (unit.goldTakenTick += step) > 159)
            unit.stolenCount = unit.goldTakenTick = 0;
    }

    // The maximum is rounded down first: with a maximum of 100.7, 100 HP already counts as unhurt.
    bool isUnhurt() const { return unit.hp >= static_cast<int>(unit.getHpMax()); }

    void checkHurtStatus() {
        if (unit.hurt && (unit.hurtTicks -= step) <= 0)
            unit.hurt = false;
        if (unit.noHurtLearned)
            unit.noHurtTicks += step;
        const bool showsFullBar = !battle.isPvp() && unit.hpBar && unit.hpBar->isVisible() && isUnhurt();
        // The bar is hidden after 100 steps at full health. A wound in between only pauses the
        // count, since barRefresh is not reset by it.
        if (showsFullBar && (unit.barRefresh += step) >= 100) {
            unit.hideProgress();
            unit.barRefresh = 0;
        }
    }

    void checkHolyUpStatus() {
        if (runsOut(unit.holyValue, step))
            unit.holyEnd();
    }

    void checkDragonUpStatus() {
        // This time is kept in seconds, unlike most of the others, so a step takes off a tenth.
        if (!unit.dragonSky || (unit.dragonUpTime -= 0.1f * step) > 0)
            return;
        unit.dragonSky = unit.stunned = false;
        unit.dragonUpTime = 0;
        unit.idleAnimate();
    }

    void checkStormStatus() { runsOut(unit.stormTime, step); }

    void checkDrunkStatus() {
        if (runsOut(unit.drunkTime, step))
            unit.hideDrunkEffect();
        if (runsOut(unit.inkTime, step))
            unit.unInked();
    }

    void checkBlastStatus() {
        if (runsOut(unit.blastTime, step))
            unit.unBlast();
        if (runsOut(unit.berserkBlastRate, step))
            unit.unBerserkBlast();
    }

    void checkBurstStauts() {
        if (runsOut(unit.burstCooldown, step))
            unit.burstMark = 0;
    }

    void checkCaromStatus() {
        // Counts upwards: after 500 steps, 50 seconds at speed 1, the collected count and the
        // strikes still pending lapse together.
        if (unit.caromCount > 0 && (unit.caromTime += step) >= 500) {
            unit.caromCount = unit.pendingStrikes = 0;
            unit.caromTime = 0;
        }
    }

    void checkOverStatus() {
        if (!unit.lightOver)
            return;
        runsOut(unit.lightOverTime, step);
        // The flag follows the timer, so one set without any time is dropped in the same check.
        unit.lightOver = unit.lightOverTime > 0;
    }

    void checkCantHealStatus() {
        if (unit.healLowRate > 0 && runsOut(unit.healLowTime, cursedStep))
            unit.healLowEnd();
    }

    /// Whoever has struck an ice shield freezes one tick later.
    void checkDelayedFreeze() {
        if (!unit.delayedFreeze)
            return;
        // The first check only moves the tick off zero; the next one freezes. The flag is cleared
        // before the freeze, so one strike freezes once.
        if (unit.delayedFreezeTick <= 0) {
            unit.delayedFreezeTick += step;
            return;
        }
        unit.delayedFreeze = false;
        unit.delayedFreezeTick = 0;
        unit.frozenWithTime(120);
    }
};

void healFromSpring(VU5BattleData& side, VU5UnitLayer& unit) {
    // A fixed amount takes precedence over a share of the maximum HP. The bonuses multiply: 10
    // points become 12 with the gift and 24 for a tree baby.
    float amount = side.springHealPoint > 0 ? side.springHealPoint : side.springHealRate * unit.getHpMax();
    if (side.gift3L5)
        amount *= 1.2f;
    if (unit.isType(unit::TreeBaby))
        amount *= 2;
    side.statistics.springHealing += unit.healed(static_cast<int>(amount));
    unit.updateProgress();
}

/// Enough pieces on the ground turn one of the avengers into her avatar.
void gatherAvengePieces(const VU5BattleLayer& battle, VU5BattleData& side) {
    constexpr float PieceSpeed = 1200;
    if (side.avengeNeed <= 0 || side.avengePieces.size() < side.avengeNeed)
        return;
    VU5UnitLayer* avenger = side.avengers.random();
    // If the chosen avenger cannot act, the pieces stay on the ground and the next tick draws
    // again.
    if (!avenger || avenger->cantAction() || avenger->tired)
        return;
    avenger->avengeAvatarBegin();
    const Point centre = avenger->getUnitCenter();
    for (int taken = 0; taken < side.avengeNeed && !side.avengePieces.empty(); ++taken) {
        // Taken off the list before it flies, so it cannot be counted towards another avatar. Each
        // piece flies at the same speed: from 600 away it needs 0.5 s before scaling.
        Sprite* piece = side.avengePieces.removeAt(0);
        const float seconds = battle.scaled(piece->getPosition().distance(centre) / PieceSpeed);
        piece->stopAllActions();
        piece->runAction(act::sequence(act::moveTo(seconds, centre), act::removeSelf()));
    }
}

} // namespace

void VU5BattleLayer::statusThread() {
    if (isHalted() || !battleRunning)
        return;
    checkStatusOneData(ownSide);
    checkStatusOneData(enemySide);
}

void VU5BattleLayer::checkStatusOneData(VU5BattleData* side) {
    for (VU5UnitLayer* unit : side->units)
        checkAllStatus(unit);
    for (VU5UnitLayer* unit : side->springUnits) {
        // At speed 1 a unit is healed on every sixth tick in the spring. The count stands still
        // while it is outside.
        if (unit->inSpring && (unit->springTick += speed) > 5) {
            healFromSpring(*side, *unit);
            unit->springTick = 0;
        }
    }
    if (!isPvp())
        gatherAvengePieces(*this, *side);
}

void VU5BattleLayer::checkAllStatus(VU5UnitLayer* unit) {
    // Dead or exhausted units are skipped entirely, so their timers stand still. This is asked
    // only once: if poison kills the unit, the later checks still run on it.
    if (unit->isDead() || unit->exhausted)
        return;
    StatusTick tick{*this, *unit};
    tick.checkSlowStatus();
    tick.checkReachStatus();
    tick.checkBerserkStatus();
    tick.checkPoisonStatus();
    tick.checkInflameStatus();
    tick.checkCurelessStatus();
    tick.checkFaintStatus();
    tick.checkSleepStatus();
    tick.checkFragileStatue();
    tick.checkDodgeStatus();
    tick.checkTauntStatus();
    tick.checkHealReduceStatus();
    tick.checkLichStatus();
    tick.checkBleedStatus();
    tick.checkGoldTakenStatus();
    tick.checkHurtStatus();
    tick.checkHolyUpStatus();
    tick.checkDragonUpStatus();
    tick.checkStormStatus();
    tick.checkDrunkStatus();
    tick.checkBlastStatus();
    tick.checkBurstStauts();
    tick.checkCaromStatus();
    tick.checkOverStatus();
    tick.checkCantHealStatus();
    // Comes last, so a freeze that begins here loses no time to checkSlowStatus in the same tick.
    tick.checkDelayedFreeze();
}

FieldList VU5BattleLayer::getGridsFromPoints(const GridPath& offsets, GridPos origin) const {
    FieldList cells;
    for (const auto [col, row] : offsets)
        cells.add(getField(origin.col + col, origin.row + row));
    return cells;
}
