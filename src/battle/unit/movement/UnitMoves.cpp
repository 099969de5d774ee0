/*
 * Moves units by direct order instead of along a path: towers to cells, followers to places around
 * a master, and units on errands. A move is an action lasting distance over speed, started from
 * the present position. Some moves finish through a callback at the end of their sequence, while
 * movingThread and reachThread watch the position instead. movingToCell marks a move under way
 * between setOff and halt or endAdvance. The places around a unit are kept in aroundSlots, by slot
 * number.
 */
#include "battle/unit/UnitWorld.h"
#include "tables/maps/VU5Map.h"

namespace {

// Pixels per second.
constexpr float DashSpeed = 320;
constexpr float ArrivalSpeed = 150;
constexpr float AdvanceSpeed = 100;
constexpr float RunSpeed = 300;

// The speed must be above zero. The duration is fixed here, so a unit that has to be repositioned
// must be moved before this call.
Action* moveAt(const VU5UnitLayer& unit, Point to, float speed) {
    return act::moveTo(unit.getPosition().distance(to) / speed, to);
}

// Stops every running action, so the new move has to be started after this call, not before.
void setOff(VU5UnitLayer& unit) {
    unit.movingToCell = true;
    unit.standing = false;
    unit.stopAllActions();
    unit.walkAnimate();
}

void halt(VU5UnitLayer& unit) {
    unit.movingToCell = false;
    unit.standing = true;
    unit.idleAnimate();
}

// Links unit and cell both ways but does not release the cell held before; for an advance,
// beginMove has already done that.
void occupy(VU5UnitLayer& unit, VU5Field& cell) {
    unit.currentField = &cell;
    cell.hasTower = true;
    cell.tower = &unit;
}

void raiseTotems(VU5UnitLayer& shaman, VU5BattleLayer& battle) {
    if (shaman.hasThunderTotem)
        battle.createTotems(&shaman, skill::ChainLightning);
    if (shaman.hasFireTotem)
        battle.createTotems(&shaman, skill::FireTotem);
    if (shaman.hasCureTotem)
        battle.createTotems(&shaman, skill::HealTotem);
}

// Takes the cell by reference because moveTargetField is cleared on the way, while the cell is
// still needed for processOnTree. The walk is cut off up to 3 pixels short, the tolerance of
// reachTargetField.
void endAdvance(VU5UnitLayer& unit, VU5Field& cell, VU5BattleLayer& battle) {
    unit.stopAllActions();
    unit.unschedule(&VU5UnitLayer::movingThread);
    occupy(unit, cell);
    cell.movingUnit = nullptr;
    unit.movingToCell = unit.marching = false;
    unit.moveTargetField = nullptr;
    unit.idleAnimate();
    battle.processOnTree(&unit, &cell);
    if (unit.isType(unit::Shaman))
        raiseTotems(unit, battle);
    if (unit.isType(unit::Assassin))
        unit.stealing = false;
}

// Places are measured from the destination, not from where the necromancer is now, so the
// skeletons arrive around its new cell.
void bringSkeletonsAlong(VU5UnitLayer& necromancer, Point destination) {
    for (VU5UnitLayer* skeleton : necromancer.pets) {
        if (!skeleton->isType(unit::SkeletonKnight, unit::SkeletonKing))
            skeleton->moveToAround(necromancer.getAroundPosition(skeleton->aroundSlot, destination));
    }
}

// Lets callers pass the -1 that stands for no place without reading outside the array.
bool isSlot(const VU5UnitLayer& unit, int slot) {
    return slot >= 0 && slot < std::ssize(unit.aroundSlots);
}

} // namespace

// An order given during a move is ignored, not queued.
void VU5UnitLayer::moveToField(VU5Field* cell) {
    if (!cell || !battle() || movingToCell || charmed)
        return;
    // Brings the tower down from the tree before the walk is measured, since moveAt starts from
    // the present position.
    if (std::exchange(onTree, false) && currentField) {
        setPosition(currentField->getUnitPosition());
        setLocalZOrder(VU5BattleLayer::calZorder(getPosition()));
    }
    setOff(*this);
    // A slowed tower walks at a quarter of the speed, 80 pixels a second, or at about 23 when
    // slowFromBall is set. That flag has no effect without a slow rate.
    const float drag = getTotalSlowRate() > 0 ? (slowFromBall ? 14 : 4) : 1;
    // Asked once and kept, so that the removal before the walk and the return after it go together
    // even if the answer changes meanwhile.
    const bool takesEffectsAlong = isChangeSthWhenMoving();
    if (takesEffectsAlong)
        battle()->processTowerReduce(this, true);
    runAction(act::sequence(moveAt(*this, cell->getUnitPosition(), DashSpeed / drag), [=, this] {
        halt(*this);
        // currentField is read on arrival, not at the start, and until this call the walk itself
        // leaves the tower on its old cell.
        ownData()->changeFieldTo(this, currentField, cell);
        if (takesEffectsAlong)
            battle()->processTowerAdd(this, false);
    }));
}

