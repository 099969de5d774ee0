/*
 * Runs the spells of the tree monsters and druids: saplings, binding vines, poison, and stage
 * trees that wake and throw thorns. The bigger spells start the caster's animation at once and
 * hand the effect to later(), with delays passed through scaled() so that they keep pace with the
 * game speed. treeBossMagic, treeVinesMagic and treeDruidReborn plant through createTreeGreen,
 * which takes the sapling's strength from the caster. druidActivateTrees marks cells with
 * canTreeMan, and fireTreeThorn later picks its throwing trees by that mark, so trees must be
 * woken before they can throw.
 */
#include "battle/casters/Casting.h"
#include "battle/stage/VU5Tree.h"

using namespace casting;

namespace {

/// How long a tree takes to wake, and a tree man to swing.
constexpr float SwingSeconds = 0.3f;

// Two mirrored groups of five: the first number of each pair in the second group is 12 minus its
// partner's, so 1 faces 11, 2 faces 10 and 3 faces 9. treeAncientMagic skips a place for which
// getField returns nothing.
constexpr GridPos VineCells[] = {{1, 3}, {1, 4}, {1, 5}, {2, 5}, {3, 5}, {11, 3}, {11, 4}, {11, 5}, {10, 5}, {9, 5}};

void castStanding(VU5UnitLayer& tree) {
    tree.stopActionsAndAnimation();
    tree.attackAnimate(tree.gameSpeed());
    // holdFor takes the unscaled attack time multiplied by 100, so 0.6 is passed as 60.
    tree.holdFor(tree.getAttackTime() * 100);
}

// currentField is required because createTreeBlueBind places the vine sprite by it. Refusing a
// tower that is already bound keeps a second tree from replacing its bindImage and listing it
// twice.
bool canBeBound(const VU5UnitLayer& tower) {
    return tower.currentField && !tower.onTree && !tower.bound && !tower.diving && !tower.untouchable;
}

// The result is cut to a whole number. With a power of 400 a boss's sapling gets 20, an elder's 80
// and a vine's or druid's the full 400; other casters give a flat 20.
int saplingPower(const VU5UnitLayer& caster) {
    switch (caster.getType()) {
    case unit::TreeBoss: return caster.getPower() / 20;
    case unit::TreeElder: return caster.getPower() / 5;
    case unit::TreeVines:
    case unit::TreeDruid: return caster.getPower();
    default: return 20;
    }
}

// Clamping the centre to the box gives the box's nearest point, and a centre inside the box gives
// distance 0. For a box from 0 to 80 on both axes and a centre at (100, 40), the nearest point is
// (80, 40), so a radius of 20 just touches.
bool touches(const Rect& box, Point centre, float radius) {
    const Point nearest{std::clamp(centre.x, box.minX(), box.maxX()), std::clamp(centre.y, box.minY(), box.maxY())};
    return nearest.distance(centre) <= radius;
}

void wakeTree(VU5BattleLayer& battle, VU5UnitLayer& druid, VU5Field* cell) {
    constexpr int LastWaveWithEffect = 50;
    const bool endless = battle.mode == battleMode::Endless || battle.stageEndless;
    // In endless play the effect is dropped after wave 50; the tree still wakes.
    if (!endless || battle.getWave() <= LastWaveWithEffect) {
        const Point foot = cell->getCenter() + Point{15, -60};
        battle.activateEffect(foot, VU5BattleLayer::calZorder(foot));
    }
    // Set at once, not after the delay, so that another druidActivateTrees call in the meantime
    // passes over this cell.
    cell->canTreeMan = true;
    druid.activatedTrees.add(cell);
    later(&battle, battle.scaled(SwingSeconds), cell, [](VU5Field* woken) {
        // The cell may have changed during the delay, so both the mark and the tree are checked
        // again before the tree is read.
        if (woken->canTreeMan && woken->tree)
            woken->turnTreeMan(VU5BattleLayer::getTreeManType(woken->tree->type));
    });

    VU5BattleData& side = *battle.getBattleData(druid.side);
    // Each side gets a single tree unit, made when its first tree wakes and parked far off the
    // map. Later trees find it here and stop.
    if (side.treeUnit)
        return;
    side.treeUnit = VU5UnitLayer::create(unit::DruidTreeMan, 1, 0, druid.side, false);
    side.treeUnit->setPosition({-1000, -1000});
    side.units.add(side.treeUnit);
}

/// Where the thorn of that place in the row comes up: at the target first, then back along its way.
std::optional<Point> thornPoint(const VU5BattleLayer& battle, const VU5UnitLayer& target, int index) {
    // In PvP the index plays no part: each thorn rises at the same point just below the target.
    if (battle.isPvp())
        return target.getPosition() - Point{0, 6};
    // On these stages the row is laid out by cell width instead of along the target's path.
    if (battle.pirateStage || battle.bucketStage || battle.tideFlag)
        return target.getPosition() + Point{CellSize * index, 10};
    // Starts one point ahead of the target, held to the last point of the path, and steps back by
    // index. With pathIndex 4 on a path of 10 points, index 0 gives point 5, index 1 gives point
    // 4, and index 6 gives -1, which means no thorn. An empty path also ends up below zero.
    const int wayPoint = std::min<int>(target.pathIndex + 1, std::ssize(target.path) - 1) - index;
    if (wayPoint < 0)
        return {};
    return target.path[wayPoint] + Point{0, 10};
}

// thornDamage is read when the thorn rises, not when the throw begins, because fireTreeThorn calls
// this after its delay.
void raiseThorn(VU5BattleLayer& battle, const VU5UnitLayer& thrower, Point point) {
    VU5Sound::playOtherEffect(sound::Prick);
    VU5Ball* thorn = makeBall(ballKind::TreeThorn, thrower.side, thrower.thornDamage);
    thorn->isMeleeHit = thorn->ignoreBounds = true;
    thorn->hitEffectKind = hitEffects::Beat;
    launch(battle, thorn, point, VU5BattleLayer::calZorder(point));
}

} // namespace

