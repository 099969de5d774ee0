/*
 * Sends the ship's crew to help against the octopus and handles their rum and vodka. pirateThread
 * keeps one timer for each role and calls the matching go method, which chooses a path and leaves
 * the rest to sendCrewman. Rows cut by the hole are served by two men, one from each side, who
 * turn back at its edge. fixRows records which rows a carpenter has been sent to.
 */
#include "battle/waves/WaveWorld.h"

using namespace waves;

namespace {

/// Where the deck ends at the octopus's hole.
constexpr int HoleLeft = 350;
// Paths from the right turn at this x, and those from the left at HoleLeft.
constexpr int HoleRight = 850;

/// The crew is stronger where the octopus is.
int byStrength(const VU5BattleLayer& battle, int strong, int usual) {
    return battle.difficulty == difficulties::Elite || battle.stageEndless ? strong : usual;
}

VU5UnitLayer* sendCrewman(VU5BattleLayer& battle, int type, int power, const PointPath& path) {
    VU5UnitLayer* crewman = VU5UnitLayer::create(type, 1, power, OwnSide, type != unit::SailorBoss);
    crewman->noLifeCost = true;
    crewman->path = path;
    // Must match the end of the path, as the crewman is watched by a timer until he gets there.
    crewman->reachPoint = path.back();
    enlistAt(battle, crewman, path.front());
    startMarch(crewman);
    crewman->schedule(&VU5UnitLayer::zOrderThread, 0.1f);
    crewman->schedule(&VU5UnitLayer::reachThread, 0.1f);
    return crewman;
}

void sendFighter(VU5BattleLayer& battle, int type, int power, int damage, const PointPath& path) {
    VU5UnitLayer* fighter = sendCrewman(battle, type, power, path);
    // Fighters stay at their post, unlike barmen and carpenters, whose paths lead off the map
    // again.
    fighter->stationary = true;
    giveFirmDamage(fighter, damage);
}

PointPath toHoleFromLeft(int y) {
    // Enters from the left, stops at the hole and goes back out past the edge it came from.
    return {{-30, y}, {HoleLeft, y}, {-150, y}};
}

PointPath toHoleFromRight(int startX, int edge, int y) {
    return {{startX, y}, {HoleRight, y}, {edge + 120, y}};
}

int brokenPlanksInRow(const VU5BattleLayer& battle, int row) {
    return battle.fields.countIf([row](const VU5Field* cell) { return cell->row == row && cell->isShipBreak; });
}

} // namespace

void VU5BattleLayer::pirateThread() {
    if (battleOver || isHalted())
        return;
    const auto isDue = [this](float& timer, int ticks) {
        // Adds the time first and then compares, and a due timer restarts from zero, dropping any
        // surplus: 203 against 200 leaves 0, not 3.
        const bool due = (timer += getShift()) >= ticks;
        if (due)
            timer = 0;
        return due;
    };
    if (isDue(pirateValue, 200))
        goFixer();
    if (isDue(rumTimer, 300))
        goRum();
    if (isDue(pirateValue3, 100))
        goSailor();
    // Once the mate is sent, the first test fails and his timer no longer runs, so he comes once.
    if (!mateSent && isDue(mateTimer, 50)) {
        mateSent = true;
        goMate();
    }
}

void VU5BattleLayer::goMate() {
    sendFighter(*this, unit::SailorBoss, byStrength(*this, 240, 160), byStrength(*this, 700, 500),
                {{-30, 350}, {346, 350}});
}

void VU5BattleLayer::goSailor() {
    const bool fromRight = VU5Dice::dice100(50);
    // The post is 830 to 839 on the right or 330 to 339 on the left, close to the edges of the
    // hole.
    const int post = (fromRight ? 830 : 330) + VU5Dice::below(10);
    const int y = 300 + VU5Dice::below(300);
    sendFighter(*this, unit::Sailor, byStrength(*this, 120, 80), byStrength(*this, 300, 200),
                {{fromRight ? map->mapWidth + 30 : -30, y}, {post, y}});
}

void VU5BattleLayer::goRum() {
    const int power = byStrength(*this, 80, 56);
    const int edge = map->mapWidth;
    const int lane = VU5Dice::below(6);
    // The lanes lie at 100, 200, 290, 400, 500 and 600; lane 2 is 10 lower than the even spacing
    // would give.
    const int y = 100 * lane + (lane == 2 ? 90 : 100);
    // Lanes 3 and 4, at y 400 and 500, run into the hole and need a barman from each side; on the
    // others one man crosses the whole deck.
    if (!isOneOf(lane, 3, 4))
        return createRum({{-30, y}, {edge, y}}, power);
    createRum(toHoleFromLeft(y), power);
    createRum(toHoleFromRight(edge - 30, edge, y), power);
}

void VU5BattleLayer::createRum(const PointPath& path, int power) {
    sendCrewman(*this, unit::BarmanRed, power, path);
}

