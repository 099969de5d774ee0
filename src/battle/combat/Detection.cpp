/*
 * Runs one detection tick. Areas act first, dead or arrived units are gathered into a list, and
 * then each projectile gets a turn in which it may strike a unit. A victim killed in that pass
 * joins the same list. Units are settled and spent projectiles retired only afterwards, because
 * both steps take things out of play that the pass still looks at.
 */
#include "battle/combat/Detection.h"

#include "battle/combat/Combat.h"
#include "tables/maps/VU5Map.h"

using namespace combat;

namespace {

UnitList collectFallen(const VU5BattleLayer& battle) {
    UnitList fallen;
    for (const bool side : {EnemySide, OwnSide}) {
        for (VU5UnitLayer* unit : battle.getFriendArray(side)) {
            // In PvP the exhausted flag marks a fighter of either side as dealt with. Elsewhere
            // only an own unit that is tired counts so, and a dead enemy is gathered for as long
            // as it stays in the array.
            const bool settled = battle.isPvp() ? unit->exhausted : side == OwnSide && unit->tired;
            if ((unit->isDead() || unit->reached) && !settled)
                fallen.add(unit);
        }
    }
    return fallen;
}

/// Of all that the last hits have made candidates, one gets the bomb.
void handOutActiveBomb(const VU5BattleLayer& battle) {
    // Reading the flag also clears it, so living candidates that lose the draw do not carry over
    // to the next tick. Death is tested first, so a dead unit keeps its flag.
    const UnitList candidates = battle.enemySide->units.filter(
        [](VU5UnitLayer* unit) { return !unit->isDead() && std::exchange(unit->bombCandidate, false); });
    if (VU5UnitLayer* carrier = candidates.random()) {
        carrier->hasActiveBomb = true;
        carrier->showActiveBomb();
    }
}

/// Reflects the projectile at the border or lays it down there, and tells whether it stays in play.
bool survivesTheBorder(VU5BattleLayer& battle, VU5Ball& ball) {
    if (ball.mirrorsLeft > 0) {
        if (!ball.cantMirror)
            battle.mirrorBall(&ball);
        return true;
    }
    if (ball.isFeather)
        battle.featherBallLogic(&ball);
    return ball.isFeather;
}

bool hasLostItsDragon(const VU5Ball& ball) {
    using namespace ballKind;
    return ball.followsHost && isOneOf(ball.ballType, DragonFire, DragonFire2, DragonFire3, DragonFire4, DragonLaser) &&
           (!ball.host || ball.host->dragonLeaving || ball.host->isDead());
}

bool passesThrough(const VU5Ball& ball, const VU5UnitLayer& unit) {
    if (unit.isDead() || unit.tired || unit.isDragon() || unit.eagleKind || unit.isGhostOrCopy() ||
        unit.isType(unit::TreeBaby) || (unit.visibleOnlyWhenLit && !unit.litUp))
        return true;
    if ((ball.lowHitBox && unit.isType(unit::Tramcar)) || (ball.highHitBox && unit.isType(unit::RollingStone)) ||
        (ball.skipsTrigger && unit.isType(unit::Trigger)) || (ball.skipsTreeUnits && unit.onTree))
        return true;
    // The record holds the real unit behind the one struck, so the linked unit is looked up as
    // well; otherwise a linked pair could be hit twice.
    return ball.keepsHitRecords &&
           (ball.hitRecords.contains(&unit) || (unit.linkedUnit && ball.hitRecords.contains(unit.linkedUnit)));
}

bool touches(const VU5Ball& ball, const VU5UnitLayer& unit) {
    return ball.isHit(unit.getRect(), unit.getPosition());
}

/// Its fixed target, or else the last enemy in the list that it touches.
VU5UnitLayer* findStruckUnit(const VU5BattleLayer& battle, const VU5Ball& ball) {
    // A living fixed target counts as struck without any contact unless hitsOnlyTarget asks for
    // it, and passesThrough is not consulted. What holds such a hit back is hitDelay in advance.
    if (VU5UnitLayer* target = ball.target)
        return !target->isDead() && (!ball.hitsOnlyTarget || touches(ball, *target)) ? target : nullptr;
    VU5UnitLayer* struck = nullptr;
    for (VU5UnitLayer* enemy : battle.getEnemyArray(ball.isOwn)) {
        if (touches(ball, *enemy) && !passesThrough(ball, *enemy))
            struck = enemy;
    }
    return struck;
}

// Rolls in thousandths. A shot fired blind adds 700 and needs none of the conditions in mayDodge:
// with a dodge of 50 the roll is 750, against 50 for an ordinary shot. A charming Bard with gift 4
// who fails gets a second roll on the plain dodge value, without the 700.
bool rollsDodge(const VU5BattleLayer& battle, const VU5Ball& ball, const VU5UnitLayer& victim) {
    constexpr int DodgeInTheDark = 700;
    const bool shotBlind = battle.mode == battleMode::WorldBoss && battle.worldBossPhase && ball.host &&
                           ball.host->side == OwnSide && !ball.host->seerAura;
    const float dodge = victim.getDodge();
    const bool mayDodge = dodge > 0 && victim.canDodge() && !ball.undodgeable && victim.dodgeCooldown <= 0 &&
                          &victim != battle.getBattleData(!victim.side)->focusUnit;
    if (!shotBlind && !mayDodge)
        return false;
    if (VU5Dice::dice1000(static_cast<int>((shotBlind ? DodgeInTheDark : 0) + dodge)))
        return true;
    return victim.charming && victim.hasGift(unit::Bard, 4) && VU5Dice::dice1000(static_cast<int>(dodge));
}

void dodge(VU5BattleLayer& battle, const VU5Ball& ball, VU5UnitLayer& victim) {
    victim.dodgeAnimate();
    victim.statistics.dodgedDamage += ball.damage;
    ++victim.statistics.dodgeCount;
    battle.labelShow(victim.getUnitCenter(), statusLabel::Dodge);
    victim.dodgeCooldown = 5;
    if (victim.canSneak() && VU5Dice::dice1000(static_cast<int>(victim.getSneakRate() * 1000)))
        victim.sneak();
}

/// Whether the victim dodges or the attacker misses; shows which.
bool escapes(VU5BattleLayer& battle, const VU5Ball& ball, VU5UnitLayer& victim) {
    if (rollsDodge(battle, ball, victim)) {
        dodge(battle, ball, victim);
        return true;
    }
    // The chance is a fraction, so 0.25 becomes 250 in a thousand. A miss starts no cooldown and
    // adds nothing to the dodge statistics, but the caller treats it like a dodge.
    if (ball.missChance <= 0 || !VU5Dice::dice1000(static_cast<int>(ball.missChance * 1000)))
        return false;
    if (const VU5UnitLayer* host = ball.getHost())
        battle.labelShow(host->getUnitCenter(), statusLabel::Miss);
    return true;
}

void rewardBardsEscape(VU5BattleLayer& battle, VU5UnitLayer& bard) {
    bard.dodgeEnergy(6);
    if (bard.getGiftLevel() >= 5) {
        bard.healed(static_cast<int>(bard.getHpMax() * 0.02));
        battle.smallHealEffect(bard.getUnitCenter());
    }
}

// Called after the damage is dealt, so the victim may be dead by now. The counterstrike therefore
// asks for a living victim, while thorns and reflection answer even from a dying one.
void strikeBack(VU5BattleLayer& battle, const VU5Ball& ball, VU5UnitLayer& victim, VU5UnitLayer& attacker) {
    answerWithThorns(victim, attacker);
    if (victim.counterStrike && !victim.isDead() && !victim.tired &&
        VU5Dice::dice100(static_cast<int>(victim.counterChance)) &&
        victim.isInRange(&attacker, victim.realActionMode())) {
        victim.lifeStealPending = true;
        battle.fireMeleeClose(&victim, &attacker);
    }
    if (victim.reflectsHits() && victim.effect37Time <= 0 && !attacker.isType(unit::DruidTreeMan) &&
        VU5Dice::dice100(20)) {
        victim.effect37Time = 100;
        attacker.demage(ball.damage);
    }
}

/// The victim also takes over the cloud in which it will burst when it dies.
void poison(VU5Ball& ball, VU5UnitLayer& victim) {
    // Values are copied only when positive, so a plain poison does not wipe out the cloud left by
    // an earlier one. Slow strength and time go together or not at all.
    if (ball.burstRate > 0)
        victim.burstRate = ball.burstRate;
    if (ball.burstSlowStrength > 0 && ball.burstSlowTime > 0) {
        victim.burstSlowStrength = ball.burstSlowStrength;
        victim.burstSlowTime = ball.burstSlowTime;
    }
    if (ball.burstHpPercent > 0)
        victim.burstHpPercent = ball.burstHpPercent;
    victim.poisonedBy(&ball);
}

void bounce(VU5BattleLayer& battle, VU5Ball& ball, VU5UnitLayer& victim) {
    constexpr int BounceRange = 200;
    ++ball.bounceCount;
    // Each bounce weakens the next hit: 100 becomes 60, then 36.
    ball.damage = times(ball.damage, 0.6);
    --ball.bouncesLeft;
    // The victim is passed separately because advance records it only after land returns; without
    // that the projectile could pick the same unit again.
    const VU5UnitLayer* next = battle.getReflectUnit(victim.getUnitCenter(), BounceRange,
                                                     battle.getEnemyArray(ball.isOwn), ball.hitRecords, &victim);
    if (!next) {
        ball.isOver = true;
        return;
    }
    const Point direction = next->getUnitCenter() - ball.image->getPosition();
    ball.image->stopAllActions();
    ball.animate(battle.getShift());
    ball.image->runAction(flightAlong(battle, ball, direction));
    pointAlong(ball, direction);
}

void land(VU5BattleLayer& battle, VU5Ball& ball, VU5UnitLayer& struck, VU5UnitLayer& victim) {
    battle.processMonsterDemage(&ball, &victim);
    victim.goRed();
    battle.hitEffect(struck.getUnitCenter() - Point{0, 10}, &ball, &struck);
    if (VU5UnitLayer* host = ball.getHost())
        strikeBack(battle, ball, victim, *host);
    VU5Sound::hitSound(ball.hitSoundKind);

    if (ball.poisonDamage > 0)
        poison(ball, victim);
    // With bouncesLeft at 2 the first two hits bounce and the third, finding 0 left, ends the
    // flight.
    if (ball.bouncesLeft > 0)
        bounce(battle, ball, victim);
    else if (ball.bounceCount > 0)
        ball.keepsHitRecords = false; // so that this hit is its last
    if (victim.isTreeAncient)
        victim.breakTreeHeart();
}

/// One projectile's turn in the tick. Tells whether it stays in play.
bool advance(VU5BattleLayer& battle, VU5Ball& ball, UnitList& fallen) {
    if (ball.isOver)
        return false;
    if (ball.isInvalid)
        return true;
    if (!ball.ignoreBounds && battle.isOutOfBound(&ball) && !survivesTheBorder(battle, ball))
        return false;
    if (hasLostItsDragon(ball))
        return false;
    if (ball.isEnding || ball.isInvalid)
        return true;
    // The tick that uses up the delay still does not hit: a delay of 3 at speed 2 costs two turns.
    if (ball.hitDelay > 0) {
        ball.hitDelay -= battle.speed;
        return true;
    }

    VU5UnitLayer* struck = findStruckUnit(battle, ball);
    if (!struck)
        return true;
    if (ball.delayedBlast) {
        ball.delayExplode(1.3f);
        return true;
    }

    VU5UnitLayer& victim = *struck->getRealUnit();
    ++victim.statistics.hitsTaken;
    if (!escapes(battle, ball, victim)) {
        land(battle, ball, *struck, victim);
        // The victim may be listed already, having reached its end, and must not be settled twice.
        if (victim.isDead())
            fallen.addOnce(&victim);
    } else if (victim.isType(unit::Bard)) {
        rewardBardsEscape(battle, victim);
    }

    // Splash goes off even when the victim got away.
    if (ball.splashOnHit)
        battle.processBallAoe(&ball, struck);
    if (ball.keepsHitRecords)
        ball.hitRecords.addOnce(&victim);
    // The flag also means piercing: without it the first contact ends the projectile, hit or not.
    return ball.keepsHitRecords;
}

void retire(VU5BattleLayer& battle, VU5Ball& ball) {
    if (!battle.balls.remove(&ball))
        return;
    if (ball.ballType == ballKind::BlackFrost && ball.host)
        ball.host->blackFrostBall = nullptr;
    battle.processBallOver(&ball);
    battle.processBallEndAnimate(&ball);
    ball.image->removeFromParent();
    ball.cleanup();
}

} // namespace

