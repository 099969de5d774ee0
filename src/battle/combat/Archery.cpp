/*
 * Launches ranged attacks. A shot gets a ball, its damage and flags are set, it is placed in the
 * battle and, apart from the spike of firePrick, it is flown by an action that closes with
 * endStep. Target positions are read at launch, so a shot heads for a fixed point and does not
 * home in. Balls that must not strike early start with isInvalid set and are woken later, by
 * wakeStep within the action or by validAfterTime. Eagles go in two stages: fireEagle staggers the
 * birds, and fireEagleOnce builds the ball when a bird's turn comes.
 */
#include "battle/combat/Combat.h"

#include "framework/VU5Animate.h"

using namespace combat;

namespace {

Point unitVector(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

// Called once per bolt, so the bolts of one barrage roll separately for the area they may leave
// behind.
VU5Ball& addBarrageBolt(VU5BattleLayer& battle, VU5UnitLayer& shooter, int kind, Point start) {
    const bool dragon = shooter.isType(unit::MagicDragon);
    VU5Ball& bolt = *shooter.createBallWithType(kind)->setHost(&shooter);
    launchFrom(battle, bolt, start);
    // The dragon test comes first, so a dragon gets 0.4 even if it also holds the gift. A bolt
    // worth 100 becomes 40 for a dragon, 120 with the gift and stays 100 otherwise.
    bolt.damage = times(bolt.damage, dragon ? 0.4f : shooter.hasGift(unit::Arcanist, 3) ? 1.2f : 1);
    if (dragon && shooter.isLearnMagic(dragonMagic::Barrage) && VU5Dice::dice100(15)) {
        bolt.leavesArea = true;
        bolt.leftAreaDamage = 0.4f * shooter.getDemage() + 0.2f * shooter.dragonLevel;
        bolt.leftAreaRadius = 100;
    }
    return bolt;
}

/// Sends a bolt out at an angle to the straight line and back in to its end.
void curveTo(VU5Ball& bolt, Point end, float bend, float seconds) {
    // The two control points lie a third of the line's length from its ends, mirrored about its
    // middle. For a level line of 300 and a bend of 50 they are about (64, 77) and (236, 77) from
    // the origin. The path leaves at heading + 50 and arrives at heading - 50, which is why the
    // sprite turns by twice the bend. A negative bend bows to the other side.
    const Point line = end - bolt.origin;
    const float heading = toDegrees(line.angle());
    const Point out = bolt.origin + unitVector(heading + bend) * (line.length() / 3);
    const Point in = end + unitVector(heading + 180 - bend) * (line.length() / 3);
    bolt.adjustDirection(out);
    bolt.image->runAction(act::sequence(
        act::spawn(act::bezierTo(seconds, out, in, end), act::rotateBy(seconds, 2 * bend)), bolt.endStep()));
}

} // namespace

void VU5BattleLayer::fireBarrage(VU5UnitLayer* shooter, VU5UnitLayer* target) {
    const Point end = target->getUnitCenter();
    // Sets the pace of the curved bolts alone; the straight one is timed by flightAlong. A
    // distance of 400 gives 0.6 before scaling.
    const float seconds = scaled(distanceBetween(*shooter, *target) / 800 + 0.1f);
    shooter->face(end);
    shooter->addEnergy(shooter->getEnergyAttack());
    const int kind = shooter->getBallType();
    const Point start = shooter->isType(unit::MagicDragon)
                            ? shooter->getPosition() + shooter->getHeadPosition(!shooter->isFlipped())
                            : shooter->getUnitCenter() + shooter->getBallOriginPosition();

    VU5Ball& straight = addBarrageBolt(*this, *shooter, kind, start);
    straight.image->runAction(act::sequence(flightAlong(*this, straight, end - start), straight.endStep()));
    pointAlong(straight, end - start);

    constexpr float bends[] = {50, -50, 85, -85};
    // The bends come in mirrored pairs, so the count taken must stay even for a symmetric fan.
    // With the straight bolt this makes three bolts, or five with the gift.
    for (const float bend : std::span{bends}.first(shooter->hasGift(unit::Arcanist, 5) ? 4 : 2))
        curveTo(addBarrageBolt(*this, *shooter, kind, start), end, bend, seconds);
}

void VU5BattleLayer::fireArrowMeteor(VU5UnitLayer* shooter, VU5UnitLayer* target) {
    // Returning before the counter moves means that a call without a target uses up no shot.
    if (!target)
        return;
    // The shot that reaches the count ends the meteor state but is still fired below. With a count
    // of 3, the third call clears the flag and resets the counter.
    if (++shooter->arrowMeteorShots >= shooter->arrowMeteorCount) {
        shooter->isArrowMeteor = false;
        shooter->arrowMeteorShots = 0;
    }

    const Point end = target->getUnitCenter();
    Point start = shooter->getUnitCenter();
    const bool headsRight = end.x > start.x;
    if (headsRight)
        start += {15, 5};
    const bool uphill = end.y > start.y;
    if (uphill)
        start += {-15, 5};

    const float run = end.x - start.x;
    const bool near = std::abs(run) < 150;
    const float seconds = scaled(near ? 0.8f : 1);
    // The height of both control points, not of the flight itself. With level ends a run of 400
    // puts them 300 up, and the curve tops out at three quarters of that, 225. Short runs use the
    // steeper factor so that the arc stays visible.
    const float peak = (near ? 1.5f : 0.75f) * std::abs(run) + (uphill ? end.y : start.y);
    const Point rise{start.x + 0.4f * run, peak};
    const Point fall{start.x + 0.6f * run, peak};

    VU5Ball& arrow = *shooter->createBallWithType(ballKind::Arrow);
    arrow.isRanged = true;
    arrow.damage = static_cast<int>(shooter->getDemage() * shooter->arrowMeteorFactor);
    arrow.ignoreBounds = true;
    // The arrow stays invalid in the air; wakeStep follows the curve, so it can strike where it
    // lands. The hidden sprite then waits briefly before endStep, which leaves the woken ball time
    // to act.
    arrow.isInvalid = true;
    arrow.setScale(1.2f);
    launchFrom(*this, arrow, start);

    Sprite& image = *arrow.image;
    image.setRotation(rotationAlong(rise - start));
    // The turns take 0.3 + 0.2 + 0.1 + 0.125 of the flight, so the nose has settled after 72.5
    // percent of it. This sequence runs beside the one that moves the sprite, and both start from
    // the same duration.
    image.runAction(act::sequence(
        act::delay(0.3f * seconds), act::rotateTo(seconds / 5, rotationAlong(fall - rise)), act::delay(seconds / 10),
        act::rotateTo(seconds / 8, rotationAlong(end + Point{headsRight ? 40 : -40, 0} - fall))));
    image.runAction(act::sequence(act::bezierTo(seconds, rise, fall, end), arrow.wakeStep(), act::hide(),
                                  act::delay(0.15f), arrow.endStep()));
}

void VU5BattleLayer::fireThroughArrow(VU5UnitLayer* shooter, VU5UnitLayer* target) {
    const Point aim = leadPoint(*this, *shooter, *target);
    shooter->face(aim);
    shooter->addEnergy(shooter->getEnergyAttack());

    VU5Ball& arrow = *shooter->createBallWithType(ballKind::ThroughArrow);
    arrow.isRanged = true;
    // Or-ing keeps a flag that the ball may already carry from its creation.
    arrow.ignoresDefense |= isGiftedGhost(*shooter);
    arrow.isInvalid = true;
    launchFrom(*this, arrow, shooter->getUnitCenter() + shooter->getBallOriginPosition());
    pointAlong(arrow, aim - arrow.origin);
    // The ball exists from the start of the attack but stays hidden and invalid for 0.6 of the
    // attack time, so it appears part-way through the shooter's motion. Its aim was fixed before
    // that wait.
    arrow.image->setVisible(false);
    arrow.image->runAction(act::sequence(act::delay(scaled(0.6f * shooter->getAttackTime())), arrow.wakeStep(),
                                         act::show(), flightAlong(*this, arrow, aim - arrow.origin), arrow.endStep()));
}

void VU5BattleLayer::firePrick(VU5UnitLayer* attacker, VU5UnitLayer* target) {
    const float delay = scaled(0.2f);
    attacker->attackAnimate(getShift());
    VU5Ball& spike = *attacker->createBallWithType(ballKind::Blank)->setHost(attacker);
    spike.image->setPosition(target->getCenter());
    addBall(&spike, 0);
    spike.isInvalid = true;
    // The same delay drives the damage and the visible spike, so they must be changed together.
    spike.validAfterTime(delay);
    // Position and depth are copied now, so the callback does not touch the target, which may be
    // gone by then.
    after(delay, [this, ground = target->getPosition() - Point{0, 3}, zOrder = target->getLocalZOrder() + 3] {
        prick(ground, zOrder);
    });
}

void VU5BattleLayer::fireEagle(VU5UnitLayer* unit, VU5UnitLayer* target) {
    for (int index = 0; index < unit->eagles.size(); ++index) {
        VU5UnitLayer* eagle = unit->eagles[index];
        // Bird 0 starts at once, bird 1 after scaled(1), and so on. The weak reference lets a dive
        // be dropped if the trainer has vanished, and the prey's position is the one at the time
        // of the order.
        eagle->after(scaled(index), [this, trainer = Weak{unit}, prey = target->getPosition(), eagle, index] {
            if (trainer)
                fireEagleOnce(trainer, prey, eagle, index);
        });
    }
}

void VU5BattleLayer::fireEagleOnce(VU5UnitLayer* unit, Point point, VU5UnitLayer* eagle, int index) {
    eagle->runAction(act::moveBy(scaled(0.15f), {0, 20}));
    eagle->image->runAction(act::sequence(act::delay(scaled(0.05f)), act::fadeOut(scaled(0.1f))));
    eagle->face(point);

    const float training = getBattleData(unit->side)->eagleTrainFactor + (unit->hasGift(unit::Trainer, 4) ? 0.1f : 0);
    VU5Ball& swoop = *unit->createBallWithType(ballKind::Eagle);
    swoop.eagleIndex = index;
    swoop.ignoreBounds = true;
    // The training bonus is a share on top of the base: 0.5 with an eagle damage of 40 gives 60.
    swoop.damage = static_cast<int>((training + 1) * unit->eagleDamage);
    if (eagle->bursting && getBattleData(eagle->side)->gift18L7)
        swoop.damage = times(swoop.damage, 1.3);

    const bool toLeft = point.x < unit->getPositionX();
    const Point start = point + Point{toLeft ? 400 : -400, 200};
    const Point end = point + Point{toLeft ? -400 : 400, 200};
    Sprite& image = *swoop.image;
    image.setPosition(start);
    image.setFlippedX(toLeft);
    addBall(&swoop);
    image.runAction(VU5Animate::animateWithSprite("eagle_attack", 1, 4, scaled(0.2f), false));
    // The dive starts on the trainer's side of the prey. The control point 200 below pulls the
    // curve down to about 22 above the point at two thirds of the time, after which it climbs out
    // on the far side. The fade below fills the last tenth, 1.08 to 1.2.
    image.runAction(act::sequence(act::bezierTo(scaled(1.2f), start, point - Point{0, 200}, end), swoop.endStep()));
    image.runAction(act::sequence(act::delay(scaled(1.08f)), act::fadeOut(scaled(0.12f))));
}
