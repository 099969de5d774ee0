/*
 * Walks units along their way points with engine actions that carry the March tag. restOfPath lays
 * out the legs after pathIndex with durations fixed from getSpeed, and marchSet later changes only
 * the rate of the running action, for slows, haste and game speed. Code here that gives a unit a
 * new route resets pathIndex and then calls continueMarch, which stops the old walk and builds a
 * new one from where the unit stands. continueMarch does nothing unless marching is set, so a unit
 * at rest needs that flag first.
 */
#include "battle/unit/UnitWorld.h"
#include "tables/maps/VU5Map.h"

namespace {

// Drops the fraction, so the order of the factors in getSpeed matters: 50 by 1.25 gives 62, not
// 62.5, and the next factor works on 62.
int scaledSpeed(int speed, float factor) {
    return static_cast<int>(speed * factor);
}

// A distance below one pixel counts as one, so the duration is never zero. The speed must be above
// zero, which the callers check.
Action* walkTo(Point from, Point to, float speed) {
    return act::moveTo(std::max(from.distance(to), 1.0f) / speed, to);
}

// The wrapper starts at rate 1 and holds the tag, so that marchSet can find the walk and change
// its pace without rebuilding it.
void startWalk(VU5UnitLayer& unit, Action* walk) {
    unit.runAction(act::speed(walk, 1)->setTag(unitTag::March));
}

/// The legs that are left of the path, each of which turns the walker, moves it and counts its way point.
Action* restOfPath(VU5UnitLayer& unit, float speed) {
    // Counted only when a leg has ended, so a walk cut off halfway and rebuilt heads for the same
    // way point again.
    const auto reachWayPoint = [&unit] { ++unit.pathIndex; };
    std::vector<Action*> steps;
    Point from = unit.getPosition();
    // A pathIndex of -1 means that no way point has been reached, and the walk then starts with
    // the first.
    for (int index = std::max(unit.pathIndex + 1, 0); index < std::ssize(unit.path); ++index) {
        const Point to = unit.path[index];
        // The direction is worked out now, from the end of the leg before, but applied only when
        // this leg begins. A vertical leg turns the unit right.
        steps.push_back(act::call([&unit, left = to.x < from.x] {
            unit.image->setFlippedX(left);
            if (unit.isType(unit::SpiderQueen))
                unit.setQueenEffectVisible(true);
        }));
        steps.push_back(walkTo(from, to, speed));
        steps.push_back(act::call(reachWayPoint));
        from = to;
    }
    if (!steps.empty())
        return act::sequenceOf(steps);
    // With no way point left the unit goes to the last one and still counts it, so pathIndex can
    // end up beyond the path: with five points it goes from 4 to 5. The path must not be empty
    // here.
    unit.face(unit.path.back());
    return act::sequence(walkTo(from, unit.path.back(), speed), reachWayPoint);
}

/// What the unit's state multiplies its pace by.
float hasteOf(const VU5UnitLayer& unit) {
    // The first match wins and the factors are not combined: a sneaking cutpurse with blastTime
    // running gets 2, not 3.6.
    if (unit.isType(unit::Cutpurse) && unit.sneaking)
        return 2;
    if ((unit.isType(unit::FogDemon) && unit.inFog) || (unit.isType(unit::Slime) && unit.slimeGathering))
        return 3;
    if (unit.blastTime > 0)
        return 1.8f;
    if (unit.skeletonCharging)
        return 2.5f;
    if (unit.runsFaster)
        return 1 + unit.speedStacks / 10.0f;
    if (unit.paceChanged)
        return unit.isSpider() ? 1.3f : 0.82f;
    return unit.murlocCharging ? 1.5f : 1;
}

void followCells(VU5UnitLayer& unit, const GridPath& cells) {
    if (VU5BattleLayer* battle = unit.battle())
        battle->processMonsterPath(cells, &unit, false);
    // The first cell counts as reached, so the walk heads for the second.
    unit.pathIndex = 0;
    unit.continueMarch();
}

} // namespace

