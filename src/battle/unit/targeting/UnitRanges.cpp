/*
 * Decides where a unit can act: whether a target is in reach for an action mode, which cells and
 * points lie around it, and which pirates it can merge with. isInRange is the hub: the arena
 * shortcut comes first, then the bar on anchored and flying targets, then the shape that belongs
 * to the mode. Grid methods give offsets, which getFieldBeside turns into cells counted from the
 * stored currentField. getCurrentField instead works the cell out from the unit's centre, so the
 * two can differ. A range test may also write hammerDirection.
 */
#include "battle/unit/UnitWorld.h"

namespace {

// The middle cell {0, 0} is part of the block, so a tree's own cell counts as near the tree.
constexpr GridPos cellsAround[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {0, 0}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

// The box is centred on getUnitCenter and scaled by `share` on both sides. The height is an int,
// so height / 2 drops the half of an odd height before the share is applied.
Rect boxOf(const VU5UnitLayer& unit, float share) {
    const Point centre = unit.getUnitCenter();
    const float width = unit.getContentSize().width;
    const int height = unit.getUnitHeight();
    return {centre.x - 0.5f * width * share, centre.y - height / 2 * share, width * share, height * share};
}

// Clamping the centre to the box gives the box's nearest point; a centre inside the box gives a
// gap of 0. With radius 100, centre (0, 0) and a box whose nearest corner is (60, 80), 3600 + 6400
// equals 10000, so touching counts as meeting.
bool circleMeets(const VU5UnitLayer& unit, float radius, const Rect& box) {
    const Point centre = unit.getUnitCenter();
    const Point gap =
        centre - Point{std::clamp(centre.x, box.minX(), box.maxX()), std::clamp(centre.y, box.minY(), box.maxY())};
    return gap.x * gap.x + gap.y * gap.y <= radius * radius;
}

bool reaches(const VU5UnitLayer& unit, const VU5UnitLayer& target) {
    return circleMeets(unit, unit.getAttackRange(), target.getRect());
}

// Rows play no part, so a target at the far end of a neighbouring column still counts. A unit
// without a stored cell is never within columns.
bool withinColumns(const VU5UnitLayer& unit, const VU5UnitLayer& target, int columns) {
    return unit.currentField && target.currentField &&
           std::abs(unit.currentField->col - target.currentField->col) <= columns;
}

// Two boxes, one to each side. A target less than 50 away horizontally is too near, and one
// straight above or below is out of reach.
bool inRoseSwordBoxes(const VU5UnitLayer& unit, const VU5UnitLayer& target) {
    const Point gap = target.getPosition() - unit.getPosition();
    return std::abs(gap.x) >= 50 && std::abs(gap.x) <= 150 && std::abs(gap.y) <= 45;
}

/// A hammer falls only along the axes. Notes which one.
bool onHammerAxis(const VU5UnitLayer& unit, const VU5UnitLayer& target) {
    struct Sector {
        float from, to;
        Point direction;
    };
    // The angle runs from 0 to 360 with 180 pointing right, so left lies at the seam and needs two
    // sectors. The bounds -1 and 361 leave a margin for rounding there. The gaps between sectors,
    // such as 30 to 60, are the diagonals, where no hammer falls.
    static constexpr Sector sectors[] = {
        {60, 120, {0, -1}}, {150, 210, {1, 0}}, {240, 300, {0, 1}}, {330, 361, {-1, 0}}, {-1, 30, {-1, 0}}};
    // A target straight above has an angle of 90, which becomes 270 and selects {0, 1}.
    const float angle = toDegrees((target.getUnitCenter() - unit.getCenter()).angle()) + 180;
    for (const Sector& sector : sectors) {
        if (angle >= sector.from && angle <= sector.to) {
            // Written even though the unit is const here. The value stays that of the last target
            // that passed; a failed test leaves it alone.
            unit.hammerDirection = sector.direction;
            return true;
        }
    }
    return false;
}

// The order of the cases matters. A RoseSword keeps its boxes even in PvP, while a Hammerman there
// is judged by columns alone and gets no new hammerDirection. Outside PvP, reach is tested before
// the axis so that a target out of reach cannot change the direction.
bool inMeleeReach(const VU5UnitLayer& unit, const VU5UnitLayer& target, bool pvp) {
    if (unit.isType(unit::RoseSword))
        return inRoseSwordBoxes(unit, target);
    if (pvp)
        return withinColumns(unit, target, 1);
    if (unit.isType(unit::Hammerman) && !unit.isThrowHammer())
        return reaches(unit, target) && onHammerAxis(unit, target);
    return circleMeets(unit, unit.getAttackRange(), target.getDetectRect());
}

/// A dragon breathes slantwise downward, to either side.
bool inBreathCones(const VU5UnitLayer& dragon, const VU5UnitLayer& target, float range) {
    // Negated so that downward angles are positive. A target 100 to the right and 100 below gives
    // 45 and is hit; one straight below gives 90 and falls between the two cones.
    const float below = -toDegrees((target.getUnitCenter() - dragon.getPosition()).angle());
    const float distance = dragon.getPosition().distance(target.getPosition());
    return distance >= 10 && distance < range && ((below >= 5 && below <= 60) || (below >= 120 && below <= 175));
}

/// A machine shoots only at what stands lower on the map, and not at its taunter.
bool inMachineSights(const VU5UnitLayer& machine, const VU5UnitLayer& target) {
    // All three parts are needed: a former taunter, or one whose taunt has ended, may be shot
    // again.
    const bool heldByTarget = target.isTaunt() && machine.taunted && machine.taunter == &target;
    return !heldByTarget && reaches(machine, target) && machine.getPositionY() - target.getPositionY() > 15;
}

// True means out of reach whatever the range. An anchored target is measured from its anchorPoint,
// not from where it is now. HitsFlying above 0 lifts the bar for flying targets but not the one
// for anchored targets.
bool isBeyondCloseAttack(const VU5UnitLayer& unit, const VU5UnitLayer& target, int mode) {
    using namespace actionMode;
    if (target.anchored && isOneOf(mode, Melee, Ring, Charge, GroundPoint, Steal, Water) &&
        target.anchorPoint.distance(unit.getPosition()) > 150)
        return true;
    return target.flying &&
           isOneOf(mode, Melee, Ring, Charge, Steal, Water, GroundStrike, Trick, Charm, BothSides, ShieldBash) &&
           unit.getDProper(dproper::HitsFlying) <= 0;
}

bool isMergeablePirate(const VU5UnitLayer* other) {
    return other && other->isType(unit::Pirate) && !other->tired;
}

// Members of a line must match the pirate's level and must not be diving.
bool fitsLine(const VU5UnitLayer& pirate, const VU5Field* cell) {
    return cell && cell->hasTower && isMergeablePirate(cell->tower) && cell->tower->pirateLevel == pirate.pirateLevel &&
           !cell->tower->diving;
}

// Looser than a line: an avatar fits at any level, even where hasTower is not set.
bool fitsCorner(const VU5UnitLayer& pirate, const VU5Field* cell) {
    return cell && isMergeablePirate(cell->tower) &&
           (cell->tower->isAvatar || (cell->hasTower && cell->tower->pirateLevel == pirate.pirateLevel));
}

} // namespace

Rect VU5UnitLayer::getRect() const {
    return boxOf(*this, 0.54f);
}

// Slightly smaller than getRect, so ordinary melee has to come closer: for a width of 100 this box
// extends 25 from the centre instead of 27.
Rect VU5UnitLayer::getDetectRect() const {
    return boxOf(*this, 0.5f);
}

// Tests place only; whether the target may be attacked at all is the matter of isDisregard, which
// openTo adds. A null target is never in range.
bool VU5UnitLayer::isInRange(const VU5UnitLayer* target, int mode) const {
    using namespace actionMode;
    if (!target)
        return false;
    const VU5BattleLayer* layer = battle();
    // On an arena stage distance does not matter, except for the three dragon modes listed, which
    // still need their cones.
    if (layer && layer->arenaStage && !isOneOf(mode, DragonAttack, DragonCharge, DragonLaser))
        return true;
    // Must come before the modes, as many of them accept any target in PvP and would let anchored
    // and flying ones through.
    if (isBeyondCloseAttack(*this, *target, mode))
        return false;

    const bool pvp = layer && layer->isPvp();
    switch (mode) {
    case Melee: return inMeleeReach(*this, *target, pvp);
    case Ring: return (!pvp || currentField) && reaches(*this, *target);
    case Steal: return pvp ? withinColumns(*this, *target, 2) : reaches(*this, *target);
    case Water: return pvp || (target->getCurrentField() && target->getCurrentField()->isFlooded);
    case DragonAttack:
    case DragonCharge:
    case DragonLaser: return inBreathCones(*this, *target, getAttackRange());
    case DragonClose: return inBreathCones(*this, *target, 180);
    case Charm: return pvp || circleMeets(*this, getAttackRange() / 2, target->getRect());
    case MachineShot: return pvp || inMachineSights(*this, *target);
    default: return pvp || reaches(*this, *target);
    }
}

bool VU5UnitLayer::isInSoulRange(const VU5UnitLayer* target) const {
    return isInRange(target, realActionMode());
}

bool VU5UnitLayer::isCloseTo(const VU5UnitLayer* other) const {
    return other && getUnitCenter().distance(other->getUnitCenter()) <= 120;
}

// Has its own limits and does not consult getBlindRange, which gives 0 in PvP where this one uses
// 120. A change to one does not carry over to the other.
bool VU5UnitLayer::isInBlindRange(const VU5UnitLayer* other) const {
    if (!other || (isType(unit::Sniper) && onTree))
        return false;
    return getUnitCenter().distance(other->getUnitCenter()) <= (inPvp() ? 120 : 150);
}

// The points lie one cell to the right, above, below and to the left of the centre, cut to whole
// coordinates. isInTauntPoint accepts a unit within 25 of one of them.
std::array<Point, 4> VU5UnitLayer::getTauntPoint() const {
    const auto at = [centre = getUnitCenter()](int dx, int dy) {
        return Point{static_cast<int>(centre.x + dx), static_cast<int>(centre.y + dy)};
    };
    return {at(CellSize, 0), at(0, CellSize), at(0, -CellSize), at(-CellSize, 0)};
}

bool VU5UnitLayer::isInTauntPoint(const VU5UnitLayer* other) const {
    return other && std::ranges::any_of(getTauntPoint(),
                                        [&](Point point) { return point.distance(other->getPosition()) <= 25; });
}

// Division by CellSize and the cast give the cell: a centre 2.5 cells along is in column 2. The
// cast cuts toward zero, so a centre less than one cell below 0 still gives 0.
VU5Field* VU5UnitLayer::getCurrentField() const {
    const VU5BattleLayer* layer = battle();
    const Point centre = getUnitCenter();
    return layer ? layer->getField(static_cast<int>(centre.x / CellSize), static_cast<int>(centre.y / CellSize))
                 : nullptr;
}

// Null without a battle or a stored cell, so callers must check the result.
VU5Field* VU5UnitLayer::getFieldBeside(GridPos offset) const {
    const VU5BattleLayer* layer = battle();
    return layer && currentField ? layer->getField(currentField->col + offset.col, currentField->row + offset.row)
                                 : nullptr;
}

UnitList VU5UnitLayer::getAdjacentFriends() const {
    UnitList neighbours;
    for (const GridPos offset : {GridPos{1, 0}, {-1, 0}, {0, -1}, {0, 1}}) {
        const VU5Field* cell = getFieldBeside(offset);
        if (cell && cell->hasTower && cell->tower && cell->tower->side == side)
            neighbours.add(cell->tower);
    }
    return neighbours;
}

float VU5UnitLayer::getSearchRange() const {
    return 160;
}

float VU5UnitLayer::getQiRange() const {
    return inPvp() ? 105 : 120;
}

float VU5UnitLayer::getBlindRange() const {
    return inPvp() ? 0 : 150;
}

float VU5UnitLayer::getBuffRange() const {
    return model.assistRange * (inPvp() ? 3 : 1);
}

// The number selects a shape in getGrids: 1 is a cross of 5 cells, 1.5 a block of 9 and 2.5 a
// block of 25.
float VU5UnitLayer::getHealRange() const {
    if (isType(unit::Priest, unit::Clergy, unit::Minister, unit::Angel))
        return 2.5f;
    return isType(unit::TreeBaby) ? 1.5f : 1;
}

int VU5UnitLayer::getGridNumber() const {
    return isType(unit::Bard) ? 3 : 0;
}

// Pass 0.5, 1.5, 2.5, 3.5 or a whole number. These halves are exact as floats, so comparing with
// == works; another fraction would enter the diamond branch, where the casts cut its offsets.
std::vector<GridPos> VU5UnitLayer::getGrids(float range) {
    if (range == 0.5f)
        return {{1, 0}, {-1, 0}, {0, 0}};
    if (range == 1.5f)
        return {{-1, 0}, {-1, 1}, {-1, -1}, {0, 0}, {0, 1}, {0, -1}, {1, 0}, {1, 1}, {1, -1}};
    const bool square = range == 2.5f || range == 3.5f;
    const float reach = square ? range - 0.5f : range;
    const int count = static_cast<int>(2 * reach + 1);
    std::vector<GridPos> offsets;
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            // A whole range gives a diamond. For 2, the offset {-1, -1} has 1 + 1 <= 2 and stays,
            // while {-2, -2} has 4 and is dropped, leaving 13 cells.
            if (square || std::abs(i - reach) + std::abs(j - reach) <= reach)
                offsets.push_back({static_cast<int>(i - reach), static_cast<int>(j - reach)});
        }
    }
    return offsets;
}