void VU5UnitLayer::moveTo2(VU5Field* cell) {
    if (!cell || !battle())
        return;
    // Must come before occupy, which overwrites the cell's tower and would lose the ghost.
    if (cell->hasGhost && cell->tower)
        battle()->clearGhost(cell->tower);
    // The cell is taken before the walk starts, so it already counts as filled while the unit is
    // on its way.
    occupy(*this, *cell);
    face(cell->getCenter());
    setOff(*this);
    runAction(act::sequence(moveAt(*this, cell->getUnitPosition(), ArrivalSpeed), [this, cell] {
        halt(*this);
        unschedule(&VU5UnitLayer::zOrderThread);
        initAttach();
        battle()->processTowerAdd(this, false);
        ownData()->units.addOnce(this);
        cell->isRebornCell = false;
    }));
}

// Leaves the cells alone: currentField and the cell's tower stay as they were.
void VU5UnitLayer::moveTo(Point point) {
    setOff(*this);
    const bool takesEffectsAlong = inPvp() && isType(unit::Shaman, unit::Pirate);
    if (takesEffectsAlong)
        battle()->processTowerReduce(this, false);
    runAction(act::sequence(moveAt(*this, point, DashSpeed), [this, takesEffectsAlong] {
        halt(*this);
        if (takesEffectsAlong)
            battle()->processTowerAdd(this, false);
    }));
}

void VU5UnitLayer::beginMove() {
    if (!moveTargetField)
        return unschedule(&VU5UnitLayer::movingThread);
    // Releases the cell only if it still names this unit, so another tower that has taken it is
    // not wiped out. When an interrupted walk is taken up again, currentField is already null and
    // this is skipped.
    if (currentField && currentField->tower == this) {
        currentField->hasTower = false;
        currentField->tower = nullptr;
        if (onTree)
            currentField->coverHide(); // no archer stands in the crown any more
    }
    currentField = nullptr;
    setOff(*this);
    const Point destination = moveTargetField->getUnitPosition();
    // The tag lets marchSet change the pace, and its absence tells movingThread that the walk was
    // interrupted.
    runAction(act::speed(moveAt(*this, destination, AdvanceSpeed), 1)->setTag(unitTag::March));
    if (isType(unit::Necromancer))
        bringSkeletonsAlong(*this, destination);
}

// Runs repeatedly until endAdvance, or beginMove without a target, unschedules it. The first run
// starts the walk, and later ones check for arrival or restart it from where the unit stands.
void VU5UnitLayer::movingThread() {
    if (cantMoveForward() || !battle())
        return;
    // Arrival counts only once beginMove has run, so that the old cell has been released before
    // the new one is taken.
    if (movingToCell && reachTargetField())
        return endAdvance(*this, *moveTargetField, *battle());
    // A freeze or a stun stops the walk, which has to be taken up again.
    const bool interrupted = !getActionByTag(unitTag::March) && !cantAction() && !tired;
    if (!movingToCell || interrupted)
        beginMove();
}

bool VU5UnitLayer::reachTargetField() const {
    return moveTargetField && getPosition().distance(moveTargetField->getUnitPosition()) <= 3;
}

void VU5UnitLayer::run() {
    runAction(moveAt(*this, runPoint, RunSpeed));
    walkAnimate();
}

void VU5UnitLayer::reachThread() {
    // Close enough is 20 pixels.
    if (getPosition().distance(reachPoint) > 20)
        return;
    unschedule(&VU5UnitLayer::reachThread);
    removed = true;
}