// The pace before slows and passing haste, which getMoveSpeed and marchSet deal with. A positive
// speedOverride replaces both the model's speed and speedBonus, but the factors below still apply
// to it. For example, a base of 50 with a fixed end point becomes 62, and with Swift 124.
float VU5UnitLayer::getSpeed() const {
    int speed = speedOverride > 0 ? static_cast<int>(speedOverride) : model.getSpeed() + speedBonus;
    if (hasFixedEndPoint)
        speed = scaledSpeed(speed, 1.25f);
    if (isType(unit::FishmanYellow) && inWater)
        speed *= 2;
    if (hasAbi(ability::Swift))
        speed *= 2;
    if (speedFactor > 0)
        speed = scaledSpeed(speed, speedFactor);
    if (isType(unit::InfernalWarrior) && invincible)
        speed = scaledSpeed(speed, 1.4f);
    if (psykerGhost)
        speed = scaledSpeed(speed, 1.3f);

    // The rest depends on the battle, so a unit outside one stops here.
    const VU5BattleLayer* layer = battle();
    if (!layer)
        return speed;
    // Whole-number division: 15 degrees below temperatureSpeed add 7. Above that temperature
    // nothing is taken away.
    if (isType(unit::IceMonster))
        speed += std::max(layer->temperatureSpeed - layer->getTemperature(), 0) / 2;
    if (isDemon() && ownData()->demonLordAwake)
        speed = scaledSpeed(speed, 1.1f);
    if (isDemon() && ownData()->quintaSecondForm)
        speed = scaledSpeed(speed, 1.3f);
    // This fixed pace discards everything worked out above.
    const bool inFirstLesson = layer->isTeachBattle && layer->isStage(chapters::Bandits, 0, difficulties::Normal);
    return inFirstLesson && isOneOf(spawnWave, 3, 4) ? 60 : speed;
}

// Leaves out hasteOf and the game speed, so it can differ from the pace at which the March action
// really runs.
float VU5UnitLayer::getMoveSpeed() const {
    return frozenInIce || isFrozen() || bound || inBonePrison ? 0 : getSpeed() * (1 - getTotalSlowRate());
}

// Does not stop a walk that is already running, which continueMarch does beforehand; two walks at
// once would both count way points. At speed zero no walk starts, but marching stays set, so a
// later continueMarch can take it up.
void VU5UnitLayer::march(bool noAnimation) {
    if (path.empty())
        return;
    marching = true;
    if (const float speed = getSpeed(); speed > 0)
        startWalk(*this, restOfPath(*this, speed));
    if (!noAnimation)
        walkAnimate();
}

void VU5UnitLayer::marchTo(Point point) {
    face(point);
    if (const float speed = getSpeed(); speed > 0)
        startWalk(*this, walkTo(getPosition(), point, speed));
    walkAnimate();
}

// Must run again after a new walk has started, since that begins at rate 1. With a slow of 0.4,
// game speed 2 and a charging skeleton the rate is 0.6 * 2 * 2.5 = 3, or 2.1 in the last stage of
// the sea chapter.
void VU5UnitLayer::marchSet() {
    const VU5BattleLayer* layer = battle();
    const bool inDeepSea = layer && layer->chapter == chapters::Sea && layer->stage == chapters::LastStage;
    const float stagePace = inDeepSea ? 0.7f : 1;
    const float slowedPace = (1 - getTotalSlowRate()) * gameSpeed();
    // A slowed joker gets a flat 0.35 of the game speed, whatever its slow rate or haste.
    if (auto* walk = getActionByTag<Speed>(unitTag::March))
        walk->setSpeed((isType(unit::Joker) && isSlow() ? gameSpeed() * 0.35f : slowedPace * hasteOf(*this)) *
                       stagePace);
    if (auto* landing = getActionByTag<Speed>(unitTag::ShipLanding))
        landing->setSpeed(slowedPace * stagePace);
}

// The first checks come before stopAllActions, so a unit that is held keeps its running actions. A
// dead unit has them stopped but starts no new walk.
void VU5UnitLayer::continueMarch() {
    if (!marching || taunted || charmed || isFrozen() || stoneLocked || forcedFaint)
        return;
    stopAllActions();
    if (isDead())
        return;
    standing = false;
    if (hasFixedEndPoint)
        marchTo(fixedEndPoint);
    else
        march();
    marchSet();
}

void VU5UnitLayer::continueMarchAfterTime() {
    continueMarch();
}

Point VU5UnitLayer::getEndPoint() const {
    constexpr Point Nowhere{-500, -500};
    if (hasFixedEndPoint)
        return fixedEndPoint;
    return path.empty() ? Nowhere : path.back();
}