std::vector<GridPos> VU5UnitLayer::getHealGrids() const {
    // In PvP every healer gets the diamond of range 5, which is 61 cells, whatever its type.
    return getGrids(inPvp() ? 5 : getHealRange());
}

std::vector<GridPos> VU5UnitLayer::getGuardGrids() const {
    if (!isType(unit::Fighter))
        return {};
    return {{1, 1}, {1, 0}, {1, -1}, {0, 1}, {0, -1}, {-1, 1}, {-1, 0}, {-1, -1}};
}

// Joins the block around the unit with the blocks around all tree cells. addOnce is needed because
// neighbouring blocks overlap.
FieldList VU5UnitLayer::getFieldNearTree() const {
    FieldList near;
    const VU5BattleLayer* layer = battle();
    if (!layer)
        return near;
    const auto addAround = [&](const VU5Field& centre) {
        for (const GridPos offset : cellsAround)
            near.addOnce(layer->getField(centre.col + offset.col, centre.row + offset.row));
    };
    if (currentField)
        addAround(*currentField);
    for (const VU5Field* cell : layer->fields) {
        if (cell->isTree())
            addAround(*cell);
    }
    return near;
}

// Finds the two partner cells for a merge; the pirate's own cell is not in the result, and an
// empty list means no merge.
FieldList VU5UnitLayer::getCombineGrids() const {
    using Pair = std::array<GridPos, 2>;
    // The pirate may be the end, the middle or the other end of three in a row. The first fitting
    // pair wins, so this order sets the preference.
    static constexpr Pair lines[] = {{{{-2, 0}, {-1, 0}}}, {{{-1, 0}, {1, 0}}}, {{{1, 0}, {2, 0}}},
                                     {{{0, -2}, {0, -1}}}, {{{0, -1}, {0, 1}}}, {{{0, 1}, {0, 2}}}};
    static constexpr Pair corners[] = {
        {{{-1, 0}, {0, -1}}}, {{{-1, 0}, {0, 1}}}, {{{1, 0}, {0, -1}}}, {{{1, 0}, {0, 1}}}};
    const auto firstFitting = [this](std::span<const Pair> pairs, auto fits) -> FieldList {
        for (const auto& [first, second] : pairs) {
            if (fits(*this, getFieldBeside(first)) && fits(*this, getFieldBeside(second)))
                return {getFieldBeside(first), getFieldBeside(second)};
        }
        return {};
    };
    const FieldList line = firstFitting(lines, fitsLine);
    // Corners are tried only when no line fits: with matching pirates to the left, to the right
    // and above, the left and right ones are taken.
    return line.empty() ? firstFitting(corners, fitsCorner) : line;
}

void VU5UnitLayer::setCombineAllGrids() {
    combineFields.clear();
    if (!battle())
        return;
    // Two passes put the cells of visible pirates ahead of those of sneaking ones.
    for (const bool hidden : {false, true}) {
        for (const VU5UnitLayer* other : battle()->getFriendArray(OwnSide)) {
            if (other != this && isMergeablePirate(other) && other->sneaking == hidden && !other->isCopy &&
                !other->diving && other->pirateLevel == pirateLevel)
                combineFields.add(other->currentField);
        }
    }
}
