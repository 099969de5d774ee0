/*
 * Sends barrels and jokers across the map on straight paths. bucketThread keeps two clocks, one
 * that rolls a barrel and one that only marks the next barrel as iron; createBuckets then picks
 * the type and passes it to rollBarrel. Every barrel goes through sendAlong, which also serves the
 * joker that comes out of a barrel.
 */
#include "battle/waves/WaveWorld.h"

using namespace waves;

namespace {

void sendAlong(VU5BattleLayer& battle, VU5UnitLayer* monster, const PointPath& path) {
    // The path must not be empty, as its first point is the start and its last the goal.
    monster->path = path;
    monster->reachPoint = path.back();
    enlistAt(battle, monster, path.front());
    startMarch(monster);
    monster->logicThreadStart();
}

void rollBarrel(VU5BattleLayer& battle, int type, int power, int y, bool toTheRight) {
    VU5UnitLayer* barrel = makeMonster(type, power);
    barrel->isBarrel = true;
    barrel->noLifeCost = !battle.stageEndless;
    // Both ends lie 30 beyond the map, so a barrel rolls in from out of sight.
    const Point left{-30, y};
    const Point right{battle.map->mapWidth + 30, y};
    sendAlong(battle, barrel, toTheRight ? PointPath{left, right} : PointPath{right, left});
}

/// Ticks between two barrels, and between two iron ones.
std::pair<int, int> barrelPeriods(int difficulty) {
    switch (difficulty) {
    case difficulties::Elite: return {7, 150};
    case difficulties::Hell: return {6, 300};
    default: return {8, 100};
    }
}

} // namespace

void VU5BattleLayer::bucketThread() {
    if (battleOver || isHalted())
        return;
    const auto [barrelPeriod, ironPeriod] = barrelPeriods(difficulty);
    // With a period of 8 and a step of 1, every eighth call rolls a barrel.
    if ((barrelTimer += getShift()) >= barrelPeriod) {
        barrelTimer = 0;
        ++barrelsMade;
        createBuckets();
    }
    // Checked after the barrel above is made, so the mark applies to the following one.
    if ((ironBarrelTimer += getShift()) >= ironPeriod) {
        ironBarrelTimer = 0;
        ironBarrelNext = true;
    }
}

void VU5BattleLayer::createBuckets() {
    // Powder goes before iron, and one barrel uses up both marks.
    const int type = powderBarrelNext ? unit::FireBucket : ironBarrelNext ? unit::IronBucket : unit::Bucket;
    powderBarrelNext = ironBarrelNext = false;
    // The running count serves as the power, so it rises by one with each barrel.
    rollBarrel(*this, type, barrelsMade, 40 + VU5Dice::below(480), false);
}

void VU5BattleLayer::createBucket(int power, float y) {
    constexpr int DeckStage = 14; // its sailors throw from the same side as on the ship
    const bool fromTheLeft = pirateStage || (chapter == chapters::Pirates && stage == DeckStage);
    rollBarrel(*this, unit::Bucket, power, static_cast<int>(y), fromTheLeft);
    VU5Sound::playOtherEffect(sound::Bucket);
}

void VU5BattleLayer::createJokerFromBucket(Point point) {
    // He runs level from the barrel to the left edge and beyond.
    sendAlong(*this, makeMonster(unit::Joker, 5), {truncated(point), truncated({-30, point.y})});
}

void VU5BattleLayer::createJoker() {
    createMonsterSecPath(unit::Joker, 3, map->path);
}
