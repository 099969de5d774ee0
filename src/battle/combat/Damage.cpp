/*
 * Works out how much one hit takes from a unit and carries it out. processMonsterDemage builds a
 * Strike that holds the ball, the victim, the host if there is one and the attackers' data, and
 * hands it through a fixed chain of rules that change its damage. Most rules multiply or add to
 * what the earlier ones left, so their order is part of the result. Armour comes last, then the
 * dealt amount is credited, taken from the victim and followed by the after-hit effects. Some
 * rules also change the ball or the victim, which affects later hits.
 */
#include "battle/combat/Strike.h"

using namespace combat;

namespace {

/// A walking soldier stops and fights where he meets his first enemy.
void engage(const VU5BattleLayer& battle, VU5Ball& soldier) {
    // Once this flag is set, setBaseDamage does not call engage again, so the lifetime of 125
    // starts with the first enemy only.
    soldier.isAttacking = true;
    soldier.image->stopAllActions();
    soldier.animate2(battle.getShift());
    soldier.keepHitRecords(20);
    soldier.setLifetime(125);
}

void setBaseDamage(Strike& strike) {
    VU5Ball& ball = strike.ball;
    const VU5UnitLayer& victim = strike.victim;
    // Either a part of the victim's full HP or the ball's own damage; with 2000 HP and 0.05 the
    // hit starts at 100.
    strike.damage = ball.hpPercentStrike ? static_cast<int>(victim.getHpMax() * ball.hpPercent) : ball.damage;
    if (ball.fieldShareStrike)
        strike.takeShareOfHp(victim.getCurrentField() == ball.shareField ? 0.6 : 0.2);
    if (victim.hugeBoss && strike.host)
        strike.scale(strike.host->getWorldRate() / 1000 + 1);

    using namespace ballKind;
    if (isOneOf(ball.ballType, Soldier, SnowMan, Bodyguard, BodyguardA) && !ball.isAttacking)
        engage(strike.battle, ball);
}

// The factors stack: a spider net covered in wet tar takes 100 as 360.
void applyFireWeaknesses(Strike& strike) {
    VU5UnitLayer& victim = strike.victim;
    if (victim.wetTar)
        strike.scale(2);
    if (victim.isType(unit::SpiderNet, unit::SpiderEgg))
        strike.scale(1.8);
    if (victim.isType(unit::Balrog)) {
        // Fire heals a Balrog by the damage gathered so far, and the strike goes on with 0.
        victim.healed(std::exchange(strike.damage, 0));
        strike.battle.smallHealEffect(victim.getUnitCenter());
    }
}

void applyWeaknesses(Strike& strike) {
    const VU5Ball& ball = strike.ball;
    const VU5UnitLayer& victim = strike.victim;
    // The bonus value only switches the rule on; the gain is a tenth whatever its size.
    if (ball.flyerBonus > 0 && victim.isFly())
        strike.scale(1.1);
    if (strike.isFire())
        applyFireWeaknesses(strike);
    else if (victim.isType(unit::PolarBear))
        strike.scale(0.2);
    if (ball.damageKind == damageKinds::Ice && victim.coldWeakness > 0)
        strike.scale(1 + victim.coldWeakness);
    if (ball.ballType == ballKind::LavaSwamp && victim.inflamed)
        strike.scale(2);
    if (victim.charmed && victim.charmer && victim.charmer->hasGift(unit::Bard, 10))
        strike.scale(1.25);
    if (ball.undeadBonus > 0 && (victim.isUndead() || victim.isSkeleton()))
        strike.add(victim.getHpMax() * ball.undeadBonus / 100);
}

void breakArmour(Strike& strike) {
    const VU5UnitLayer& victim = strike.victim;
    if (strike.ball.armourBreakFactor <= 0 || victim.armour <= 0 || !victim.isMonster)
        return;
    strike.scale(strike.ball.armourBreakFactor);
    strike.battle.shieldBreak(victim.getUnitCenter());
    // The test uses the damage already raised by the break factor, so the factor can be what sets
    // off the hammerman's blast.
    if (strike.damage >= victim.armour && strike.hostHasGift(unit::Hammerman, 1))
        strike.host->blast2(30, 0.5f);
}

/// Wheels and chakrams cut deepest at their middle.
void applyCloseBonus(Strike& strike) {
    const VU5Ball& ball = strike.ball;
    const float distance = ball.image->getPosition().distance(strike.victim.getUnitCenter());
    if (ball.ballType == ballKind::Chakram) {
        // A width below 1 is refused because clamp needs its lower bound not to exceed the upper
        // one. With a width of 40 and a bonus of 100, a distance of 20 adds 50, and from 40 on
        // nothing is added.
        if (ball.hitWidth >= 1)
            strike.add(ball.closeBonusValue * (1 - std::clamp(distance, 1.f, ball.hitWidth) / ball.hitWidth));
    } else if (distance <= 140) {
        // At a distance of 40 the factor is 100 * 0.007 + 1 = 1.7; at 140 it has sunk to 1.
        strike.scale((140 - std::max(distance, 1.f)) * 0.007 + 1);
    }
}

void addShareOfRemainingHp(Strike& strike) {
    const VU5Ball& ball = strike.ball;
    const bool bleeds = ball.bleedShareBonus > 0 && strike.victim.bloodBurstValue > 0;
    const float share = strike.victim.hp * (ball.hpShareRate + (bleeds ? 0.01f : 0));
    strike.add(std::min<float>(share, times(2400, ball.hpShareCapBonus / 100 + 1)));
}

void applyPayload(Strike& strike) {
    VU5Ball& ball = strike.ball;
    VU5UnitLayer& victim = strike.victim;
    if (ball.shiftsDefence)
        victim.defenseCut += ball.defenceShift;
    breakArmour(strike);
    if (ball.icePiece > 0)
        victim.getIcePiece(std::exchange(ball.icePiece, 0), static_cast<int>(std::exchange(ball.icePieceValue, 0)));
    if (ball.closeBonus)
        applyCloseBonus(strike);
    if (ball.hpShareRate > 0)
        addShareOfRemainingHp(strike);
    // The chant is likewise spent by the first hit, even when there is no host to cast it.
    if (std::exchange(ball.holyChant, false) && strike.host)
        strike.battle.fireHolyChant(strike.host, &victim);
    if (ball.missingHpBonus > 0 && victim.getHpMax() > 0)
        strike.add((victim.getHpMax() - victim.hp) / victim.getHpMax() * ball.missingHpBonus * strike.damage);
    if (ball.flatBonus > 0)
        strike.add(ball.flatBonus);
    if (ball.actionSlowTime > 0 && ball.actionSlowStrength > 0)
        victim.actionSlowBegin(ball.actionSlowTime, ball.actionSlowStrength);
    if (ball.stormStrike)
        victim.stormTime = 30;
}

// Works only on the damage gathered so far. Rules further down the chain, such as the holy beat,
// can still add to a strike that was set to 0 here.
void applyImmunities(Strike& strike) {
    using namespace damageKinds;
    const int kind = strike.ball.damageKind;
    if (strike.victim.hasAbi(ability::MagicWard) && isOneOf(kind, Ice, Fire, Holy, Arcane))
        strike.damage /= 2;
    if (strike.victim.psykerGhost && kind == Plain)
        strike.damage = 0;
}

void shatter(Strike& strike) {
    VU5UnitLayer& victim = strike.victim;
    // In PvP a slowed unit does not shatter; it has to be frozen.
    const bool slowed = victim.slowTime > 0 && !strike.battle.isPvp();
    if (strike.ball.shatterBonus <= 0 || (!slowed && !victim.isFrozen()))
        return;
    strike.scale(1 + strike.ball.shatterBonus);
    // Shattering normally uses up the chill that made it possible. As this comes before
    // applyBanes, the bonuses there meet the victim without the slow or frost removed here.
    if (!strike.ball.keepsChill) {
        if (slowed)
            victim.unSlow();
        if (victim.isFrozen())
            victim.unFrozen();
    }
    if (victim.isType(unit::IceBlock))
        strike.damage = static_cast<int>(victim.getHpMax() + 100);
}

/// A tenth up or down.
void spreadAtRandom(Strike& strike) {
    const float spread = strike.damage * 0.2f;
    // For 100 damage the spread is 20: 10 is added and a throw of below(21) taken off.
    strike.add(spread * 0.5f - VU5Dice::below(static_cast<int>(spread + 1)));
}

/// Each trick of a series hits harder for the earlier ones that have struck the same unit.
void applyCombo(Strike& strike) {
    constexpr std::array factors{2, 2, 3};
    auto& marks = strike.victim.comboMarks;
    const int stage = strike.ball.comboStage;
    // Stage 0 and other values outside the marks are no combo and leave no mark.
    if (!isBetween(stage, 1, std::ssize(marks)))
        return;
    marks[stage - 1] = 1;
    // Only stages before this one count, so a trick never multiplies itself. A third trick after
    // both earlier ones hits for 2 * 2, turning 100 into 400; if the second one missed, it is 200.
    for (int earlier = 0; earlier < stage - 1; ++earlier) {
        if (marks[earlier])
            strike.scale(factors[earlier]);
    }
}

void applyHolyBeat(Strike& strike) {
    VU5UnitLayer& victim = strike.victim;
    VU5BattleLayer& battle = strike.battle;
    // The limit is that of the side opposed to the victim. In PvP only the undead can be struck by
    // the beat.
    if (strike.ball.holyBeatRate <= 0 || victim.holyBeatCount >= battle.getHolyBeatTimeMax(!victim.side) ||
        (battle.isPvp() && !victim.isUndead()) || victim.immuneHolyBeat)
        return;
    ++victim.holyBeatCount;
    battle.holyBeatEffect(victim.getPosition() - Point{0, 6}, victim.getLocalZOrder() + 1);
    // The undead rate is added to the normal one: 0.05 and 0.05 at 1000 full HP give a beat of
    // 100. The statistics take this amount as it is before armour.
    const float beat =
        victim.getHpMax() * (strike.ball.holyBeatRate + (victim.isUndead() ? strike.ball.holyBeatUndeadRate : 0));
    strike.add(beat);
    strike.attackers.statistics.holyBeatDamage += beat;
}

void applyUndeadRules(Strike& strike) {
    if (strike.victim.isUndead()) {
        // The three bonuses are summed before scaling, so all together give 1.45 and not their
        // product.
        strike.scale(1 + (strike.ball.ballType == ballKind::HolyBallHigh ? 0.1f : 0) +
                     (strike.attackers.gift26L4 ? 0.1f : 0) + (strike.ball.undeadBane > 0 ? 0.25f : 0));
    }
    if (strike.host && strike.host->isUndead() && strike.victim.hasGift(unit::Bishop, 1))
        strike.scale(0.7);
}

/// A warlock whose spell has charged up turns a dying flame into a pillar.
void fanDyingFlame(Strike& strike) {
    VU5UnitLayer* warlock = strike.host;
    if (strike.ball.ballType != ballKind::Flame || !warlock || !warlock->isType(unit::Warlock) ||
        !warlock->totemThunder)
        return;
    // A cooldown cut lowers the charge needed: a maximum of 10 with a cut of 0.2 needs 8.
    const int chargeNeeded = times(static_cast<int>(warlock->warlockMax), 1 - warlock->buff.cooldownCut);
    // A flame with more than 200 of its lifetime left is not dying yet and burns on.
    if (warlock->warlockCount < chargeNeeded || strike.ball.lifetime > 200)
        return;
    strike.ball.endsInFirePillar = true;
    strike.ball.lifetime = 0;
    strike.battle.thunderTotemsAttack(warlock);
    // The charge is spent, so the next flame has to wait until it has built up again.
    warlock->warlockCount = 0;
}

// Each bane that applies multiplies the result of the one before, so a slowed victim can meet
// several of them at once.
void applyBanes(Strike& strike) {
    const VU5UnitLayer& victim = strike.victim;
    if (strike.attackers.gift27L4 && victim.sneaking && victim.litUp)
        strike.scale(1.1);
    if (strike.attackers.treeManUp && victim.isTreeMan())
        strike.scale(1.05);
    if (strike.ball.chillBonus > 0 && (victim.isSlow() || victim.isFrozen()))
        strike.scale(1 + strike.ball.chillBonus * 0.1);
    if (strike.ball.slowBonus > 0 && victim.isSlow())
        strike.scale(1 + strike.ball.slowBonus);
    if (strike.attackers.gift2L4 && victim.isSlow())
        strike.scale(1.05);
}

void tryExecution(Strike& strike) {
    VU5Ball& ball = strike.ball;
    VU5UnitLayer& victim = strike.victim;
    if (ball.killLine <= 0 || !victim.isHumanShape() || victim.immuneExecute ||
        victim.hp - ball.damage >= ball.killLine)
        return;
    victim.wasExecuted = true;
    strike.damage = victim.hp;
    if (strike.hostHasGift(unit::Warlock, 8))
        strike.host->flameDeadlyBuffBegin();
    if (strike.hostHasGift(unit::Warlock, 10))
        strike.battle.CreateFirePillar(&ball, victim.getPosition());
}

void applyStamps(Strike& strike) {
    VU5Ball& ball = strike.ball;
    // The mark bonus is for ranged shots at the focus unit only.
    if (ball.isRanged && &strike.victim == strike.attackers.focusUnit && strike.attackers.markBonus > 0)
        strike.scale(1 + strike.attackers.markBonus);
    if (ball.stampBonus <= 0)
        return;
    const int stamps = strike.victim.getStampLevel();
    // The first stamp changes nothing and each further one adds a tenth, so three stamps give 1.2.
    strike.scale(1 + (stamps - 1) * 0.1);
    if (ball.stampCritChance <= 0)
        return;
    const int bulk = ball.stampBodyBonus > 0 ? strike.victim.getBodySize() : 0;
    // Critical values are raised on the ball itself, which is why the stamps come before
    // rollCritical. Body size counts only when stampBodyBonus is set.
    ball.critRate += stamps * ball.stampCritChance + bulk * 100;
    ball.critPower += stamps * ball.stampCritPower / 100 + bulk * 0.5f;
}

/// A charge gathers force with every unit it runs down.
void applyMomentum(Strike& strike) {
    VU5Ball& ball = strike.ball;
    if (ball.chargeHitBonus > 0)
        strike.add(ball.chargeHitCount++ * ball.chargeHitBonus);
    if (ball.chargeHitGrowth > 0)
        strike.scale(1 + ball.chargeHitCount++ * ball.chargeHitGrowth);
    if (ball.chargeDamageGrowth > 0)
        ball.damage = times(ball.damage, 1 + ball.chargeDamageGrowth);
}

// Shows and sounds the block without touching the damage.
void showBlock(const VU5Ball& ball, VU5UnitLayer& guard) {
    if (!ball.noTurnOnBlock)
        guard.face(ball.origin);
    VU5Sound::playOtherEffect(sound::Block);
    guard.blockEffect();
}

/// The lessons need certain monsters to fall as the teacher says they will.
void applyLessonDamage(Strike& strike) {
    constexpr struct {
        int stage, wave, attacker, damage;
    } blows[] = {
        {0, 3, unit::HeavySwordman, 640},
        {0, 4, unit::LightBlade, 1800},
        {2, 2, unit::LightBlade, 300},
        {2, 3, unit::LightBlade, 300},
    };
    for (const auto& blow : blows) {
        if (strike.battle.isStage(chapters::Bandits, blow.stage, difficulties::Normal) &&
            strike.victim.spawnWave == blow.wave && strike.host->isType(blow.attacker))
            strike.damage = blow.damage;
    }
}

// These rules follow rollCritical, so what they add or replace is not part of the damage that the
// roll works on.
void applyLastRules(Strike& strike) {
    const VU5Ball& ball = strike.ball;
    VU5UnitLayer& victim = strike.victim;
    if (strike.attackers.gift18L4 && victim.isBeast())
        strike.scale(1.1);
    if (victim.isCastingUltra && !victim.charmed && !victim.sheepForm)
        showBlock(ball, victim);
    if (strike.battle.isTeachBattle && strike.host)
        applyLessonDamage(strike);
    if (ball.slayStrike)
        strike.takeShareOfHp(victim.isBoss ? 0.2 : 1);
    if (ball.ballType == ballKind::Tsunami && !victim.isInvalidUnit()) {
        // A sea bubble on the victim's cell takes the wave in its place and is used up by it.
        if (VU5Field* cell = victim.currentField; cell && cell->hasSeaBubble) {
            cell->cleanSeaBubble();
            strike.damage = 0;
        }
    }
    if (ball.slowEnergyCut != 0)
        victim.energySlow = ball.slowEnergyCut;
    if (ball.ballType == ballKind::Spore && ball.burstHpPercent > 0 && !victim.isBoss && !victim.hugeBoss)
        strike.add(victim.getHpMax() * ball.burstHpPercent / 100);
}

// Piercing removes a part of the defence: 80 with a pierce of 0.25 leaves 60. Defence and
// percentage reduction can be ignored independently of each other.
int damageThroughArmour(const Strike& strike) {
    const VU5Ball& ball = strike.ball;
    const float defence = ball.ignoresDefense ? 0 : strike.victim.getDefense() * (1 - ball.defensePierce);
    const int reduction = ball.ignoresRemit ? 0 : static_cast<int>(strike.victim.getRemit());
    return VU5BattleLayer::calDemage(strike.damage, defence, reduction);
}

/// The damage test also counts what is dealt without a host.
void creditHostlessKinds(const Strike& strike) {
    VU5Statistics& side = strike.attackers.statistics;
    switch (strike.ball.ballType) {
    case ballKind::Spore: side.sporeDamage += strike.dealt; break;
    case ballKind::IcePiece:
    case ballKind::IcePiece2: side.icePieceDamage += strike.dealt; break;
    case ballKind::Piranha: side.piranhaDamage += strike.dealt; break;
    }
}

void showDamageTotal(const VU5UnitLayer& host, const VU5Statistics& side) {
    float total = host.statistics.damageDealt;
    switch (host.getType()) {
    case unit::Ranger:
    case unit::WindWalker: total += side.poisonDamage + side.sporeDamage; break;
    case unit::Trainer: total += side.petDamage; break;
    case unit::Wizard: total += side.icePieceDamage; break;
    // The druid's total is replaced by the storm damage, where the other cases add to it.
    case unit::Druid: total = host.statistics.stormDamage; break;
    }
    host.demageLabel->setString(std::to_string(static_cast<long long>(total)));
    host.demageLabel->setVisible(true);
}

// Beyond the host's own damageDealt, the chain credits one account at most, so a hit by a ghost,
// dragon, pet or totem is not also counted as the host's own. A dragon's damage goes to its
// master, if it has one.
void creditHost(const Strike& strike) {
    const VU5Ball& ball = strike.ball;
    VU5UnitLayer& host = *strike.host;
    VU5Statistics& own = host.statistics;
    VU5Statistics& side = strike.attackers.statistics;
    const auto countIf = [&](bool applies, float& total) { total += applies ? strike.dealt : 0; };

    host.damageDealt += strike.dealt;
    if (host.phantom || host.shadowClone) {
        side.ghostDamage += strike.dealt;
    } else if (host.isDragon()) {
        if (host.master)
            host.master->statistics.dragonDamage += strike.dealt;
    } else if (host.hasMaster && !host.rebornUnit) {
        side.petDamage += strike.dealt;
    } else if (ball.countsTotem) {
        side.totemDamage += strike.dealt;
    } else {
        own.damageDealt += strike.dealt;
        countIf(ball.countsBlizzard, own.blizzardDamage);
        countIf(ball.ballType == ballKind::Flame, own.flameDamage);
        countIf(ball.ballType == ballKind::Storm, own.stormDamage);
    }
    // These counters stand outside the chain and are kept whichever account was chosen.
    countIf(ball.isCaromHit, own.caromDamage);
    countIf(ball.countsBerserk, own.berserkDamage);
    countIf(ball.countsHorse, own.horseDamage);
    if (global().damageTest > 0 && host.demageLabel)
        showDamageTotal(host, side);
}

void credit(const Strike& strike) {
    if (global().damageTest > 0)
        creditHostlessKinds(strike);
    if (strike.host)
        creditHost(strike);
    // What armour kept off: 100 struck and 70 dealt count as 30 absorbed. It needs dealt to be set
    // already.
    strike.victim.statistics.damageAbsorbed += strike.damage - strike.dealt;
}

} // namespace