// Adds the straight line to the next way point and the legs after it: from (0, 0) with (30, 0) and
// (30, 40) ahead it is 30 + 40 = 70. A fixed end point is not considered.
int VU5UnitLayer::getRemainingDistance() const {
    float distance = 0;
    Point from = getPosition();
    for (int index = std::max(pathIndex + 1, 0); index < std::ssize(path); ++index)
        distance += std::exchange(from, path[index]).distance(path[index]);
    return static_cast<int>(distance);
}

// Looks ahead along the current leg only, at getSpeed without slows. If the guess passes the end
// of the leg, the present position is returned: on a leg from x 0 to 100, a unit at 60 with speed
// 50 is expected at 85 after half a second, but at 60 after a whole one.
Point VU5UnitLayer::getPositionAfterTime(float seconds) const {
    const int last = static_cast<int>(path.size()) - 1;
    if (stationary || isFrozen() || !isBetween(pathIndex, 0, last))
        return getPosition();
    const Point from = path[pathIndex];
    const Point to = path[std::min(pathIndex + 1, last)];
    const Point ahead = getPosition() + (to - from).normalized() * (seconds * getSpeed());
    return ahead.distance(from) < to.distance(from) ? ahead : getPosition();
}

Point VU5UnitLayer::getUnitCenterAfterTime(float seconds) const {
    return getPositionAfterTime(seconds) + Point{0, getUnitHeight() / 2};
}

// The nearest way point counts as reached, so the next walk heads for the one after it. An empty
// path gives -1.
void VU5UnitLayer::setNearPoint() {
    const auto nearest =
        std::ranges::min_element(path, {}, [this](Point point) { return point.distance(getPosition()); });
    pathIndex = path.empty() ? -1 : static_cast<int>(nearest - path.begin());
}

void VU5UnitLayer::adjustRotation(Point from, Point to) {
    image->setRotation(-toDegrees((to - from).angle()));
}

void VU5UnitLayer::adjustToEnd() {
    if (!path.empty())
        adjustRotation(getPosition(), path.back());
}

void VU5UnitLayer::autoAStarPathBegin(const GridPath& cells) {
    if (cells.empty())
        return;
    aStarPath = cells;
    followCells(*this, aStarPath);
}

// Treats the route as a loop and hands over one step of it: on the last cell, the next is the
// first. A unit that stands off the route keeps its present walk.
void VU5UnitLayer::processGroundPath(const GridPath& route) {
    const VU5Field* cell = getCurrentField();
    const auto here = cell ? std::ranges::find(route, cell->getGridPos()) : route.end();
    if (here != route.end())
        followCells(*this, {*here, here + 1 != route.end() ? here[1] : route.front()});
}

void VU5UnitLayer::processGroundPath2(const GridPath& cells) {
    // Without this, continueMarch would return at once for a unit at rest.
    marching = true;
    followCells(*this, cells);
}

void VU5UnitLayer::moveToTree(VU5Field* tree) {
    constexpr float Gap = 60;
    if (!tree || !battle())
        return;
    movingToTree = true;
    treeTargetField = tree;
    const Point trunk = tree->getUnitPosition();
    // Ends 60 pixels from the trunk, on the side toward the middle of the map: on a map 1000 wide,
    // a trunk at 700 gives 640 and one at 300 gives 360. The unit's own position comes first
    // because pathIndex 0 counts as reached.
    path = {getPosition(), trunk + Point{trunk.x >= battle()->map->mapWidth / 2 ? -Gap : Gap, 0}};
    pathIndex = 0;
    continueMarch();
    treeYellowMagicCount = 0;
}

bool VU5UnitLayer::cantMoveForward() const {
    return teamAttacking || isFrozen();
}

void VU5UnitLayer::turnBackWhenBlink() {
    const auto canRewind = [](const VU5UnitLayer* mage) {
        return mage->isType(unit::Arcanist) && mage->hasArcaneTime && mage->getLearnSkill(skill::ArcaneTime) &&
               mage->arcaneCount >= mage->arcaneInterval && mage->ownData()->arcaneTimeReady;
    };
    if (VU5UnitLayer* mage = enemies().findIf(canRewind))
        mage->arcaneTimeUsed(this);
}
