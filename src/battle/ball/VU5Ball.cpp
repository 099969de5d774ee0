/*
 * Runs the life of a ball from its making to its end. The constructor builds the ball and starts
 * logicThead, which on each beat ages the hit records and the lifetime, sends a homing ball back
 * and stretches a tail. Time is counted in the battle's getShift, so it keeps pace with the game
 * speed; running actions do not, and adjustSpeed has to rebuild them. Two flags steer the rest:
 * isInvalid marks a dormant ball, whose beats do nothing, and isOver marks one that is finished.
 */
#include "battle/ball/VU5Ball.h"

#include "battle/VU5BattleLayer.h"
#include "battle/unit/VU5UnitLayer.h"
#include "framework/RoundByAction.h"
#include "model/skill/VU5Skill.h"

using namespace ballKind;

namespace {

void ageHitRecords(VU5Ball& ball, float step) {
    // The check comes before the count, so with a period of 3 and a step of 1 three calls count up
    // and the fourth clears the records.
    if (ball.hitRecordTick < ball.hitRecordPeriod) {
        ball.hitRecordTick += static_cast<int>(step);
        return;
    }
    ball.hitRecordTick = 0;
    ball.hitRecords.clear();
}

void raisePillarFrom(const VU5Ball& flame, VU5BattleLayer& battle) {
    VU5Flame pillar{.side = flame.isOwn,
                    .position = flame.image->getPosition(),
                    .level = flame.killLine,
                    .critChance = static_cast<int>(flame.critRate),
                    .isPillar = true,
                    .host = flame.getHost()};
    // Without a host the pillar keeps the default damage of its type.
    if (const VU5UnitLayer* host = flame.getHost())
        pillar.damage = static_cast<int>(host->flamePillarDamage + host->getInt() + host->getFireDemage());
    battle.flames.push_back(pillar);
}

void expire(VU5Ball& ball, VU5BattleLayer& battle) {
    if (!isOneOf(ball.ballType, Flame, FirePillar, TrapFire, DragonLaser, TwistingNether)) {
        ball.isOver = true;
        return;
    }
    // These kinds play an ending instead of being over at once. Clearing hasLifetime keeps the
    // next beat from expiring the ball a second time.
    ball.hasLifetime = false;
    ball.isEnding = true;
    ball.selfEndAnimate();
    if (ball.ballType == Flame && ball.endsInFirePillar)
        raisePillarFrom(ball, battle);
}

void keepBreathAtMouth(VU5Ball& ball) {
    const VU5UnitLayer* dragon = ball.host;
    if (isOneOf(ball.ballType, DragonFire2, DragonFire3, DragonFire4) && dragon && dragon->dragonCharging)
        ball.image->setPosition(dragon->getPosition() + dragon->getHeadPosition(!dragon->isFlipped()));
}

void turnHomeWhenDue(VU5Ball& ball, float step) {
    if (ball.homingDelay > 0) {
        ball.homingDelay -= step;
        return;
    }
    // Cleared before the flight starts, so that the way home is begun only once.
    ball.homingPending = false;
    ball.homingDelay = 0;
    // This also keeps a speed of zero out of the division below.
    if (!ball.host || ball.homingSpeed <= 0) {
        ball.isOver = true;
        return;
    }
    // At 300 pixels from the host, a speed of 150 and a step of 2 give one second. The flight then
    // aims at where the host will be by that time, not at where he is now.
    const float seconds = ball.hitCentre.distance(ball.host->getUnitCenter()) / ball.homingSpeed / step;
    ball.image->runAction(
        act::sequence(act::moveTo(seconds, ball.host->getUnitCenterAfterTime(seconds)), ball.endStep()));
}

/// The tail reaches from the arrow back to its shooter.
void stretchTail(const VU5Ball& arrow) {
    // The caller has checked that both the tail and the host are there.
    Sprite& tail = *arrow.tailSprite;
    const Point at = arrow.image->getPosition();
    tail.setPosition(at);
    // An arrow 200 pixels from its shooter stretches a tail 50 wide to four times its length.
    tail.setScale(at.distance(arrow.host->getUnitCenter()) / tail.getContentSize().width, 1);
    tail.setRotation(arrow.image->getRotation());
    tail.setLocalZOrder(arrow.image->getLocalZOrder() - 5);
}

/// The lead bead goes on from where it is, and the others spread out behind it.
void restartOrbit(VU5Ball& bead, VU5UnitLayer& host, float gameSpeed) {
    bead.stopAllActions();
    const BallLinks& beads = host.qiLinks[0];
    const bool leads = bead.orbitIndex == 0;
    if (!leads && beads.empty())
        return;
    // The other beads read this anchor from the first bead in the list, so the lead bead has to
    // restart before them or they line up with an old position.
    if (leads)
        bead.orbitAnchor = bead.getPosition();

    const Point centre = host.getUnitCenter();
    const Point anchor = leads ? bead.orbitAnchor : beads.front()->orbitAnchor;
    // With four beads the step is 90 degrees, so the bead with index 2 starts 180 degrees from the
    // anchor. The empty list was turned away above, before it could divide by zero.
    const float angle = toDegrees((anchor - centre).angle()) + (leads ? 0 : bead.orbitIndex * (360 / beads.size()));
    const float period = host.getCircleTime() * (1 - 0.1f * host.getSkillLevel(skill::QiRun));
    // A burst turns three times as fast: a period of 6 at game speed 2 takes one second instead of
    // three.
    const float seconds = period / ((host.bursting ? 3 : 1) * gameSpeed);
    const float radius = host.getQiRange() * (bead.smallOrbit ? 0.7f : 1);
    // Forgetting the hits after every full turn lets a bead strike the same enemies again on the
    // next one.
    const auto turnDone = [&bead, leads] {
        bead.cleanHitRecords();
        if (leads && bead.host)
            bead.host->trueQiRecover();
    };
    bead.runAction(
        act::repeatForever(act::sequence(RoundByAction::create(seconds, centre, radius, angle, false), turnDone)));
}

void startQiBurst(VU5UnitLayer& host, VU5BattleLayer& battle) {
    battle.ultraBlue(host.getUnitCenter());
    host.startBurst();
    for (const BallLinks& beads : host.qiLinks) {
        // Restarted after startBurst, because restartOrbit reads the host's bursting flag when it
        // works out the period.
        for (VU5Ball* bead : beads)
            bead->adjustSpeed(battle.getShift());
    }
    host.cleanEnergy();
}

} // namespace