int VU5BattleLayer::processMonsterDemage(VU5Ball* ball, VU5UnitLayer* unit) {
    // The host may be null, so rules that use it either test for it or are called only when there
    // is one.
    Strike strike{*this, *ball, *unit, ball->getHost(), *getBattleData(ball->isOwn)};
    setBaseDamage(strike);
    applyWeaknesses(strike);
    if (strike.host)
        applyHostRules(strike);
    if (strike.inDungeon())
        applyDungeonRules(strike);
    applyPayload(strike);
    applyImmunities(strike);
    shatter(strike);
    if (unit->onBramble && strike.isFire())
        strike.scale(2);
    if (isPvp())
        spreadAtRandom(strike);
    applyCombo(strike);
    applyHolyBeat(strike);
    applyUndeadRules(strike);
    fanDyingFlame(strike);
    applyBanes(strike);
    tryTheft(strike);
    tryExecution(strike);
    applyStamps(strike);
    // Settled now, while inflameTime still shows whether the victim was burning before this hit
    // takes effect.
    strike.burnDue = strike.inDungeon() && strike.isFire() && unit->inflameTime == 0;
    rollCritical(strike);
    applyMomentum(strike);
    applyLastRules(strike);

    strike.dealt = damageThroughArmour(strike);
    credit(strike);
    // The victim loses HP only after the credit is written, and the after-hit effects then see a
    // unit that has already been struck.
    unit->demage(strike.dealt, ball->reactionLevel > 0, ball->armourBreakFactor, ball->piercesImmunity, ball);
    runAfterHitEffects(strike);
    return strike.dealt;
}

