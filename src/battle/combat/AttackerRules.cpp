/*
 * Applies what the attacker's nature, cards and luck add to one strike. The four entry points,
 * applyHostRules, applyDungeonRules, tryTheft and rollCritical, share a Strike: they change its
 * damage through scale, add or direct assignment, and set flags on its ball for stuns, burns,
 * splashes and ignored defence. Since the damage is altered in place, the order of the rules
 * matters. applyHostRules needs a host, while the others check for one before using it.
 */
#include "battle/combat/Strike.h"

#include "battle/records/VU5Shield.h"

using namespace combat;

namespace {

// The dragon knight

bool hasGrown(const VU5UnitLayer& knight, int dragon) {
    // The table starts at the white dragon, so a dragon's type must not lie below it.
    return knight.hasGrownDragon[dragon - unit::WhiteDragon];
}

void blastWithWhiteDragon(const Strike& strike, const VU5UnitLayer& dragon) {
    const Point centre = strike.victim.getUnitCenter();
    const float damage = strike.host->getDemage() * (dragon.dragonLevel >= 2 ? 1.4f : 1);
    strike.battle.furnaceBallEffect(centre, 2);
    VU5Ball& blast =
        *addBlast(strike.battle, *strike.host, {centre, 100, damage, damageKinds::Fire, hitEffects::Fire})->carriedBall;
    blast.stuns = blast.stunForced = blast.stunOnce = true;
    blast.stunTime = 50;
    // callOnDragons tests this flag before the white and shadow dragons act, so a hit by this
    // blast cannot set off another blast and chain on.
    blast.noDragonSkills = true;
}

/// Each dragon that he has raised may lend its power to his hit.
void callOnDragons(Strike& strike) {
    VU5UnitLayer& knight = *strike.host;
    VU5Ball& ball = strike.ball;
    // An active whistle replaces the usual chance instead of adding to it. Otherwise a skill
    // chance of 5 becomes 15. The dragons share this number but roll separately.
    const int chance = static_cast<int>(knight.whistleActive ? knight.whistleChance : knight.dragonSkillChance + 10);

    if (hasGrown(knight, unit::WhiteDragon) && !ball.noDragonSkills && !strike.victim.faintOnce &&
        VU5Dice::dice100(chance)) {
        if (const VU5UnitLayer* dragon = knight.getDragon(unit::WhiteDragon))
            blastWithWhiteDragon(strike, *dragon);
    }
    if (hasGrown(knight, unit::FrostDragon)) {
        // The slowing comes with the frost dragon itself and needs no roll; the freeze below does.
        ball.freezeOnce = true;
        ball.slowTime = ball.slowOnHit = 100;
        ball.slowStrength = 30;
        if (VU5Dice::dice100(chance) && !strike.victim.frostDone)
            ball.freezeTime = 20;
    }
    if (hasGrown(knight, unit::ShadowDragon) && !ball.noDragonSkills && VU5Dice::dice100(chance))
        strike.battle.fireDragon(&knight, &strike.victim, ballKind::BigWindBall, 1, true);
    if (hasGrown(knight, unit::FireDragon) && !strike.victim.burnDone && VU5Dice::dice100(chance)) {
        ball.burnOnce = ball.ignites = true;
        ball.igniteTime = 16;
        ball.igniteChance = 100;
    }
}

void burnFrozenVictim(const Strike& strike) {
    VU5UnitLayer& victim = strike.victim;
    if (!victim.inflamed)
        strike.battle.labelShow(victim.getUnitCenter(), statusLabel::Burn);
    // The result is 1.8 percent of maximum health: 1000 gives 18. Below about 56 the floor of 1
    // takes over, so the burn still hurts weak victims.
    victim.inflameBy(std::max(1.f, victim.getHpMax() * 0.03f * 6 / 10), 16);
}

// An unflipped victim looks towards larger x. An attacker at exactly the same x is not in front,
// whichever way the victim faces.
bool isInFrontOf(const VU5UnitLayer& attacker, const VU5UnitLayer& victim) {
    const float ahead = attacker.getPositionX() - victim.getPositionX();
    return victim.isFlipped() ? ahead < 0 : ahead > 0;
}

// The dungeon

void fireBlastRing(const Strike& strike) {
    constexpr int MostRings = 5;
    const float percent = strike.host->getDProper(dproper::BlastPercent);
    // Held by reference, since the count is shared by the side's rings. It goes up here and
    // applyAreas lowers it when an area whose ball has countsSideRings is settled. The cap is
    // tested after the roll, so the sixth ring is refused while five are open.
    int& rings = strike.battle.getBattleData(strike.host->side)->ringCount;
    if (percent <= 0 || !VU5Dice::dice100(10) || rings >= MostRings)
        return;
    ++rings;
    strike.battle.fireRingAoe(strike.host, &strike.victim, percent);
    strike.battle.fireRingEffect(strike.victim.getPosition(), strike.victim.getLocalZOrder() - 1);
}

void applyCards(Strike& strike) {
    VU5UnitLayer& host = *strike.host;
    VU5UnitLayer& victim = strike.victim;
    VU5Ball& ball = strike.ball;
    const auto card = [&](int property) { return host.getDProper(property); };
    const auto rolls = [&](int property) { return VU5Dice::dice100(static_cast<int>(card(property))); };
    // A share from 0 to 1, with the floor of 1 protecting the division when the maximum is zero.
    const float health = victim.hp / std::max(1.f, victim.getHpMax());
    // Judged by facing, not by position: two units looking the same way count as an attack from
    // behind.
    const bool fromBehind = host.isFlipped() == victim.isFlipped();

    if (strike.battle.getBattleData(host.side)->critHasteLeader)
        host.critHasteTime = 50;
    fireBlastRing(strike);
    // This raises the ball's damage and not the strike's; the ThroughArrow rule at the end reads
    // the ball's value. A card of 50 with 40 dexterity adds 20.
    if (card(dproper::CloseFist) > 0 && distanceBetween(host, victim) <= host.getAttackRange())
        ball.damage += static_cast<int>(card(dproper::CloseFist) / 100 * host.getDex());
    // With a threshold of 20 the roll is made once the victim has a fifth of its health or less,
    // and success takes the whole of it.
    if (card(dproper::ExecuteHpPercent) > 0 && card(dproper::ExecuteChance) > 0 &&
        health <= card(dproper::ExecuteHpPercent) / 100 && rolls(dproper::ExecuteChance))
        strike.takeShareOfHp(1);
    if (card(dproper::MeanPursuit) > 0 && fromBehind)
        ball.critRate += card(dproper::MeanPursuit) / 100;
    if (card(dproper::WeakSpot) > 0 && card(dproper::WeakSpotLimit) > 0)
        strike.add(std::max(card(dproper::WeakSpot) * (100 - health * 100), card(dproper::WeakSpotLimit)));
    if (card(dproper::StunChance) > 0 && !fromBehind && victim.faintCount == 0) {
        ball.stuns = ball.firstStunOnly = true;
        ball.stunTime = card(dproper::StunChance);
    }
    if (strike.battle.ownSide->backstabLeader && fromBehind) {
        strike.scale(2);
        if (!host.isType(unit::Assassin))
            strike.battle.labelShow(victim.getCenter() + Point{0, 20}, statusLabel::Backstab);
    }
    // The period scales the bonus: 1000 maximum health and a period of 50 give 20 * 0.5 = 10.
    if (host.isType(unit::Warlock) && host.flameMastery && ball.ballType == ballKind::Flame)
        strike.add(victim.getHpMax() * 0.02 * (ball.hitRecordPeriod / 100.0));
    if (card(dproper::WeakSpotAmbush) > 0 && rolls(dproper::WeakSpotAmbush))
        strike.takeShareOfHp(0.1);
    if (rolls(dproper::EarthSlam))
        strike.battle.splitGround(&victim);
    // Replaces the strike's damage, so whatever the rules above added or scaled there is lost for
    // this arrow. It has to stay last. A ball damage of 80 and a card of 150 give 120.
    if (ball.ballType == ballKind::ThroughArrow)
        strike.damage = static_cast<int>(ball.damage * card(dproper::DoomArrow) / 100);
}

// Theft

bool rollsDoubleLoot(Strike& strike) {
    float& chance = strike.ball.stealDoubleChance;
    // Level 4 sets the chance and level 7 adds to it, so the order counts: with both, against a
    // human shape, it is 10 + 8 = 18. The change is written to the ball.
    if (strike.hostHasGift(unit::Stalker, 4) && strike.victim.isHumanShape())
        chance = 10;
    if (strike.hostHasGift(unit::Stalker, 7))
        chance += 8;
    return chance > 0 && VU5Dice::dice100(static_cast<int>(chance));
}

void pocket(Strike& strike, int gold, bool doubled) {
    VU5BattleLayer& battle = strike.battle;
    const Point centre = strike.victim.getUnitCenter();
    if (strike.host)
        strike.host->statistics.goldStolen += gold;
    battle.stolenGold += gold;

    // In PvP the gold goes to the attacking side, and the display changes only for the player's
    // own balls. The early return keeps the stage totals, the victim's theft count and the key
    // reward out of such battles.
    if (battle.isPvp()) {
        strike.attackers.setGold(strike.attackers.getGold() + gold);
        if (strike.ball.isOwn) {
            battle.addGold(gold, centre + Point{0, 20}, doubled);
            battle.updateThiefGold();
        }
        return;
    }
    battle.addGold(gold, centre + Point{0, 20}, doubled);
    battle.setGold(battle.getGold() + gold);
    battle.updateGold();
    battle.stageStolenGold += gold;
    ++strike.victim.stolenCount;
    if (battle.stealGivesKey && strike.ball.stealLevel == 3) {
        battle.addKey(1, centre + Point{0, 50});
        battle.setKey(battle.getKey() + 1);
        battle.updateKey();
    }
}

// Critical hits

void tryBurst(const Strike& strike) {
    VU5UnitLayer& archer = *strike.host;
    VU5BattleLayer& battle = strike.battle;
    const bool stillBursting = archer.bursting || archer.burstCooldown > 0;
    // A running or cooling burst blocks a new one unless the side has the gift. Even then, a mark
    // of 1 or more stops it.
    if (strike.ball.burstChance <= 0 || archer.burstMark >= 1 || (stillBursting && !strike.attackers.gift15L5))
        return;
    float chance = strike.ball.burstChance;
    // The bonus shrinks with the number of enemies: one gives 20, six give 10, and eleven or more
    // give 0. The cap at 11 keeps it from turning negative.
    if (battle.getBattleData(archer.side)->gift15L10)
        chance += 20 - (std::min(archer.enemies().size(), 11) - 1) * 2;
    // A forced critical hit overrides a failed roll here as well. It is used up below, once a
    // burst has really started.
    if (!VU5Dice::dice100(static_cast<int>(chance)) && !battle.forceCrit)
        return;
    // Tested before startBurst, so it sees whether a burst was already running when this hit
    // landed.
    if (archer.bursting)
        ++archer.burstMark;
    archer.startBurst();
    battle.fireBurst(archer.getUnitCenter());
    battle.forceCrit = false;
}

void applyCriticalCards(const Strike& strike) {
    VU5UnitLayer& host = *strike.host;
    if (const float extra = host.getDProper(dproper::CritExtraActions); extra > 0) {
        // The first critical hit loads the charges; later ones spend them, filling the action
        // count. With a card value of 2, the first hit loads, the second and third act, and the
        // fourth loads again.
        if (host.extraActions <= 0) {
            host.extraActions = extra;
        } else {
            host.actionCount = host.getActionMax();
            --host.extraActions;
        }
    }
    if (const float seconds = host.getDProper(dproper::FireEscape); seconds > 0)
        strike.battle.fireHuodun(&host, &strike.victim, 200, seconds * 10);
    if (const float pain = host.getDProper(dproper::PainInfection); pain > 0) {
        // The strike's damage already includes the critical factor, because rollCritical scales it
        // before it hands out rewards. From a card value of 2 the spread also ignores defence.
        const Blast spread{strike.victim.getPosition(), 200, static_cast<float>(strike.damage)};
        addBlast(strike.battle, host, spread)->carriedBall->ignoresDefense = pain >= 2;
    }
    if (host.getDProper(dproper::CritIgnoresDefense) > 0)
        strike.ball.ignoresDefense = true;
}

void rewardCritical(const Strike& strike) {
    VU5UnitLayer& host = *strike.host;
    tryBurst(strike);
    if (host.critSwamp() && VU5Dice::dice100(15))
        strike.battle.createPoisonSwamp(&host, strike.victim.getPosition() + Point{0, 5});
    if (strike.ball.critAction)
        host.critActionBegin(strike.ball.critActionTime, strike.ball.critActionValue);
    if (host.xingHui()) {
        host.xingHuiAdd(0.02f);
        if (host.xingHuiStrike()) {
            host.eXingHuiAttack(&strike.victim);
            strike.battle.yueYaoLogic(&host);
        }
    }
    if (strike.inDungeon())
        applyCriticalCards(strike);
}

bool isCritical(const Strike& strike) {
    constexpr float CritGuard = 50;
    // This comes before the forced cases, so even forceCrit and alwaysCrit need a positive rate on
    // the ball.
    if (strike.ball.critRate <= 0)
        return false;
    const VU5Shield* shield = strike.victim.shield;
    // The rate is out of 1000: 200 against a guarding shield leaves 150. A guard that cuts the
    // chance to zero does not stop a forced critical hit.
    const float chance = std::max(0.f, strike.ball.critRate - (shield && shield->critGuard ? CritGuard : 0));
    return VU5Dice::dice1000(static_cast<int>(chance)) || strike.battle.forceCrit || strike.ball.alwaysCrit;
}

} // namespace

