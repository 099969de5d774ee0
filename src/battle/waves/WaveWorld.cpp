/*
 * Carries out the steps that waves and bosses share: clearing cells, bringing units into play,
 * making areas of damage, and setting up bosses with their parts, power and bar. Most helpers
 * change the battle directly and return what they made, so that the caller can go on adjusting it.
 * A unit is first made, then given its position and enlisted, and only then set walking with
 * startMarch or joinPath, or left standing by enthrone.
 */
#include "battle/waves/WaveWorld.h"

#include "framework/widgets/VU5DefineProgress.h"
#include "model/item/VU5ItemInfo.h"
#include "model/player/VU5ChapterInfo.h"
#include "tables/waves/VU5MonsterData.h"

namespace waves {

// A ghost can be cleared from a cell that does not count as having a tower, so it is handled
// before the early return.
void evictTower(VU5BattleLayer& battle, VU5Field* cell) {
    if (cell->hasGhost && cell->tower)
        battle.clearGhost(cell->tower);
    if (!cell->hasTower)
        return;
    // The range and buttons shown for the selected cell belong to the tower about to go, so they
    // are hidden first.
    if (cell == battle.selectedField) {
        battle.hideRange();
        battle.hideButtons();
    }
    battle.unBuildTower(cell);
}

Point pointOnCircle(Point centre, float radius, int index, int count) {
    // The first point lies at angle 0. Of four points, index 1 stands at 90 degrees. The count
    // must not be zero.
    const float angle = toRadians(360.0f / count * index);
    return centre + Point{std::cos(angle), std::sin(angle)} * radius;
}

void enlistAt(VU5BattleLayer& battle, VU5UnitLayer* unit, Point position) {
    unit->setPosition(position);
    battle.enlist(unit, VU5BattleLayer::calZorder(position));
}

void startMarch(VU5UnitLayer* unit) {
    unit->march();
    unit->marchSet();
}

void joinPath(VU5UnitLayer* unit) {
    unit->setNearPoint();
    // The bounds check covers an empty path too, whose upper limit is -1. The unit then marches on
    // without a fixed end point.
    if (isBetween(unit->pathIndex, 0, static_cast<int>(unit->path.size()) - 1)) {
        unit->fixedEndPoint = unit->path[unit->pathIndex];
        unit->hasFixedEndPoint = true;
    }
    unit->marching = true;
    unit->continueMarch();
}

// Unlike giveFirmDamage, this also resets the unit, after the flag and the amount are in place.
void giveFirmHp(VU5UnitLayer* unit, int hp) {
    unit->useFirmHp = true;
    unit->setFirmHpBasic(hp);
    unit->reset();
}

void giveFirmDamage(VU5UnitLayer* unit, int damage) {
    unit->useFirmDemage = true;
    unit->setFirmDemageBasic(damage);
}

// True means that the building has begun, not that the gate stands. onBuilt runs a moment later,
// and only if a gate was really built.
bool raiseGate(VU5BattleLayer& battle, VU5Field* cell, int type, std::function<void(VU5UnitLayer*)> onBuilt) {
    if (cell->tower && cell->tower->isType(type))
        return false;
    evictTower(battle, cell);
    battle.buildAnimate(cell->getUnitPosition(), mapOrder::Effect);
    // The battle is held by reference and onBuilt by copy, so whatever the callback refers to must
    // still exist after the delay.
    battle.afterFor(0.1f, cell, [&battle, type, onBuilt](VU5Field* site) {
        evictTower(battle, site); // the player may have been quick
        battle.buildSmokeAnimation(site->getCenter());
        VU5UnitLayer* gate = battle.buildTower(type, site, &battle.enemySide->units);
        if (gate && onBuilt)
            onBuilt(gate);
    });
    return true;
}

// The area is in play as soon as this returns, so further settings should follow at once. Damage
// loses its fraction: 12.9 becomes 12.
VU5Aoe* addArea(VU5BattleLayer& battle, Point centre, int radius, float damage, bool side) {
    auto* blast = make<VU5Aoe>();
    blast->centre = centre;
    blast->radius = radius;
    blast->carriedBall->isOwn = side;
    blast->carriedBall->damage = static_cast<int>(damage);
    battle.aoes.add(blast);
    return blast;
}

VU5Aoe* addFireBlast(VU5BattleLayer& battle, Point centre, int radius, float damage, bool side) {
    VU5Aoe* blast = addArea(battle, centre, radius, damage, side);
    setAlight(blast->carriedBall);
    return blast;
}

void setAlight(VU5Ball* ball) {
    ball->damageKind = damageKinds::Fire;
    ball->hitEffectKind = hitEffects::Fire;
}

// Neither march call is made, so the monster stays put. Its logic has to be started here by hand,
// as the last step.
void enthrone(VU5BattleLayer& battle, VU5UnitLayer* monster, Point position, int zOrder) {
    monster->setPosition(position);
    battle.enlist(monster, zOrder);
    monster->reset();
    monster->image->setFlippedX(false);
    monster->idleAnimate();
    monster->logicThreadStart();
}

// Untouchable and with a fixed damage of 0, unlike the boxes of addHitBox, which are there to draw
// fire.
VU5UnitLayer* makeUnseenBoss(VU5BattleLayer& battle, int power, Point position, int zOrder) {
    VU5UnitLayer* boss = makeMonster(unit::Blank, power);
    boss->untouchable = true;
    giveFirmDamage(boss, 0);
    boss->setPosition(position);
    battle.enlist(boss, zOrder);
    return boss;
}

// The ball is not added to the battle here; that is left to the caller. With no lifetime and
// bounds ignored, neither time nor the map's edge ends it.
VU5Ball* makeBodyBall(bool side, int damage) {
    auto* ball = make<VU5Ball>();
    ball->isOwn = side;
    ball->damage = damage;
    ball->keepsHitRecords = ball->ignoreBounds = true;
    ball->hitRecordPeriod = 1000;
    ball->hasLifetime = false;
    ball->hitSoundKind = 1;
    return ball;
}

// The box is entered twice, among its owner's parts and in the battle, and points back to the
// owner through linkedUnit.
VU5UnitLayer* addHitBox(VU5BattleLayer& battle, VU5UnitLayer* owner, Point position, int power) {
    VU5UnitLayer* box = makeMonster(unit::Blank, power, 0);
    box->linked = true;
    box->linkedUnit = owner;
    box->noBars = true;
    box->concealed = false;
    box->drawsFire = true;
    box->setPosition(position);
    owner->parts.add(box);
    battle.enlist(box);
    return box;
}

// The battle has a single bar, so a later call puts its own title on it. The progress is updated
// last, when the unit already has the bar.
void giveBossBar(VU5BattleLayer& battle, VU5UnitLayer* boss, const std::string& title) {
    boss->isBoss = true;
    boss->bossBar = battle.bossBar;
    battle.bossBar->nameLabel->setString(title);
    battle.bossBar->setVisible(true);
    boss->updateProgress();
}

// Ties no unit to the bar, in contrast to giveBossBar.
void showDamageOnBossBar(VU5BattleLayer& battle) {
    constexpr int DamageText = 331;
    battle.bossBar->setBarPercentage(0, 1'000'000, false);
    battle.bossBar->nameLabel->setString(allText(DamageText));
    battle.bossBar->valueLabel->setVisible(true);
    battle.bossBar->setVisible(true);
}

// Whole rounds only: wave 25 of a stage with ten waves gives 2. A stage without waves gives 0, but
// the stage group itself must exist.
int challengeCycle(const VU5BattleLayer& battle) {
    const int waveCount = battle.stageGroup->waveCount();
    return waveCount > 0 ? battle.getWave() / waveCount : 0;
}

// A challenge ignores the three given powers and takes its own from the cycle, chapter and stage.
int bossPower(const VU5BattleLayer& battle, int normal, int elite, int hell) {
    if (battle.stageEndless)
        return VU5MonsterData::getChallengeBossLevel(challengeCycle(battle), battle.chapter, battle.stage);
    switch (battle.difficulty) {
    case difficulties::Elite: return elite;
    case difficulties::Hell: return hell;
    default: return normal;
    }
}

void offerTipUntilPassed(VU5BattleLayer& battle, int chapter, int stage, int tip) {
    // Only a pass on normal difficulty counts, whichever difficulty is being played.
    if (!chapterInfo().isPass(difficulties::Normal, chapter, stage))
        battle.controlPanel->tipShow(tip);
}

// The items are handed over one at a time, but the find is announced once.
void revealSecret(VU5BattleLayer& battle, const Find& find) {
    for (int given = 0; given < find.count; ++given)
        battle.addItem(find.item, true, find.place);
    announceSecret(battle, find.secret, VU5ItemInfo::getItemName(find.item) + find.countLabel, find.textRow);
}

} // namespace waves