bool VU5BattleLayer::isFixRow(int row) const {
    // The range check comes first, so a row of -1 simply gives false.
    return row >= 0 && row < std::ssize(fixRows) && fixRows[row];
}

void VU5BattleLayer::goFixer() {
    int worstRow = -1;
    for (int row = 0, most = 0; row < std::ssize(fixRows); ++row) {
        // A row already taken counts as having no damage. Since only a higher count wins, equal
        // rows go to the lowest: with 2, 4 and 4 broken planks, row 1 is chosen.
        if (const int broken = isFixRow(row) ? 0 : brokenPlanksInRow(*this, row); broken > most) {
            most = broken;
            worstRow = row;
        }
    }
    // Nothing is broken, or each damaged row is taken; the carpenter's timer has restarted all the
    // same.
    if (worstRow < 0)
        return;
    // Keeps the next call from choosing this row while the mark stands.
    fixRows[worstRow] = true;

    const int power = byStrength(*this, 64, 40);
    const int edge = map->mapWidth;
    const int y = worstRow * CellSize + 25;
    if (!isBetween(worstRow, 3, 5))
        return createFixer({{-30, y}, {edge, y}}, power, worstRow);
    createFixer(toHoleFromLeft(y), power, worstRow);
    // Only the first carpenter carries the row number; the second gets -1, which isFixRow treats
    // as no row.
    createFixer(toHoleFromRight(edge + 30, edge, y), power, -1);
}

void VU5BattleLayer::createFixer(const PointPath& path, int power, int row) {
    VU5UnitLayer* carpenter = sendCrewman(*this, unit::SailorRepair, power, path);
    carpenter->fixRow = row;
    carpenter->schedule(&VU5UnitLayer::fixThread, 0.05f);
}

void VU5BattleLayer::rum(VU5UnitLayer* thrower) {
    const Point start = thrower->getUnitCenter();
    const Point landing = thrower->getPosition() - Point{0, 18};
    // Positions and side are copied, so the burst does not need the thrower, who may be gone
    // before the bottle lands.
    const auto burst = [this, start, landing, side = thrower->side] {
        redSmoke(landing, calZorder(landing));
        VU5Sound::playOtherEffect(sound::Potion);
        rumBlast(start, side, 100);
    };
    Sprite* bottle = addMapSprite("rum.png", start, mapOrder::Effect);
    bottle->runAction(act::repeatForever(act::rotateBy(0.7f, 360)));
    // The flight runs beside the endless spin and ends both by removing the bottle.
    bottle->runAction(
        act::sequence(act::bezierTo(scaled(0.4f), start, {(start.x + landing.x) / 2, start.y + 200}, landing), burst,
                      act::removeSelf()));
}

void VU5BattleLayer::rumBlast(Point point, bool side, float radius) {
    // Reaches units on the given side only; one exactly at the radius is still included.
    for (VU5UnitLayer* drinker : getFriendArray(side)) {
        if (drinker->getUnitCenter().distance(point) <= radius)
            drinker->blast(80, 0.5f);
    }
}

void VU5BattleLayer::vodkaOneField(VU5Field* cell, float time) {
    if (!cell)
        return;
    // The smoke and sound come even when the cell has no tower; only the drunkenness needs one.
    const Point splash = cell->getCenter() - Point{0, 40};
    brownSmoke(splash, calZorder(splash));
    VU5Sound::playOtherEffect(sound::Potion);
    if (cell->tower)
        cell->tower->drunkByTime(time);
}

void VU5BattleLayer::createSailor(Point point, bool side, int power) {
    const Point top{point.x, map->mapHeight + 80};
    // From 80 above the map down to the point at 300 units per second: with a map 640 high and a
    // point at y 120, that is 600 units in 2 seconds.
    const float drop = top.distance(point);
    const float seconds = drop / 300;

    VU5UnitLayer* sailor = makeMonster(unit::Sailor, power);
    sailor->setPosition(top);
    sailor->image->setTexture("sailor_skin.png");
    sailor->image->setFlippedX(false);
    // He walks off to the left when side is true and to the right otherwise, at the height where
    // he landed.
    sailor->path = {truncated(point), truncated({side ? -30 : map->mapWidth + 30, point.y})};
    mapNode->addChild(sailor, calZorder(point));
    // He gets his id and joins the enemy units only on landing; until then he is just a figure on
    // the map, without march or logic.
    sailor->runAction(act::sequence(act::moveBy(seconds, {0, -drop}), [this, sailor] {
        sailor->unitId = bossCount++;
        enemySide->units.add(sailor);
        startMarch(sailor);
        sailor->logicThreadStart();
    }));

    Sprite* rope = addMapSprite("rope.png", {point.x - 13, map->mapHeight}, calZorder(point) - 1, FootAnchor);
    rope->setScaleX(0.8f);
    // Comes down as fast as the sailor, then goes up 50 further than it fell before it is removed.
    rope->runAction(
        act::sequence(act::moveBy(seconds, {0, -drop}), act::moveBy(seconds, {0, drop + 50}), act::removeSelf()));
}