void VU5BattleLayer::shadowSeed(VU5UnitLayer* elder) {
    elder->stopAllActions();
    elder->attackAnimate(getShift());
    elder->treeElderAnimate();
    // The march is stopped above and taken up again after one scaled attack time.
    elder->scheduleOnce(&VU5UnitLayer::continueMarchAfterTime, scaled(elder->getAttackTime()));
}

void VU5BattleLayer::treeBlueMagic(VU5UnitLayer* tree) {
    // Set before the search, so the cast counts as made even when no tower is in reach.
    tree->blueMagicCast = true;
    for (VU5UnitLayer* tower : ownSide->units) {
        if (centreDistance(tree, tower) <= tree->getAttackRange() && canBeBound(*tower))
            createTreeBlueBind(tree, tower);
    }
    // With nothing caught, the tree keeps its present animation and is not entered in blueTrees.
    if (tree->boundUnits.empty())
        return;
    tree->isBinding = true;
    tree->stopActionsAndAnimation();
    tree->image->runAction(frames("treeBlue_attack", 1, 4, scaled(0.3f)));
    after(scaled(0.15f), [] { VU5Sound::playOtherEffect(sound::TreeBinds); });
    getBattleData(tree->side)->blueTrees.addOnce(tree);
}

void VU5BattleLayer::createTreeBlueBind(VU5UnitLayer* tree, VU5UnitLayer* victim) {
    if (!victim->currentField)
        return;
    victim->bound = true;
    victim->bindImage = addMapSprite("bind1.png", victim->currentField->getUnitPosition() + Point{6, 0},
                                     victim->getLocalZOrder() + 1, {0.5f, 0});
    victim->bindImage->runAction(frames("bind", 1, 4, scaled(0.3f)));
    // This list is how unTreeBlueBind finds the towers to free, so a bound tower must be in it.
    tree->boundUnits.add(victim);
}

// The towers are released before the list is cleared; the other way round they would stay bound
// with nothing here pointing to them.
void VU5BattleLayer::unTreeBlueBind(VU5UnitLayer* tree) {
    for (VU5UnitLayer* victim : tree->boundUnits)
        victim->unBind();
    tree->isBinding = false;
    tree->boundUnits.clear();
}