void combat::answerWithThorns(VU5UnitLayer& struck, VU5UnitLayer& attacker) {
    if (!struck.turtleKind || attacker.isType(unit::DruidTreeMan))
        return;
    // A third of the struck unit's own attack, however hard the blow was: 100 gives 33.
    attacker.demage(static_cast<int>(struck.getDemage() / 3));
    struck.showBounceEffect();
}

void VU5BattleLayer::detectThread() {
    if (!battleRunning || isHalted())
        return;
    // Areas go first so that units they kill are gathered in the same tick.
    applyAreas(*this);
    UnitList fallen = collectFallen(*this);
    if (mode == battleMode::Dungeon)
        handOutActiveBomb(*this);
    const BallList ended = balls.filter([&](VU5Ball* ball) { return !advance(*this, *ball, fallen); });
    for (VU5UnitLayer* unit : fallen)
        settleFallenUnit(*this, *unit);
    for (VU5Ball* ball : ended)
        retire(*this, *ball);
}

// A position exactly on the edge counts as out, and so does a projectile without an image or a
// battle without a map.
bool VU5BattleLayer::isOutOfBound(const VU5Ball* ball) const {
    if (!ball)
        return false;
    if (!map || !ball->image)
        return true;
    const auto [x, y] = ball->image->getPosition();
    return x <= 0 || y <= 0 || x >= map->mapWidth || y >= map->mapHeight;
}

VU5UnitLayer* VU5BattleLayer::getReflectUnit(Point point, int radius, const UnitList& units, const UnitLinks& excluded,
                                             VU5UnitLayer* skipped) {
    // The nearest unit gets no preference, and one at exactly the radius still counts.
    return units.findIf([&](const VU5UnitLayer* unit) {
        return unit != skipped && !excluded.contains(unit) && unit->getUnitCenter().distance(point) <= radius;
    });
}
