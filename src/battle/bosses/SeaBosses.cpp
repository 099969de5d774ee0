/*
 * Controls two sea bosses, a dragon that dives from shore to shore and a leviathan that sits on a
 * map cell. The dragon rises, fires, and on each move goes under, changes place and fires again,
 * with its node and its image running parallel timelines. The leviathan surrounds itself with
 * bubbles; its tsunami clears them and then leaves crabs on the shore.
 */
#include "battle/waves/WaveWorld.h"

using namespace waves;

namespace {

void faceLake(const VU5BattleLayer& battle, VU5UnitLayer* dragon) {
    dragon->image->setFlippedX(dragon->getUnitCenter().x >= battle.mapNode->getContentSize().width / 2);
}

Action* dragonRises(const VU5BattleLayer& battle) {
    return frames("waterDragon_ready", 1, 35, battle.scaled(3));
}

/// The first dive always crosses the lake.
Point nextSurfacing(const VU5UnitLayer& dragon) {
    const PointPath places = VU5BattleLayer::getWaterDragonLocationPoint();
    Point place = dragon.getPosition();
    // Draws again until the place differs from the present one; the six places are distinct, so
    // another can always be found.
    while (place == dragon.getPosition())
        place = places[VU5Dice::below(static_cast<int>(places.size()))];
    // The dragon starts at places[1], {200, 340}, and places[4] is {1080, 340}, straight across.
    // The drawn place is ignored for this first dive.
    return dragon.waterDragonMoves == 0 ? places[4] : place;
}

bool isShore(VU5BattleLayer& battle, VU5Field* cell) {
    // A crab needs a free buildable cell in the lower rows from which a path to the goal exists;
    // elsewhere it could not march.
    return cell->row <= 4 && cell->canBuild && !cell->hasTower &&
           !battle.getAStarPath(cell, battle.getField(battle.map->aStarGoal), true).empty();
}

} // namespace

// The water dragon

PointPath VU5BattleLayer::getWaterDragonLocationPoint() {
    return {{180, 250}, {200, 340}, {200, 430}, {1100, 250}, {1080, 340}, {1080, 430}};
}

void VU5BattleLayer::createWaterDragonBoss() {
    constexpr int DragonText = 1673;
    const Point place = getWaterDragonLocationPoint()[1];
    // The strong reference is copied into the surface step and holds the dragon through the rise,
    // before it is put on the map.
    const Strong<VU5UnitLayer> dragon = makeMonster(unit::WaterDragon, bossPower(*this, 3600, 6000, 30000));
    if (stageEndless)
        dragon->dropsJobStone = true;
    else
        giveBossBar(*this, dragon, allText(DragonText));
    VU5Sound::playOtherEffect(sound::WaterDragonWalk);

    const auto surface = [this, dragon, place] {
        enthrone(*this, dragon, place);
        faceLake(*this, dragon);
        winHeld = true;
    };
    addMapSprite("waterDragon_ready1.png", place - Point{0, 30}, 0, FootAnchor)
        ->runAction(act::sequence(dragonRises(*this), act::removeSelf(), surface));
    // The rise takes 3 scaled seconds, so the first shot comes half a second after the dragon
    // takes its place.
    afterFor(scaled(3.5f), dragon.get(), [this](VU5UnitLayer* risen) { fireWaterDragon(risen); });
}

void VU5BattleLayer::waterDragonMove(VU5UnitLayer* dragon) {
    const Point target = nextSurfacing(*dragon);
    dragon->stopActionsAndAnimation();
    // Set before the dive and cleared only when the rise is complete, so the dragon cannot be hit
    // in between.
    dragon->untouchable = dragon->concealed = true;
    const auto surface = [dragon] {
        dragon->untouchable = dragon->concealed = false;
        dragon->idleAnimate();
    };
    // The node waits 0.5 for the dive, moves while hidden, stays under for 2 and is shown for the
    // 3 seconds of the rise. The image below uses the same spans, so a change to one must be made
    // in both. The dragon is turned only after the move, because faceLake reads its position.
    dragon->runAction(act::sequence(
        act::delay(scaled(0.5f)), act::hide(), act::place(target), act::delay(scaled(2)), act::show(),
        [this, dragon] { faceLake(*this, dragon); }, act::delay(scaled(3)), surface, act::delay(scaled(0.5f)),
        [this, dragon] { fireWaterDragon(dragon); }));
    dragon->image->runAction(act::sequence(
        frames("waterDragon_die", 1, 6, scaled(0.5f)), act::delay(scaled(2)),
        [] { VU5Sound::playOtherEffect(sound::WaterDragonWalk); }, dragonRises(*this)));
}

