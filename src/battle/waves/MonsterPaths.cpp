/*
 * Works out where monsters walk and where they enter. Grid paths are turned into pixel points,
 * shifted sideways into a lane so that monsters do not march in single file, and stored on the
 * unit. For siege stages the entries are drawn around the castle by setSiegeStageStartPoint, and
 * the start is scattered again whenever a grid path is processed. A second path can send monsters
 * on a timer outside the normal waves. The rest turns and places towers and holds fixed routes and
 * circles for certain maps.
 */
#include "battle/stage/VU5Tree.h"
#include "battle/waves/WaveWorld.h"

using namespace waves;

namespace {

/// Monsters walk through the lower half of a cell.
Point walkingPoint(GridPos place) {
    // A cell whose corner is at (100, 200) is walked through at (150, 225).
    return cornerOf(place) + Point{50, 25};
}

/// The turning point of a walk that keeps `lane` pixels to the left of the path's line.
Point cornerInLane(Point corner, Point previous, Point in, Point out, float lane) {
    // Directions are unit vectors. An unchanged direction leaves a zero vector, whose angle is 0,
    // and the point then simply keeps the lane of the previous one.
    if ((out - in).normalized().angle() == 0) {
        if (std::abs(in.x) == 1)
            return {corner.x, previous.y};
        return std::abs(in.y) == 1 ? Point{previous.x, corner.y} : corner;
    }
    // At a turn one coordinate comes from the lane walked so far and the other from the new lane.
    // With lane 10, coming from (150, 235) to the corner (350, 225) and turning upwards, the
    // result is (340, 235). Directions off both axes use the corner itself.
    if (std::abs(out.x) == 1)
        return {previous.x, corner.y + lane * out.x};
    return std::abs(out.y) == 1 ? Point{corner.x - lane * out.y, previous.y} : corner;
}

/// A place for each of the siege's paths: where a ray from the castle leaves the map.
struct Crossing {
    // The last probed point on the map, and below it the first one beyond. If the ray starts off
    // the map, both are the same point.
    Point inside;
    Point outside;
};

Crossing leaveMap(const VU5Map& map, Point castle, int degrees) {
    const Point direction{std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
    const auto isInside = [&](Point point) {
        return point.x > 0 && point.y > 0 && point.x < map.columnCount * CellSize && point.y < map.rowCount * CellSize;
    };
    // The probe starts 200 pixels from the castle and moves in steps of 5; the border counts as
    // outside. With the castle at x 600 on a map 1200 wide, degree 0 gives x 1195 inside and 1200
    // outside.
    float radius = 200;
    Crossing crossing{castle + direction * radius, castle + direction * radius};
    while (isInside(crossing.outside)) {
        crossing.inside = crossing.outside;
        radius += 5;
        crossing.outside = castle + direction * radius;
    }
    return crossing;
}

} // namespace

void VU5BattleLayer::processMonsterPath(const GridPath& cells, VU5UnitLayer* unit, bool place) {
    PointPath points;
    std::ranges::transform(cells, std::back_inserter(points), walkingPoint);
    // On siege stages the start is scattered anew for each monster. The check for an empty path
    // protects front().
    if (mazeGateStage && !points.empty())
        points.front() = getSiegeStageRandStartPoint(points.front());
    processMonsterPath(points, unit, place);
}

void VU5BattleLayer::processMonsterPath(const PointPath& points, VU5UnitLayer* unit, bool place) {
    // With fewer than two points there is no direction to work with. The path is stored as it is,
    // and neither reachPoint nor the position changes.
    if (points.size() < 2) {
        unit->path = points;
        return;
    }
    const int drawn = VU5Dice::below(30) - 15;
    const float lane = unit->isType(unit::ArcDemon) ? -10 : drawn;

    Point in = (points[1] - points[0]).normalized();
    // (-in.y, in.x) points to the left of the walking direction, so a negative lane lies to the
    // right.
    PointPath walk{truncated(points[0] + Point{-in.y, in.x} * lane)};
    // Stops before the last point, because a corner needs the one after it. Each corner builds on
    // walk.back(), which carries the lane from point to point.
    for (std::size_t index = 1; index + 1 < points.size(); ++index) {
        const Point out = (points[index + 1] - points[index]).normalized();
        walk.push_back(truncated(cornerInLane(points[index], walk.back(), in, out, lane)));
        in = out;
    }
    // The end is taken without a lane, so monsters on one path spread out on the way but meet at
    // the same goal.
    walk.push_back(points.back());

    unit->reachPoint = walk.back();
    if (place)
        unit->setPosition(walk.front());
    unit->path = std::move(walk);
}

// Call this after the path is set. A second point further left flips the image; a path of fewer
// than two points leaves the facing alone.
void VU5BattleLayer::processMonsterOriginFace(VU5UnitLayer* unit) {
    if (unit->path.size() >= 2)
        unit->image->setFlippedX(unit->path[1].x < unit->path[0].x);
}

// Replaces the path with a straight walk from where the unit stands to x -50, beyond the left
// edge, at the same height.
void VU5BattleLayer::processMonsterPathLeft(VU5UnitLayer* unit) {
    const Point here = truncated(unit->getPosition());
    unit->path = {here, {-50, here.y}};
}

// Measures to the end of each path, not to the nearest point along it. Empty paths are passed
// over, a tie goes to the lower index, and the first path is the answer if nothing else qualifies.
const GridPath& VU5BattleLayer::getNearPath(Point point) const {
    const GridPath* nearest = &map->path;
    float least = 1'000'000;
    for (int index = 0; index < VU5Map::PathCount; ++index) {
        const GridPath& path = map->pathAt(index);
        if (!path.empty() && cornerOf(path.back()).distance(point) < least) {
            least = cornerOf(path.back()).distance(point);
            nearest = &path;
        }
    }
    return *nearest;
}

// Scatters along the edge the point lies beyond, by up to 125 pixels either way: (-50, 300) keeps
// its x and gets a y between 175 and 425, so it stays off the map. A point on the map is just
// truncated.
Point VU5BattleLayer::getSiegeStageRandStartPoint(Point point) {
    const auto scatter = [](float value) { return value - 125 + VU5Dice::below(250); };
    point = truncated(point);
    if (point.x < 0 || point.x > map->columnCount * CellSize)
        point.y = scatter(point.y);
    else if (point.y < 0 || point.y > map->rowCount * CellSize)
        point.x = scatter(point.x);
    return point;
}

void VU5BattleLayer::setSiegeStageStartPoint() {
    std::vector<int> angles;
    for (int index = 0; index < std::ssize(map->siegeEntries); ++index) {
        int angle = VU5Dice::below(360);
        // Draws again until the angle is new, so no two entries share a ray. Angles are whole
        // degrees, so there must be fewer entries than degrees for this to end.
        while (std::ranges::count(angles, angle) > 0)
            angle = VU5Dice::below(360);
        angles.push_back(angle);

        const Crossing crossing = leaveMap(*map, centreOf(map->aStarGoal), angle);
        map->siegeEntries[index] = cellAt(crossing.inside);
        // The path starts in the cell beyond the border while siegeEntries keeps the one within.
        // Paths without cells are left empty.
        if (GridPath& path = map->pathAt(index); !path.empty())
            path.front() = cellAt(crossing.outside);
    }
}

// Makes a monster outside the wave's script: it takes a serial and the current wave number but
// skips processMonsterProper, and so the wave's attack, gold and keys. An empty route falls back
// to the first path.
void VU5BattleLayer::createMonsterSecPath(int type, int power, const GridPath& cells) {
    VU5UnitLayer* monster = makeMonster(type, global().damageTest > 0 ? DamageTestPower : power);
    if (!monster)
        return;
    enlist(monster);
    monster->monsterIndex = nextMonsterSerial++;
    monster->spawnWave = getWave();
    processMonsterPath(cells.empty() ? map->path : cells, monster, true);
    processMonsterOriginFace(monster);
    startMarch(monster);
    monster->logicThreadStart();
}

void VU5BattleLayer::secondPathThread() {
    constexpr int TicksPerMonster = 12;
    // The ticks grow only while the battle is not halted, because the sum stands behind the || and
    // is skipped otherwise.
    if (isHalted() || (secondPathTicks += speed) < TicksPerMonster)
        return;
    secondPathTicks = 0;
    // Wave 5 sends its own kind at its own power, wave 4 fighters at the wave's power, and other
    // waves fighters of power 10.
    createMonsterSecPath(getWave() == 5 ? currentWave->monsterType : unit::SkeletonFighter,
                         isOneOf(getWave(), 4, 5) ? currentWave->power : 10, map->path2);
    // Counted after the monster is sent, so a count of 3 sends three before the timer is removed.
    if (--secondPathMonsters <= 0)
        unschedule(&VU5BattleLayer::secondPathThread);
}

void VU5BattleLayer::processTowerOriginFace(VU5UnitLayer* tower) {
    // A tower looks towards the start of the first path, or to the right if the map has none.
    tower->face(map->path.empty() ? Point{1500, 0} : centreOf(map->path.front()));
    if (tower->isType(unit::SoulMage))
        tower->showSoulRound();
}

void VU5BattleLayer::processOnTree(VU5UnitLayer* unit, VU5Field* cell) {
    if (!unit->isArcher())
        return;
    unit->onTree = cell->isHathpace() && unit->isRange();
    if (!unit->onTree) {
        unit->setPosition(cell->getUnitPosition());
        // The drawing order is worked out from the position, so the position has to be set first.
        unit->setLocalZOrder(calZorder(unit->getPosition(), true));
        cell->coverHide();
        return;
    }
    unit->setPosition(cell->getCenter() + Point{0, 7});
    // One above the tree's image, so that the archer is drawn in front of it.
    if (cell->tree && cell->tree->image)
        unit->setLocalZOrder(cell->tree->image->getLocalZOrder() + 1);
    cell->coverShow();
    unit->battleUp();
    VU5Sound::playOtherEffect(sound::OnTree);
}

// Both links are cut, from the cell to the tower and from the unit to the cell, so that neither
// keeps pointing at the other. A unit without a cell passes through unharmed.
void VU5BattleLayer::disField(VU5UnitLayer* unit) {
    if (VU5Field* cell = unit->currentField) {
        cell->hasTower = false;
        cell->tower = nullptr;
    }
    unit->currentField = nullptr;
}

GridPath VU5BattleLayer::getFishYellowPaths() const {
    switch (mapId) {
    case 22: return {{9, 0}, {10, 0}, {10, 1}, {10, 2}, {10, 3}, {10, 4}, {10, 5}, {11, 5}, {12, 5}};
    case 26: return {{4, 3}, {5, 3}, {5, 2}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}, {12, 1}};
    case 28:
        return {{3, 1},  {3, 2},  {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2},
                {10, 2}, {10, 1}, {9, 1}, {8, 1}, {7, 1}, {7, 0}, {7, -1}};
    default: return {};
    }
}