void VU5UnitLayer::moveToAround(Point point) {
    const float speed = getSpeed();
    face(point);
    // moveAt would divide by zero, so a unit that cannot walk just stands, without being marked as
    // walking.
    if (speed <= 0)
        return stand();
    walkingToAround = stunned = true;
    const auto arrive = [this] {
        stand();
        if (battle())
            battle()->checkFieldEvent(this);
        walkingToAround = false;
    };
    runAction(act::speed(act::sequence(moveAt(*this, point, speed), arrive), 1)->setTag(unitTag::March));
    // The duration comes from getSpeed, which knows no slows; this applies them, and needs the
    // action to be running already.
    marchSet();
    walkAnimate();
}

bool VU5UnitLayer::isAroundTaken(int slot) const {
    return isSlot(*this, slot) && aroundSlots[slot];
}

int VU5UnitLayer::getAroundCount() const {
    return static_cast<int>(std::ranges::count(aroundSlots, true));
}

// The limit is aroundCapacity, not the 18 places, so a unit can be full while most places are
// empty.
bool VU5UnitLayer::isAroundFree() const {
    return getAroundCount() < aroundCapacity;
}

// The 18 places lie 20 degrees apart, starting at the right: slot 0 is at centre.x + radius and
// slot 9 straight across, at centre.x - radius.
Point VU5UnitLayer::getAroundPosition(int slot, Point centre) const {
    const float radius = isType(unit::Necromancer, unit::DeathEater) ? 60 : 80;
    const float angle = toRadians(360.0f / aroundSlots.size() * slot);
    return centre + Point{std::cos(angle), std::sin(angle)} * radius;
}

// Returns -1 when every place is taken, which takeAround ignores. Between equally near places the
// lower slot wins.
int VU5UnitLayer::getNearAround(Point point) const {
    int nearest = -1;
    float shortest = 10000;
    for (int slot = 0; slot < std::ssize(aroundSlots); ++slot) {
        const float distance = getAroundPosition(slot, getPosition()).distance(point);
        if (!aroundSlots[slot] && distance < shortest) {
            nearest = slot;
            shortest = distance;
        }
    }
    return nearest;
}

void VU5UnitLayer::takeAround(int slot) {
    if (isSlot(*this, slot))
        aroundSlots[slot] = true;
}

void VU5UnitLayer::freeAround(int slot) {
    if (isSlot(*this, slot))
        aroundSlots[slot] = false;
}

void VU5UnitLayer::freeAllAround() {
    aroundSlots.fill(false);
}

// Picks a point on the left or right edge of a cell, or on the edge where y is 0, and adds it to
// the cell's location, or to the unit's position when it owns no cell.
Point VU5UnitLayer::getRandAroundPosition() const {
    const int across = VU5Dice::below(CellSize);
    const int up = VU5Dice::below(CellSize);
    const Point onEdge = VU5Dice::dice100(50) ? Point{across <= CellSize / 2 ? 0 : CellSize, up} : Point{across, 0};
    return (currentField ? currentField->getLocation() : getPosition()) + onEdge;
}

bool VU5UnitLayer::canReturnOriginField() const {
    return !taunted && !charming && !movingToCell && !isFrozen();
}

void VU5UnitLayer::returnOriginFieldAfterTime() {
    movingToCell = stunned = marching = false;
    if (tired)
        tiredAnimate();
    else
        idleAnimate();
}

// Needs a battle and a target. The height is capped 60 pixels below the map's top. The side is
// random if both have room, otherwise it is the one toward the middle: with a map 1000 wide and
// headX -40 the margin is 120, so a target at 950 is approached from the left, at 880 or less.
Point VU5UnitLayer::getChangePlace(const VU5UnitLayer* target) const {
    const VU5Map& map = *battle()->map;
    const Point centre = target->getCenter();
    const float y = std::min<float>(centre.y + 50 + VU5Dice::below(80), map.mapHeight - 60);
    const float headX = getHeadPosition(false).x;
    const float margin = 80 - headX;
    const bool roomOnBothSides = centre.x > margin && centre.x < map.mapWidth - margin;
    const bool onLeft = roomOnBothSides ? VU5Dice::below(2) == 1 : centre.x > map.mapWidth / 2;
    const float gap = VU5Dice::below(80) + 30 - headX;
    return {onLeft ? centre.x - gap : centre.x + gap, y};
}

void VU5UnitLayer::changePlace() {
    if (const VU5UnitLayer* target = getTarget(enemies(), actionMode::FirstVisible))
        dragonMoveTo(getChangePlace(target));
}
