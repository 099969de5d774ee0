/*
 * Runs the storm and fog side of the battle: small and big storms that clear fog, two secrets tied
 * to them, and the fog demon waves and fog spreading of enemy units. A small storm is tagged on
 * the map node, and stormThread looks it up by that tag to see whether a big storm has met it.
 * Progress is kept in the cell (secretRoadCount), the battle (stormSecretFlag, stormGodShown,
 * fogDemonWaves) and the caller (fogRadius).
 */
#include "battle/waves/WaveWorld.h"

using namespace waves;

namespace {

constexpr Point StormAnchor{0.5f, 0.1f};

/// Three whirlwinds lay the hidden road bare.
void sweepSecretRoad(VU5BattleLayer& battle, VU5Field& cell) {
    constexpr int RoadSecret = 19;
    constexpr int RoadText = 375;
    constexpr int Sweeps = 3;
    // secretNoBuild marks a cell whose road is still hidden. It is cleared on the third sweep, so
    // the reward below is given once per cell.
    if (!cell.secretNoBuild || cell.secretRoadCount >= Sweeps)
        return;
    ++cell.secretRoadCount;
    if (auto* road = battle.mapNode->getChildByTag<Sprite>(mapTag::SecretRoad))
        road->setTexture(formatText("secretRoad%d.png", cell.secretRoadCount));
    if (cell.secretRoadCount < Sweeps)
        return;
    cell.secretNoBuild = false;
    awardSecret(battle, RoadSecret, item::SoulStoneBase + unit::Minister, cell.getCenter(), RoadText);
}

/// The storm god comes where the big storm meets a small one.
void meetSmallStorm(VU5BattleLayer& battle, Sprite& storm) {
    // Null once the small storm has played its two rounds and removed itself, so the meeting has
    // to happen while it is still on the map.
    Node* small = battle.mapNode->getChildByTag(mapTag::SmallStorm);
    if (!small || small->getPosition().distance(storm.getPosition()) > 20)
        return;
    // Cleared here, and stormGodShown is set in stormGod, so another big storm later in the same
    // stormThread loop cannot call the god again.
    battle.stormSecretFlag = false;
    storm.stopAllActions();
    storm.runAction(act::fadeOut(1));
    small->runAction(act::fadeOut(0.2f));
    battle.stormGod(storm.getPosition());
}

} // namespace

void VU5BattleLayer::stormSmall(VU5Field* cell) {
    VU5Sound::playOtherEffect(sound::SmallStorm);
    const Point foot = cell->getUnitPosition();
    Sprite* storm = addMapSprite("storm1.png", foot, calZorder(foot), StormAnchor);
    storm->setTag(mapTag::SmallStorm);
    storm->runAction(act::sequence(act::repeat(frames("storm", 1, 5, 0.5f), 2), act::removeSelf()));
    cell->cleanAllFog();
    sweepSecretRoad(*this, *cell);
}

void VU5BattleLayer::stormThread() {
    for (Sprite* storm : stormSprites) {
        // The cell is looked up 50 to the left of the picture's position, not at the position
        // itself.
        VU5Field* cell = getField(cellAt(storm->getPosition() - Point{50, 0}));
        if (cell && cell->isInFog())
            cell->cleanAllFog();
        if (stormSecretFlag && !stormGodShown)
            meetSmallStorm(*this, *storm);
    }
}

void VU5BattleLayer::stormGod(Point position) {
    constexpr int StormSecret = 20;
    constexpr int GiftText = 374;
    stormGodShown = true;
    Sprite* god = addMapSprite("stormGod_appear1.png", position, calZorder(position), StormAnchor);
    god->setScale(0.8f);
    god->runAction(
        act::sequence(frames("stormGod_appear", 1, 10, 1), act::repeat(frames("stormGod_idle", 1, 5, 0.5f), 1000)));
    // The walk ends 100 beyond the right edge at 200 units a second. On a map 1200 wide, a god at
    // x 300 covers 1000 in 5 seconds after its one second wait, and the gift follows when that
    // move is done.
    const float way = map->mapWidth - position.x + 100;
    god->runAction(act::sequence(act::delay(1), act::moveBy(way / 200, {way, 0}), [this, position] {
        awardSecret(*this, StormSecret, item::WindForce, position, GiftText);
    }));
}

void VU5BattleLayer::fogDemonBegin() {
    constexpr int FogDemonModel = 16;
    auto* wave = make<VU5Wave>();
    wave->mixed = true;
    wave->modelType = FogDemonModel;
    wave->count = 12;
    wave->money = 50;
    // fogDemonWaves is raised after this, so the first wave has the base power. With three waves
    // behind it, a wave has 160 on Elite and 112 on the other difficulties.
    wave->power =
        static_cast<int>(difficulty == difficulties::Elite ? 100 + 20 * fogDemonWaves : 70 + 14 * fogDemonWaves);
    waveManager->addWave(wave);
    ++fogDemonWaves;
}

void VU5BattleLayer::createFogRound(VU5UnitLayer* unit, int radius) {
    const VU5Field* centre = unit->getCurrentField();
    for (VU5Field* cell : fields) {
        if (centre && isWithin(cell, centre, radius))
            unit->fogToField(cell);
    }
}

VU5Field* VU5BattleLayer::getNoFogField() {
    return fields.filter([](const VU5Field* cell) { return !cell->hasColourFog; }).random();
}

void VU5BattleLayer::fogCallerSpread(VU5UnitLayer* caller) {
    const VU5Field* centre = caller->getCurrentField();
    // Once the radius exceeds the larger side of the map the caller has nothing left to reach, so
    // the sound and the scan are skipped.
    if (!centre || caller->fogRadius > std::max(map->rowCount, map->columnCount))
        return;
    VU5Sound::playOtherEffect(sound::Fear);
    for (VU5Field* cell : fields) {
        if (cell != centre && !cell->hasColourFog && isWithin(cell, centre, caller->fogRadius))
            caller->fogToField(cell);
    }
    // The ring widens by one per call. Cells that already have coloured fog are passed over, so a
    // later call refills those cleared in between.
    ++caller->fogRadius;
}