GridPath VU5BattleLayer::getFishPrincePath() {
    // Three sides of a rectangle. The first cell is also the goal routeOf gives to circle walkers,
    // so moving it moves their destination.
    return {{2, 1}, {2, 4}, {8, 4}, {8, 1}};
}

FieldList VU5BattleLayer::getFishPrinceMagicField() const {
    // The two ends of the prince's path and the middle of its far side; keep them in step with
    // getFishPrincePath.
    return getFields({{2, 1}, {5, 4}, {8, 1}});
}

void VU5BattleLayer::initMagicCircle() {
    for (const VU5Field* cell : getFishPrinceMagicField()) {
        Sprite* circle = addMapSprite("magicCircle1.png", cell->getCenter());
        circle->setOpacity(0);
        circle->runAction(act::fadeIn(0.6f));
        circle->runAction(act::repeatForever(frames("magicCircle", 1, 4, 0.9f)));
        Sprite* light = addMapSprite("magicCircle_light1.png", cell->getCenter() + Point{0, 20}, 1);
        light->setVisible(false);
        // Lights are stored hidden and in the order of getFishPrinceMagicField, so a light has the
        // same index as its circle.
        magicCircleLights.add(light);
    }
}

PointPath VU5BattleLayer::getFishKingRingPath() {
    // The points run clockwise from the left and do not repeat the first at the end.
    // placeAtEntrance uses the first as the arrival point of horned monsters, so the list cannot
    // be rotated freely.
    return {{171, 360}, {203, 429}, {253, 490}, {311, 535}, {381, 568}, {459, 591}, {540, 599}, {624, 594}, {710, 572},
            {789, 536}, {859, 480}, {908, 415}, {932, 342}, {927, 268}, {901, 200}, {853, 142}, {793, 96},  {716, 59},
            {623, 36},  {532, 31},  {449, 41},  {377, 61},  {304, 99},  {246, 144}, {199, 206}, {172, 283}};
}