VU5Ball::VU5Ball(int type) {
    // Stored first, since the init calls below take no argument and can learn the kind only from
    // here.
    ballType = type;
    setAnchorPoint(CentreAnchor);
    // Called by hand because no scene will do it; until a node has entered, its timers and actions
    // stay paused.
    onEnter();
    initProper();
    initImage();
    initEffect();
    if (VU5BattleLayer* battle = currentBattle())
        setTag(battle->ballTag++);
    logicBegin();
}

void VU5Ball::logicBegin() {
    schedule(&VU5Ball::logicThead, 0.01f);
}

void VU5Ball::logicThead() {
    VU5BattleLayer* battle = currentBattle();
    // A dormant ball does not age: its lifetime and homing delay wait until it is woken.
    if (!battle || isInvalid)
        return;
    const float step = battle->getShift();

    if (keepsHitRecords)
        ageHitRecords(*this, step);
    if (hasLifetime) {
        lifetime -= step;
        if (lifetime <= 0)
            expire(*this, *battle);
        else
            keepBreathAtMouth(*this);
    }
    // Refreshed before the homing check, which measures the way home from hitCentre.
    if (isOneOf(ballType, Chakram, FlyGear))
        hitCentre = image->getPosition();
    if (homingDelayed && homingPending)
        turnHomeWhenDue(*this, step);
    if (tailSprite && host)
        stretchTail(*this);
}