void VU5BattleLayer::createTreeGreen(Point point, VU5UnitLayer* caster) {
    const float growing = scaled(0.55f);
    const bool coloured = caster->isType(unit::TreeBoss) && difficulty == difficulties::Hell;
    // Adds a random step to TreeRed, so the coloured tree types must have consecutive numbers
    // starting there.
    const int type = coloured ? unit::TreeRed + VU5Dice::below(4) : unit::TreeGreen;
    VU5UnitLayer* sapling = placeMonster(*this, type, saplingPower(*caster), point);
    if (caster->isType(unit::TreeElder))
        sapling->image->setScale(0.7f);
    sapling->grownByDruid = caster->isType(unit::TreeDruid);
    // The sapling gets its path and heading first, then stands still while the growing frames
    // play. The later() call starts its march after the same span, so the two must share one
    // duration.
    processMonsterPath(pathOfNewcomers(*this), sapling, false);
    headForPath(sapling);
    sapling->stopAnimate();
    sapling->image->runAction(frames("shadowSeedEffect", 1, 4, growing));
    later(this, growing, sapling, [](VU5UnitLayer* grown) { grown->continueMarch(); });
}

void VU5BattleLayer::treeBossMagic(VU5UnitLayer* boss) {
    constexpr int Saplings = 8;
    castStanding(*boss);
    // The row is laid across the stretch of path ahead, so a boss without a next path point swings
    // but plants nothing.
    if (boss->pathIndex < 0 || boss->pathIndex + 1 >= std::ssize(boss->path))
        return;
    const Point stretch = boss->path[boss->pathIndex + 1] - boss->path[boss->pathIndex];
    // A stretch counts as vertical when it covers more than 80 in y and at most 80 in x; otherwise
    // the saplings are spread along y.
    const bool upOrDown = std::abs(stretch.x) <= 80 && std::abs(stretch.y) > 80;
    const Point across = upOrDown ? Point{1, 0} : Point{0, 1};
    for (int index = 0; index < Saplings; ++index) {
        // Sides alternate while the distance grows: +80, -95, +110, -125, and so on to -185 for
        // the last. The points are fixed now, so they don't follow the boss if it moves.
        const Point point = boss->getPosition() + across * ((index % 2 == 0 ? 1 : -1) * (80 + 15 * index));
        later(this, scaled(boss->getAttackTime() + index * 0.1f), boss,
              [this, point](VU5UnitLayer* caster) { createTreeGreen(point, caster); });
    }
}

void VU5BattleLayer::treeAncientMagic(VU5UnitLayer* boss) {
    const float rising = scaled(0.3f);
    // Already scaled, so it is added to rising as it stands. At normal speed with an attack time
    // of 1, the swing starts at 0.3 seconds, the vines come up at 0.8 and treeAncientShowBarchs
    // runs at 1.3.
    const float halfSwing = scaled(boss->getAttackTime()) * 0.5f;
    if (!branchHold)
        boss->showTreeBranch(rising);
    later(this, rising, boss, [this](VU5UnitLayer* tree) { tree->attackAnimate(getShift()); });
    later(this, rising + halfSwing, boss, [this](VU5UnitLayer* tree) {
        VU5Sound::playOtherEffect(sound::TreeVines);
        for (GridPos place : VineCells) {
            if (VU5Field* cell = getField(place))
                createTreeVines(cell, tree);
        }
    });
    later(this, rising + 2 * halfSwing, boss, [](VU5UnitLayer* tree) { tree->treeAncientShowBarchs(); });
}

void VU5BattleLayer::treeVinesMagic(VU5UnitLayer* vine) {
    // The offset is settled by the vine's facing now, while its position is read when the planting
    // step runs.
    const auto plant = [this, offset = ahead(vine->isFlipped(), {-85, 12})](VU5UnitLayer* caster) {
        createTreeGreen(caster->getPosition() + offset, caster);
    };
    vine->stopAnimate();
    // The attack frames play forward, the sapling is planted, and after a pause the same frames
    // run from 5 back to 1 before the vine idles.
    vine->image->runAction(act::sequence(frames("treeVines_attack", 1, 5, scaled(vine->getAttackTime())),
                                         stepFor(vine, plant), act::delay(scaled(0.4f)),
                                         VU5Animate::opAnimateWithSprite("treeVines_attack", 5, 1, scaled(0.6f), false),
                                         stepFor(vine, [](VU5UnitLayer* caster) { caster->idleAnimate(); })));
}