void combat::applyHostRules(Strike& strike) {
    const VU5UnitLayer& host = *strike.host;
    const VU5UnitLayer& victim = strike.victim;
    VU5Ball& ball = strike.ball;
    if (victim.isSpider())
        strike.scale(1 + host.watcherShare);
    // The step is checked first because it divides the kill count.
    if (host.isType(unit::ShadowSong) && host.huntLearned && host.huntKillStep > 0)
        strike.scale(1 + host.huntKills[victim.getMonsterType()] / host.huntKillStep * (host.huntBonusPercent / 100));
    if (host.isType(unit::DragonKnight))
        callOnDragons(strike);
    if (host.isType(unit::FireDragon) && victim.isFrozen())
        burnFrozenVictim(strike);
    if (host.hasGift(unit::Wizard, 8) && victim.isSlow())
        strike.scale(1.2);
    // Replaces the rate with the full 1000, which a guarding shield can still cut to 950 in
    // isCritical. The cast drops the fraction of the maximum, so 100 health out of 100.5 counts as
    // full.
    if (host.fullHpCrit() && victim.hp >= static_cast<int>(victim.getHpMax()))
        ball.critRate = 1000;
    if (victim.isType(unit::GuardWolf) && isInFrontOf(host, victim))
        strike.scale(0.2);
    // The bonus grows with the distance flown: 400 from the origin with a range of 200 adds 100.
    // It comes after the factors above, so they do not multiply it.
    if (ball.hasDistanceBonus && ball.distanceBonusRange > 0)
        strike.add(victim.getUnitCenter().distance(ball.origin) / ball.distanceBonusRange * 50);
}

