/*
 * Creates the worm boss and the slimes that cross the map. A worm is a chain of units that share
 * the first segment as head, each with a ball that deals its contact damage. Outside endless
 * stages the head gets a boss bar and wormBegin starts the lasting wave. Slimes come either from
 * slimeThread at intervals, between slimeBegin and slimeEnd, or from a single unit through
 * createSlimeFrom, and both ways go through sendSlime.
 */
#include "battle/waves/WaveWorld.h"
#include "tables/waves/VU5MonsterData.h"

using namespace waves;

namespace {

int wormDamage(const VU5BattleLayer& battle) {
    if (battle.stageEndless)
        return static_cast<int>(VU5MonsterData::getChallengeBossGrowRate(challengeCycle(battle)) * 70);
    return battle.difficulty == difficulties::Hell ? 1500 : battle.difficulty == difficulties::Elite ? 100 : 40;
}

VU5UnitLayer* addSegment(VU5BattleLayer& battle, int index, int segments, int power) {
    VU5UnitLayer* segment = makeMonster(unit::Worm, power);
    segment->segmentIndex = index;
    segment->isBoss = segment->noDeathEffect = true;
    segment->notCounted = battle.stageEndless;
    // Segments queue up left of the map, 40 apart: index 0 starts at x -120 and index 3 at -240.
    segment->wormTarget = {-120 - 40 * index, 340};
    segment->setPosition(segment->wormTarget);
    // The first two segments have full size and the rest taper. In a worm of 10, the last one has
    // 1 - 8 * 0.2 / 10 = 0.84.
    segment->setScale(1 - std::max(index - 1, 0) * 0.2f / segments);
    battle.enlist(segment);

    VU5Ball* ball = makeBodyBall(EnemySide, wormDamage(battle));
    ball->masterValue = static_cast<float>(ball->damage); // the base that each growth of the chain raises
    ball->squareHitBox = true;
    ball->image->setPosition(segment->getPosition());
    battle.addBall(ball);
    segment->wormBall = ball;
    segment->schedule(&VU5UnitLayer::wormBallThread, 0.01f);
    return segment;
}

/// A slime that crawls off to the right.
VU5UnitLayer* sendSlime(VU5BattleLayer& battle, int power, bool side, Point start, int beyondEdge) {
    VU5UnitLayer* slime = VU5UnitLayer::create(unit::Slime, 1, power, side, true);
    slime->immuneCrash = slime->immuneTaunt = true;
    // The goal lies past the right edge at the starting height, so the path is one level line.
    slime->reachPoint = {battle.map->mapWidth + beyondEdge, start.y};
    slime->path = {start, slime->reachPoint};
    enlistAt(battle, slime, start);
    slime->updateProgress();
    startMarch(slime);
    slime->logicThreadStart();
    return slime;
}

} // namespace

void VU5BattleLayer::createWorm(int segments, int power) {
    wormFlag = true;
    VU5UnitLayer* head = nullptr;
    for (int index = 0; index < segments; ++index) {
        VU5UnitLayer* segment = addSegment(*this, index, segments, power);
        // The first segment becomes the head. It is also linked to itself and listed in its own
        // wormSegments, so code that walks the list meets the head too.
        head = head ? head : segment;
        segment->linkedUnit = head;
        head->wormSegments.add(segment);
    }
    head->isWormHead = true;
    head->wormLength = segments;
    head->wormBegin();

    // In an endless stage the worm is one wave among others: the next wave is called at once, and
    // the return skips the boss bar and wormBegin.
    if (stageEndless) {
        head->isBoss = false;
        head->dropsJobStone = true;
        waveManager->callNextWave = true;
        return;
    }
    head->foreverWaveBoss = true;
    giveBossBar(*this, head, head->model.name);
    wormBegin();
}

void VU5BattleLayer::wormBegin() {
    // Fog demon power grows with this counter, so it falls back to the base value here.
    fogDemonWaves = 0;
    waveManager->addForeverWave(100, 2, 8, 10, 20);
}

void VU5BattleLayer::slimeBegin(int power) {
    slimeValue = power;
    schedule(&VU5BattleLayer::slimeThread, 0.2f);
}

void VU5BattleLayer::slimeThread() {
    if (battleOver || isHalted())
        return;
    // Ticks come every 0.2 seconds and add the game speed. At speed 1 six ticks fill the counter
    // to 6 and the seventh sends a slime; at speed 2 it is the fourth.
    if (slimeCount <= 5) {
        slimeCount += speed;
        return;
    }
    slimeCount = 0;
    createSlimeHorizontal(slimeValue);
}

void VU5BattleLayer::slimeEnd() {
    unschedule(&VU5BattleLayer::slimeThread);
}

void VU5BattleLayer::createSlimeHorizontal(int power) {
    VU5UnitLayer* slime = sendSlime(*this, power, EnemySide, {-10, 70 + VU5Dice::below(map->mapHeight - 140)}, 10);
    slime->notCounted = slime->noDeathEffect = true;
    slime->schedule(&VU5UnitLayer::forSlimeKingThread, 0.3f);
}

void VU5BattleLayer::createSlimeFrom(VU5UnitLayer* unit) {
    // The slime fights for the side opposite to the unit it comes from.
    sendSlime(*this, unit->slimePower, !unit->side, truncated(unit->getPosition()), 50)->immuneFreeze = true;
}