// The leviathan

void VU5BattleLayer::createLeviathan() {
    constexpr GridPos Lair{5, 2};
    leviathanPresent = true;
    VU5UnitLayer* leviathan = makeMonster(unit::Leviathan, 1);
    leviathan->isBoss = leviathan->hugeBoss = true;
    enthrone(*this, leviathan, centreOf(Lair) - Point{0, 80});
    // Holding the cell as a tower keeps it from being built on, and lets createRandSeaBubble
    // recognise and skip it. This must come before the bubbles are made.
    if (VU5Field* cell = getField(Lair)) {
        cell->hasTower = true;
        cell->tower = leviathan;
        leviathan->currentField = cell;
    }
    for (GridPos place : GridPath{{4, 3}, {5, 3}, {6, 3}, {5, 4}}) {
        VU5UnitLayer* box = addHitBox(*this, leviathan, footOf(place), 1);
        box->ignoresTaps = box->keptAlive = true;
    }
    createRandSeaBubble(8);
}

void VU5BattleLayer::createRandSeaBubble(int count) {
    const FieldList open = fields.filter([](const VU5Field* cell) {
        return cell->canCreateSeaBubble() && !(cell->tower && cell->tower->isType(unit::Leviathan));
    });
    for (VU5Field* cell : drawSome(open, count))
        cell->createSeaBubble();
}

void VU5BattleLayer::createSeaBubble(VU5Field* cell) {
    // Accepts a missing cell, so crabCreateBubble can pass on its four neighbours without checking
    // for the map's edge.
    if (cell && cell->canCreateSeaBubble())
        cell->createSeaBubble();
}

void VU5BattleLayer::crabCreateBubble(VU5UnitLayer* crab) {
    const VU5Field* cell = crab->getCurrentField();
    if (!cell)
        return;
    for (GridPos step : GridPath{{-1, 0}, {1, 0}, {0, 1}, {0, -1}})
        createSeaBubble(getField(cell->col + step.col, cell->row + step.row));
}

void VU5BattleLayer::fireTsunami(VU5UnitLayer* leviathan) {
    constexpr float SweepTime = 3;
    auto* wave = make<VU5Ball>(ballKind::Tsunami);
    wave->isOwn = leviathan->side;
    wave->setHost(leviathan);
    // The wave strikes by share of hp, here one half, instead of a fixed amount.
    wave->hpPercentStrike = true;
    wave->hpPercent = 0.5f;
    wave->image->setPosition({568, mapNode->getContentSize().height});
    addBall(wave, mapOrder::Effect);
    wave->image->runAction(act::sequence(act::moveBy(SweepTime, {0, -1000}), wave->endStep()));
    // Uses the same unscaled time as the sweep, so bubbles and shore are handled when the wave has
    // passed.
    scheduleOnce(&VU5BattleLayer::afterTsunami, SweepTime);
}

void VU5BattleLayer::afterTsunami() {
    constexpr int Crabs = 3;
    for (VU5Field* cell : fields) {
        if (cell->hasSeaBubble)
            cell->cleanSeaBubble();
    }
    // The list is made once, so two crabs may come ashore on the same cell. With no suitable cell,
    // none come.
    const FieldList shore = fields.filter([this](VU5Field* cell) { return isShore(*this, cell); });
    for (int crab = 0; crab < Crabs && !shore.empty() && !battleOver; ++crab)
        giveFirmHp(createMonsterOnPosition(unit::CrabCyan, 1, shore.random()->getCenter()), 5000);
}