void combat::applyDungeonRules(Strike& strike) {
    const VU5Ball& ball = strike.ball;
    if (strike.victim.armour != 0 && strike.attackers.heavyArmourBonus > 0)
        strike.scale(1 + strike.attackers.heavyArmourBonus / 100);
    if (ball.dungeonSplash) {
        const Blast splash{strike.victim.getUnitCenter(), 200, ball.dungeonSplashDamage, damageKinds::Blast,
                           hitEffects::Fire};
        // Launched for the ball's side instead of a host, so the splash works even when the strike
        // has none.
        addBlast(strike.battle, ball.isOwn, splash)->blastKind = areaBlast::SilentBomb;
    }
    if (strike.host)
        applyCards(strike);
}

void combat::tryTheft(Strike& strike) {
    VU5BattleLayer& battle = strike.battle;
    VU5Ball& ball = strike.ball;
    VU5UnitLayer& victim = strike.victim;
    if (ball.stealLevel <= 0 || ball.stealChance <= 0 || !victim.canBeStolen())
        return;
    // The tutorial stage lifts the chance to the top of the 1000 scale, provided that the ball
    // could steal in the first place.
    if (battle.isTeachBattle && battle.isStage(chapters::Bandits, 1, difficulties::Normal))
        ball.stealChance = 1000;
    // Attempts are counted before the roll and successes after it, so the two totals differ by the
    // failed tries.
    ++battle.stealAttempts;
    if (!VU5Dice::dice1000(static_cast<int>(ball.stealChance)))
        return;
    ++battle.stealCount;

    // Levels 1, 2 and 3 yield 6, 8 and 10 gold; higher levels yield nothing but the gift's single
    // coin. Doubling in the next step covers that coin too.
    const int gold = (ball.stealLevel <= 3 ? 4 + 2 * ball.stealLevel : 0) + (strike.attackers.gift4L4 ? 1 : 0);
    const bool doubled = rollsDoubleLoot(strike);
    pocket(strike, doubled ? 2 * gold : gold, doubled);
    if (ball.stealBomb > 0 && !victim.bombArmed && !victim.immuneSneakBomb) {
        victim.bombDamage = static_cast<int>(ball.stealBomb);
        victim.sneakBomb(ball.stealBombFlag);
    }
}

void combat::rollCritical(Strike& strike) {
    if (!isCritical(strike))
        return;
    VU5BattleLayer& battle = strike.battle;
    VU5Ball& ball = strike.ball;
    battle.labelShow(strike.victim.getUnitCenter(), statusLabel::Crit);
    strike.scale(1 + ball.critPower);

    if (ball.critSplash) {
        ball.splashOnHit = true;
        ball.splashKind = areaMode::DamageOnly;
        ball.splashRadius = 140;
        // Taken after the scaling above: damage of 100 with a power of 1 becomes 200, and the
        // splash carries 40.
        ball.splashDamage = times(strike.damage, 0.2);
    }
    if (ball.critFlame && battle.chapter != chapters::Sea)
        battle.createFlameFrom(&ball, strike.victim.getPosition() - Point{0, battle.isPvp() ? 10 : 0}, false);
    // These flags are only switched on here, so what the strike or ball had before the critical
    // hit is kept.
    strike.burnDue |= ball.critBurns;
    ball.ignoresDefense |= ball.critIgnoresArmour;
    ball.ignoresRemit |= ball.critIgnoresReduction;
    if (strike.host)
        rewardCritical(strike);
}
