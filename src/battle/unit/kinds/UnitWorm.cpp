/*
 * Moves the worm over the map in strides of 40. The head plans a straight run, queues it in
 * wormSteps and takes one step whenever it reaches wormTarget. The segments behind it then each
 * head for the point that the one in front was heading for, so the body follows the head's track.
 * Runs alternate between the horizontal and the vertical.
 */
#include "battle/unit/kinds/Kinds.h"

using namespace kinds;

namespace {

constexpr int Stride = 40;

int stridesIn(float pixels) {
    // Part strides are cut off and negative room counts as none: 130 pixels give 3 strides, -20
    // give 0.
    return std::max(static_cast<int>(pixels / Stride), 0);
}

/// Queues a run along a direction or against it; the more room a way has, the likelier it is. Returns its step.
Point planRun(VU5UnitLayer& head, Point direction, int roomAhead, int roomBehind) {
    const int room = roomAhead + roomBehind;
    // With 6 strides ahead and 2 behind, forward has a chance of 75 in 100. With no room either
    // way nothing is queued, and testing room first avoids a division by zero.
    const bool forward = room > 0 && VU5Dice::dice100(100 * roomAhead / room);
    const Point step = forward ? direction : -direction;
    if (room > 0)
        head.wormSteps.assign(VU5Dice::below(forward ? roomAhead : roomBehind) + 1, step);
    return step;
}

/// Sends a segment on from the point it was heading for, and returns that point.
Point crawlTo(VU5UnitLayer& segment, Point goal) {
    const Point left = std::exchange(segment.wormTarget, goal);
    segment.stopAllActions();
    // Snapping to the point it was heading for removes the small remainder of the last move, so
    // errors do not add up. It must come before wormMove, which works out the heading from the
    // position.
    segment.setPosition(left);
    segment.wormMove(goal);
    return left;
}

} // namespace

void VU5UnitLayer::wormBegin() {
    // The worm enters with five strides to the right, 200 pixels, before it plans for itself.
    wormSteps.insert(wormSteps.end(), 5, Point{1, 0});
    schedule(&VU5UnitLayer::wormThread, 0.01f);
}

void VU5UnitLayer::wormThread() {
    // The head alone drives the body. It counts as arrived within 0.2 of its target, since a
    // position may not match exactly.
    if (!isWormHead || getPosition().distance(wormTarget) > 0.2f)
        return;
    Point vacated = crawlTo(*this, wormTarget + getNextWormPoint() * Stride);
    for (VU5UnitLayer* segment : wormSegments) {
        if (segment != this)
            vacated = crawlTo(*segment, vacated);
    }
}

void VU5UnitLayer::wormMove(Point point) {
    const Point way = (point - getPosition()).normalized();
    const bool vertical = std::abs(way.y) > std::abs(way.x);
    if (isWormHead)
        image->setTexture(!vertical ? "worm_idle1.png" : way.y < 0 ? "worm_idle2.png" : "worm_idle3.png");
    else
        image->setTexture(vertical ? "worm_idle5.png" : "worm_idle4.png");
    image->setFlippedX(!vertical && way.x >= 0);
    runAction(act::speed(act::moveTo(0.2f, point), 1)->setTag(unitTag::WormStep));
}

Point VU5UnitLayer::getNextWormPoint() {
    const VU5Map& map = *battle()->map;
    const auto [x, y] = getPosition();
    // A wormAxis other than 0 means the last run was horizontal, so a vertical one is due; setting
    // it to 0 makes the run after that horizontal again.
    if (wormSteps.empty() && wormAxis != 0) {
        wormVertical = planRun(*this, {0, 1}, stridesIn(map.mapHeight - 200 - y), stridesIn(y - 60)).y;
        wormAxis = 0;
    } else if (wormSteps.empty()) {
        wormAxis = planRun(*this, {-1, 0}, stridesIn(x - 60), stridesIn(map.mapWidth - 100 - x)).x;
        wormVertical = 0;
    }
    // No room on this axis: the worm waits in place, and the next call tries the other axis.
    if (wormSteps.empty())
        return {};
    const Point step = wormSteps.front();
    wormSteps.erase(wormSteps.begin());
    return step;
}

void VU5UnitLayer::wormBallThread() {
    if (wormBall)
        wormBall->image->setPosition(getPosition());
}

void VU5UnitLayer::wormBallUpgrade() {
    for (VU5UnitLayer* segment : wormSegments) {
        // Worked out from masterValue and not from the current damage, so repeated upgrades do not
        // compound. With a masterValue of 100, growth 1 gives 130 and growth 2 gives 160.
        if (VU5Ball* ball = segment->wormBall)
            ball->damage = static_cast<int>(ball->masterValue * (10 + 3 * wormGrowth) / 10);
    }
}

// Does not take the segment out of wormSegments; sacrificeWormTail does that before it calls this.
void VU5UnitLayer::wormDie() {
    battle()->explodeEffect(getUnitCenter(), false);
    unschedule(&VU5UnitLayer::wormBallThread);
    if (wormBall)
        wormBall->isOver = true;
    removed = true;
}