VU5Ball* VU5Ball::setHost(VU5UnitLayer* unit) {
    if (unit) {
        host = unit;
        followsHost = true;
    }
    return this;
}

void VU5Ball::adjustDirection(Point toward) {
    // Angles grow anticlockwise but node rotation grows clockwise, hence the minus: a target
    // straight above gives -90.
    image->setRotation(-toDegrees((toward - image->getPosition()).angle()));
}

void VU5Ball::adjustSpeed(float gameSpeed) {
    if (VU5UnitLayer* carrier = getHost(); carrier && orbitIndex >= 0)
        restartOrbit(*this, *carrier, gameSpeed);
    if (ballType == BlackFrost) {
        // This stops the picture's animation along with its flight, so both are started again.
        // With 500 pixels left, a speed of 250 and game speed 2, the rest takes one second.
        image->stopAllActions();
        animate(gameSpeed);
        const float seconds = image->getPosition().distance(travelEnd) / getSpeed() / gameSpeed;
        image->runAction(act::sequence(act::moveTo(seconds, travelEnd), endStep()));
    }
}

void VU5Ball::cleanHitRecords() {
    VU5BattleLayer* battle = currentBattle();
    // Only the lead bead may start the burst, and only in PvP, so one turn of the ring cannot set
    // it off once per bead.
    if (orbitIndex == 0 && host && !host->bursting && host->ultraReady && battle && battle->isPvp())
        startQiBurst(*host, *battle);
    hitRecords.clear();
}

void VU5Ball::validAfterTime(float seconds) {
    after(seconds, [this] { invalidThread(); });
}

void VU5Ball::invalidThread() {
    isInvalid = false;
}

void VU5Ball::addBallAfterTime(float seconds) {
    if (VU5BattleLayer* battle = currentBattle())
        battle->after(seconds, [battle, ball = Strong<VU5Ball>{this}] { battle->balls.add(ball); });
}

void VU5Ball::cantMirrorThread() {
    cantMirror = false;
    ignoreBounds = false;
}

void VU5Ball::blackFrostThread() {
    constexpr float DropInterval = 100;
    VU5BattleLayer* battle = currentBattle();
    if (!battle || isInvalid || ballType != BlackFrost)
        return;
    // Counts in game steps: at a step of 2, fifty calls fill the interval and the next one drops
    // the ice.
    if (blackFrostTick < DropInterval) {
        blackFrostTick += battle->getShift();
        return;
    }
    blackFrostTick = 0;
    battle->fireIcePiece(IcePiece2, image->getPosition(), static_cast<int>(blackFrostCount),
                         static_cast<int>(blackFrostDamage), 2000, nullptr, isOwn);
}

void VU5Ball::delayExplode(float seconds) {
    const float gameSpeed = currentBattle() ? currentBattle()->getShift() : 1;
    isInvalid = true;
    delayedBlast = false;
    validAfterTime(seconds / gameSpeed);

    std::vector<Action*> blinks;
    for (int blink = 0; blink < 8; ++blink) {
        // Each blink is shorter than the last, from 0.16 down to 0.02 seconds per half. All eight
        // take 1.44 seconds at speed 1, whatever delay was asked for.
        const float half = (0.16f - 0.02f * blink) / gameSpeed;
        blinks.push_back(act::sequence(act::tintTo(half, {255, 0, 0}), act::tintTo(half, {255, 255, 255})));
    }
    image->runAction(act::sequenceOf(blinks));
}

Action* VU5Ball::wakeStep() {
    // The weak pointer lets a waiting action neither keep the ball alive nor touch it once it is
    // gone.
    return act::call([ball = Weak<VU5Ball>{this}] {
        if (ball)
            ball->isInvalid = false;
    });
}

Action* VU5Ball::endStep() {
    return act::call([ball = Weak<VU5Ball>{this}] {
        if (ball)
            ball->isOver = true;
    });
}
