/*
 * Decides whether a ball touches a unit, and changes nothing in doing so. isHit asks in a fixed
 * order: first the kinds with a test of their own, then the shape the maker has set, and last
 * boxOfKind, which hands the kinds it does not list to getRect. Most tests start from the position
 * of the picture, but a set shape is measured from hitCentre, so a moving ball with a shape needs
 * that point kept up to date.
 */
#include "battle/ball/VU5Ball.h"

#include "battle/unit/VU5UnitLayer.h"

using namespace ballKind;

namespace {

/// A rider hits what lies ahead of him, and what he has only just passed.
bool riderTouches(const Sprite& rider, const Rect& unitBox) {
    const Point feet = rider.getPosition();
    if (!Rect{feet.x - 50, feet.y, 50, 100}.intersects(unitBox))
        return false;
    const Point centre = unitBox.centre();
    // A flipped rider faces left, so with his feet at x 300 a unit centred at 290 is ahead. One
    // centred at 310 is already behind him and counts only while it is within 70 of the point 50
    // above his feet.
    const bool ahead = rider.isFlippedX() ? feet.x >= centre.x : feet.x <= centre.x;
    return ahead || centre.distance(feet + Point{0, 50}) <= 70;
}

bool netTouches(const VU5Ball& net, Point centre) {
    if (!net.netUnitA || !net.netUnitB)
        return false;
    const Point a = net.netUnitA->getEnergyPoint();
    const Point b = net.netUnitB->getEnergyPoint();
    const auto within = [](float value, float one, float other) {
        return value >= std::min(one, other) && value <= std::max(one, other);
    };
    // One axis is enough. The two ends of a level net share the same y, and asking for both axes
    // would let nearly everyone through it.
    if (!within(centre.x, a.x, b.x) && !within(centre.y, a.y, b.y))
        return false;
    // The cross product divided by the length of the net is the signed distance from its line. For
    // ends at (0, 0) and (100, 0), a centre at (50, 10) gives -10 and is caught, while (50, -12)
    // gives exactly 12 and is not.
    const float aside = ((centre.x - a.x) * (b.y - a.y) - (b.x - a.x) * (centre.y - a.y)) / a.distance(b);
    return aside >= -12 && aside < 12;
}

/// A fire on the ground burns only those who walk through its own strip.
bool groundFireTouches(const Sprite& fire, const Rect& unitBox, Point unitFeet) {
    const auto [x, y] = fire.getPosition();
    const auto [width, height] = fire.getContentSize();
    const float scale = fire.getScale();
    // The strip is the middle half of the scaled width. The feet must also stand from 14 below to
    // 28 above the fire's own y, so a fire at y 100 burns feet from 86 to 128.
    return Rect{x - width * scale / 4, y + height / 20, width * scale / 2, height * scale / 2}.intersects(unitBox) &&
           y >= unitFeet.y - 28 && y <= unitFeet.y + 14;
}

/// The box of a ball whose maker has given it no shape.
Rect boxOfKind(const VU5Ball& ball) {
    const Point at = ball.image->getPosition();
    const Size size = ball.image->getContentSize();
    switch (ball.ballType) {
    case TreeThorn: return {at.x - 20, at.y, 40, 80};
    case TrapSpine: return {at.x - 35, at.y, 70, 80};
    case Blank79: return {at.x - 40, at.y, 80, 40};
    case PoisonSwamp:
    case LavaSwamp: return {at.x - 50, at.y, 100, 60};
    case Hook: return {ball.image->getBoundingBox().origin, Size{130, 170}};
    case MagicStorm: return Rect::around(at, size);
    case TwistingNether: return Rect::around(at, {size.width / 3, size.height / 3});
    case Tsunami: return {at.x - size.width / 2, at.y, size.width, size.height};
    default: return ball.getRect();
    }
}

} // namespace

Rect VU5Ball::getRect() const {
    const Point at = image->getPosition();
    if (squareHitBox)
        return Rect::around(at, {70, 70});
    // The low box wins when both flags are set. Either box runs from 25 left of the position to 75
    // right of it.
    if (lowHitBox || highHitBox)
        return {at.x - 25, at.y, 100, lowHitBox ? 45 : 100};
    if (contentHitBox)
        return {at - image->getContentSize().centre(), Size{100, image->getContentSize().height}};

    // The bounding box includes scale and rotation, which the content size used above leaves out.
    const auto shown = [this] { return image->getBoundingBox().size; };
    switch (ballType) {
    case DragonFire: return {at - shown().centre(), Size{shown().width, shown().height / 2}};
    case DragonFire2:
    case DragonFire3:
    case DragonFire4: return {Point{at.x, at.y - shown().height}, shown()};
    case WaterDragonWave:
    case WaterDragonIce: return Rect::around(at, shown());
    default: return Rect::around(at, {20, 20});
    }
}

// The order of the tests matters: a kind that returns from the switch never looks at hitShape, and
// a kind that is not listed simply drops out below it.
bool VU5Ball::isHit(const Rect& unitBox, Point unitFeet) const {
    const Point at = image->getPosition();
    // Measured to the centre of the unit, so the size of its box plays no part.
    const auto reaches = [&](float radius) { return unitBox.centre().distance(at) <= radius; };
    const auto meets = [&](const Rect& box) { return box.intersects(unitBox); };

    switch (ballType) {
    case HolyBall:
    case HolyBallSmall:
    case HolyBallHigh: return reaches(image->getContentSize().width * image->getScaleX() * 0.62f);
    case EvilBall:
    case WingEvilBall: return reaches(image->getContentSize().width * image->getScaleX() * 0.61f);
    case Wheel:
    case RoseWheel:
    case EvolvedWheel:
    case GuanyuWheel: return reaches(140);
    case FurnaceBall: return reaches(170);
    case Blank65: return reaches(image->getScale() * 150);
    case Trident: return reaches(110);
    case Bodyguard:
    case BodyguardA:
    case SnowMan:
    case Soldier:
        // The two boxes mirror each other: 25 to 95 in front of the soldier, on the side he faces.
        // A soldier who is not attacking is tested like a rider.
        if (isAttacking)
            return meets({at.x + (image->isFlippedX() ? -95 : 25), at.y + 5, 70, 80});
        [[fallthrough]];
    case Knight:
    case Cavalry:
    case SkeletonKnight:
    case HolyKnight:
    case GoldenKnight:
    case SkyKnightGhost:
    case NightElf:
    case Horse:
    case HolyHorse:
    case NightElfHorse:
    case LvBuGhost:
    case LvBuHorse: return riderTouches(*image, unitBox);
    case Spore: return meets({at.x - 20, at.y, 20, 50});
    case Storm: return meets(Rect::around(at + Point{0, 30}, {hitWidth, hitHeight}));
    case BigStorm: return meets({at.x - hitWidth / 2, at.y, hitWidth, hitHeight});
    case FirePillar: return meets({at.x - hitWidth / 2, at.y + 25, hitWidth, hitHeight});
    case Flame:
    case TrapFire: return groundFireTouches(*image, unitBox, unitFeet);
    case EnergyNet: return netTouches(*this, unitBox.centre());
    }

    // Here hitWidth and hitHeight are half sizes and are doubled, while the storms and the pillar
    // above use them as whole sizes. For a circle hitWidth is the radius.
    if (hitShape == hitShapes::Box)
        return meets(Rect::around(hitCentre, {2 * hitWidth, 2 * hitHeight}));
    if (hitShape == hitShapes::Circle)
        return unitBox.centre().distance(hitCentre) <= hitWidth;
    return meets(boxOfKind(*this));
}