// Armour is subtracted first, then the reduction in thousandths: 500 against 100 armour and 250
// gives 400 * 0.75 = 300. The result is at least 1, even for a strike whose damage was set to 0.
int VU5BattleLayer::calDemage(int attack, float armour, int reduction) {
    return std::max(1, times(static_cast<int>(attack - armour), 1 - reduction / 1000.0));
}

int VU5BattleLayer::getHolyBeatTimeMax(bool side) const {
    // Two beats for a PvP side with holyBeatUp, one in every other case.
    return isPvp() && getBattleData(side)->holyBeatUp ? 2 : 1;
}

// The caster's values are copied onto the struck unit, and a later chant overwrites them.
void VU5BattleLayer::fireHolyChant(VU5UnitLayer* caster, VU5UnitLayer* unit) {
    unit->chantActive = true;
    unit->undeadBonus = caster->undeadBonus;
    unit->chantRadius = static_cast<int>(caster->getAttackRange());
    unit->chantDamage = static_cast<int>(caster->chantStrength);
    unit->chantInterval = caster->getActionMax() / 10;
    // Gift 6 shortens the pause between beats: 120 becomes 100.
    if (caster->hasGift(unit::Bishop, 6))
        unit->chantInterval = static_cast<int>(unit->chantInterval / 1.2);
}