void VU5BattleLayer::vinesPoison(VU5UnitLayer* vine) {
    const VU5Field* root = vine->getCurrentField();
    if (!root)
        return;
    // A foe is hit when it stands on the vine's own cell or on one next to it, and each such foe
    // gets its own poison ball.
    for (VU5UnitLayer* foe : getEnemyArray(vine->side)) {
        const VU5Field* cell = foe->currentField;
        if (cell && !foe->isInvalidUnit() && (cell == root || isNext(cell, root)))
            setElement(fireBallOnUnit(500, foe->getUnitCenter(), vine->side), damageKinds::Poison, hitEffects::Poison);
    }
}

void VU5BattleLayer::mushRoomPoisonMagic(VU5UnitLayer* mushroom) {
    for (VU5UnitLayer* tower : ownSide->units) {
        if (!tower->isGhostOrCopy() && centreDistance(mushroom, tower) <= mushroom->getAttackRange())
            tower->poisonedBy(2, 10, mushroom->getFirmDemage() / 4);
    }
}

void VU5BattleLayer::treeDruidReborn(VU5UnitLayer* dead) {
    VU5UnitLayer* nearest = nullptr;
    for (VU5UnitLayer* druid : getBattleData(dead->side)->treeDruids) {
        // The strict comparison keeps the earlier druid when two are equally near.
        if (!nearest || centreDistance(druid, dead) < centreDistance(nearest, dead))
            nearest = druid;
    }
    if (!nearest)
        return;
    castStanding(*nearest);
    // The druid is passed as the caster, so the saplings on both sides of the dead unit take their
    // power from it and not from the dead.
    for (float offset : {-70, 70})
        createTreeGreen(dead->getPosition() + Point{offset, 0}, nearest);
}

void VU5BattleLayer::druidActivateTrees(VU5UnitLayer* druid) {
    if (druid->isGhostOrCopy())
        return;
    const float range = druid->getAttackRange();
    const FieldList& ownHalf = getBattleData(druid->side)->frontFieldList;
    for (VU5Field* cell : fields) {
        // Reach is measured to the tree's rectangle, so a tree whose edge lies in range is woken
        // even if its middle is not. In PvP the cell must also belong to the druid's own half.
        if (cell->isTree() && !cell->canTreeMan && touches(cell->getTreeRect(), druid->getCenter(), range) &&
            (!isPvp() || ownHalf.contains(cell)))
            wakeTree(*this, *druid, cell);
    }
}

void VU5BattleLayer::allMapActivateTrees(const UnitList& units) {
    for (VU5UnitLayer* druid : units) {
        if (druid->isType(unit::Druid, unit::Recluse) && druid->hp > 0 && !druid->leftBattle)
            druidActivateTrees(druid);
    }
}

// Kinds not named here fall to type 0.
int VU5BattleLayer::getTreeManType(int treeType) {
    if (isOneOf(treeType, treeKind::Red, treeKind::Pink, treeKind::Withered))
        return 1;
    if (isOneOf(treeType, treeKind::Blue, treeKind::Snow, treeKind::Grave))
        return 2;
    return treeType == treeKind::Pine ? 3 : 0;
}

void VU5BattleLayer::fireTreeThorn(VU5UnitLayer* treeUnit, VU5UnitLayer* target) {
    int thrown = 0;
    for (VU5Field* cell : fields) {
        if (!cell->isTree() || !cell->canTreeMan || !cell->tree->hands)
            continue;
        cell->tree->hands->runAction(frames("treeHands", 1, 6, scaled(SwingSeconds)));
        // The hands have already begun to swing when the point is looked up, so a tree without a
        // thorn point still moves.
        const std::optional<Point> point = thornPoint(*this, *target, thrown);
        if (!point)
            continue;
        // Outside PvP the thorns follow each other by 0.15 seconds: the third rises after 0.3 +
        // 0.3 = 0.6 seconds. In PvP they rise together after 0.3.
        later(this, scaled(SwingSeconds + (isPvp() ? 0 : thrown * 0.15f)), treeUnit,
              [this, point](VU5UnitLayer* thrower) { raiseThorn(*this, *thrower, *point); });
        // Counts thorns, not trees, so skipped cells leave no gap in the row or in the timing.
        ++thrown;
    }
}
