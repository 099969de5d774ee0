/*
 * Drives the tree monsters, the druid's saplings, the boss tree and two flyers caught in nets.
 * Readiness tests weigh a counter or the health of the unit against a limit. The action methods
 * then start an animation and leave the main change of state to a timer or to the last step of
 * that animation. Flags and pending timers on the unit bridge the gap, and they also stop a change
 * from being started twice. Most durations are divided by the game speed, which keeps an animation
 * and its timer in step.
 */
#include "battle/unit/kinds/Kinds.h"

using namespace kinds;

namespace {

constexpr int SeedsPerThrow = 5;
constexpr int SaplingStages = 3;
constexpr float NetTicks = 300;

void plantShadowSeed(VU5BattleLayer& battle, int power, Point place) {
    VU5UnitLayer* seed = casting::placeMonster(battle, unit::Seed, power, place);
    seed->setVisible(false);
    seed->schedule(&VU5UnitLayer::shadowSeedThread, 0.1f);
}

void throwSeed(VU5UnitLayer& elder, int number) {
    VU5BattleLayer* battle = elder.battle();
    // Odd numbers go towards positive x and even ones towards negative x, so the seeds of one
    // throw alternate. The start is shifted by 5 + 20 * way, which gives +25 or -15.
    const int way = number % 2 == 1 ? 1 : -1;
    const Point start = elder.getUnitCenter() + Point{5 + 20 * way, elder.getUnitHeight() + 5};
    const Point apex = start + Point{way * (35 + VU5Dice::below(20)), 65 + VU5Dice::below(20)};
    const Point ground{start.x + way * (90 + VU5Dice::below(20)), elder.getPositionY() + 5 + VU5Dice::below(35)};

    Sprite* seed = battle->addMapSprite("treeElderSeed.png", start, elder.getLocalZOrder());
    seed->setVisible(false);
    seed->setRotation(heading(apex, ground));
    // Seed 1 waits 0.1 and seed 5 waits 0.5 before scaling, which is why the sprite starts hidden.
    // The power is read now and copied into the callback, so the landing does not need the elder
    // any more.
    seed->runAction(act::sequence(
        act::delay(battle->scaled(number * 0.1f)), act::show(),
        act::bezierTo(battle->scaled(0.6f), start, apex, ground),
        [=, power = elder.getPower() / 10] { plantShadowSeed(*battle, power, ground); }, act::removeSelf()));
}

/// While its branches are out, nothing reaches the ancient tree.
void shelter(VU5UnitLayer& boss, bool on) {
    boss.branchesRetracted = !on;
    boss.concealed = boss.invulnerable = on;
    // The parts carry their own flags and would stay open to attack if only the trunk were shut.
    for (VU5UnitLayer* part : boss.parts)
        part->concealed = part->invulnerable = on;
}

void showHeartsGuard(VU5UnitLayer& boss, bool shown) {
    for (Sprite* part : {boss.treeEye.get(), boss.treeHeartBranch.get(), boss.treeBranch.get()})
        setShown(part, shown);
}

/// A netted fog spitter cannot be moved or drawn away.
void pinDown(VU5UnitLayer& flyer, bool on) {
    if (flyer.isType(unit::FogCreater))
        flyer.immuneTaunt = flyer.immuneCharm = flyer.immuneCrash = on;
}

void bringDown(VU5UnitLayer& flyer) {
    pinDown(flyer, true);
    if (flyer.isType(unit::FogCreater))
        flyer.taunted = flyer.charmed = false;
    flyer.flying = false;
    // monsterNetThread takes 10 per 0.1 second tick at speed 1, so 300 lasts 30 ticks or 3
    // seconds, and half that at speed 2.
    flyer.netTime = NetTicks;
    flyer.schedule(&VU5UnitLayer::monsterNetThread, 0.1f);
}

} // namespace

bool VU5UnitLayer::isTreeRedReadytoHeal() const {
    return isDue(*this, treeRedHealCount, 1000);
}

bool VU5UnitLayer::isTreeBlueReadytoBind() const {
    // No counter is involved: at half health or less, say 200 of 400 hp, the tree is ready
    // whenever it is free to act.
    return !isBinding && !taunted && !cantAction() && hp <= 0.5f * getHpMax();
}

bool VU5UnitLayer::isTreeYellowReadytoMagic() const {
    return !taunted && !movingToTree && isDue(*this, treeYellowMagicCount, 2000);
}

bool VU5UnitLayer::isTreeElderReadytoMagic() const {
    return isDue(*this, treeElderMagicCount, 2000);
}

bool VU5UnitLayer::isShadowSeedReadytoMagic() const {
    return isDue(*this, seedMagicCount, 3000);
}

bool VU5UnitLayer::isMushRoomReadytoAttack() const {
    return !taunted && isDue(*this, mushRoomAttackCount, 1000);
}

bool VU5UnitLayer::isWaterDragonReadytoMove() const {
    return isDue(*this, waterDragonMoveCount, 1500);
}

bool VU5UnitLayer::isTreeAncientReadytoMagic() const {
    return isDue(*this, treeAncientMagicCount, 1500);
}

bool VU5UnitLayer::isTreeVinesReadytoMagic() const {
    return isDue(*this, treeVinesMagicCount, 1200);
}

// ---- Tree men

VU5Field* VU5UnitLayer::getFieldTreeToTransform() const {
    VU5Field* nearest = nullptr;
    float best = 10000;
    for (VU5Field* cell : battle()->fields) {
        const float distance = getUnitCenter().distance(cell->getUnitPosition());
        // Trees already turned are passed over, and the first of two equally near ones is kept. A
        // tree at 10000 or farther is not found, and with no match the result is null.
        if (cell->isTree() && !cell->isTreeMagic && distance < best) {
            nearest = cell;
            best = distance;
        }
    }
    return nearest;
}

void VU5UnitLayer::transformTree() {
    movingToTree = false;
    const GridPath& road = battle()->map->path;
    // Checked again here, because the tree may have gone or been turned by another unit since it
    // was picked.
    if (VU5Field* tree = treeTargetField; tree && tree->isTree() && !tree->isTreeMagic) {
        face(tree->getUnitPosition());
        attackAnimate(gameSpeed());
        tree->treeMagic(road, getPower());
    }
    // The road is worked out afresh even if the tree was lost, since the march has to go on either
    // way.
    path.clear();
    battle()->processMonsterPath(road, this, false);
    setNearPoint();
    scheduleOnce(&VU5UnitLayer::continueMarchAfterTime, getAttackTime() / gameSpeed());
    battle()->thunderTotemsAttack(this);
}

void VU5UnitLayer::treeElderAnimate() {
    for (int number = 1; number <= SeedsPerThrow; ++number)
        throwSeed(*this, number);
}

void VU5UnitLayer::shadowSeedThread() {
    if (!isShadowSeed || battle()->isHalted())
        return;
    // The count stands still while the battle is halted. At speed 1 a tick adds 10, so the limit
    // of 3000 takes 300 ticks.
    seedMagicCount += 10 * gameSpeed();
    if (!isShadowSeedReadytoMagic())
        return;
    // The seed is marked as gone without a death show of its own, since the green tree takes its
    // place. The next call still uses it.
    removed = noDeathEffect = noDieAnimate = true;
    battle()->createTreeGreen(getPosition(), this);
    seedMagicCount = 0;
}

void VU5UnitLayer::mushRoomMagicAnimate() {
    // Looks 0.25 seconds ahead, half of the 0.5 second effect, so that the effect meets a walking
    // mushroom midway.
    const Point place = getUnitCenterAfterTime(0.25f / gameSpeed()) + Point{0, 40};
    attachOnce(*battle()->mapNode, "mushRoomEffect", 6, 0.5f / gameSpeed(), place, getLocalZOrder() + 1);
}

void VU5UnitLayer::treeSkinBegin(int points) {
    treeSkinAp = points;
    treeSkin = true;
    armour = static_cast<int>(getApMax());
    showSkinEffect();
}

void VU5UnitLayer::treeSkinEnd() {
    treeSkin = false;
    treeSkinAp = 0;
    hideSkinEffect();
}

// ---- The druid's trees

void VU5UnitLayer::treeGrowUpAnimate() {
    const float seconds = 0.7f / gameSpeed();
    play(sound::TreeGrow);
    treeGrowing = true;
    playOnBody(*this, playFrames("treeBaby" + std::to_string(treeStage) + "_", 7, seconds));
    scheduleOnce(&VU5UnitLayer::treeGrowThread, seconds);
}

void VU5UnitLayer::treeGrowThread() {
    image->stopAllActions();
    image->setTexture("treeBaby" + std::to_string(++treeStage) + "_1.png");
    treeGrowing = false;
    if (treeStage <= SaplingStages) {
        // Stages 2 and 3 begin again at 0 hp. The step from 3 to 4 passes this test, and the
        // sapling then becomes a tree of the field itself.
        hp = 0;
        return;
    }
    hideProgress();
    VU5BattleLayer* layer = battle();
    ownData()->canPlantTree = true;
    if (VU5Field* cell = currentField) {
        cell->createTree(treeKind::Druid);
        layer->unBuildTower(cell);
    }
    layer->allMapActivateTrees(layer->getFriendArray(side));
}

// Returns 0.3 whatever the speed, though at speed 2 the frames take 0.15 seconds; a caller that
// waits for the end has to divide for itself. The same goes for opShapeAnimate.
float VU5UnitLayer::shapeAnimate(float speed) {
    constexpr float Seconds = 0.3f;
    playOnBody(*this, playFrames("druid_shape", 4, Seconds / speed));
    return Seconds;
}

float VU5UnitLayer::opShapeAnimate(float speed) {
    constexpr float Seconds = 0.3f;
    playOnBody(*this, act::sequence(framesInOrder("treeman_shape", {4, 3, 2, 1}, Seconds / speed), [this] {
        VU5Field* cell = currentField;
        if (!cell)
            return;
        cell->createTree(treeKind::Druid);
        battle()->shapeSmoke(getUnitCenter(), getLocalZOrder() + 1);
        battle()->unBuildTower(cell);
    }));
    return Seconds;
}

// ---- The ancient tree

void VU5UnitLayer::hideTreeBranch() {
    if (branchesRetracted)
        return;
    // The boss can be hit as soon as the branches begin to draw in, not when they are gone.
    shelter(*this, false);
    if (treeBranch)
        treeBranch->runAction(playFrames("treeBranch", 5, 0.3f / gameSpeed()));
}

void VU5UnitLayer::showTreeBranch(float time) {
    if (!branchesRetracted)
        return;
    shelter(*this, true);
    if (!treeBranch)
        return;
    treeBranch->setVisible(true);
    treeBranch->runAction(framesBackwards("treeBranch", 5, 1, time));
}

void VU5UnitLayer::treeAncientShowBarchs() {
    if (isDead())
        return;
    showHeartsGuard(*this, true);
    setShown(treeHeart, true);
}

void VU5UnitLayer::treeHeartBomb() {
    // Until the timer fires, treeHeartBombed is still false and breakTreeHeart can get here again;
    // this test stops a second burst.
    if (isScheduled(&VU5UnitLayer::treeHeartBombAfterTime))
        return;
    const float seconds = 0.8f / gameSpeed();
    showHeartsGuard(*this, false);
    if (treeHeart) {
        treeHeart->stopAllActions();
        treeHeart->runAction(act::sequence(playFrames("treeHeart_die", 8, seconds), act::removeSelf()));
    }
    scheduleOnce(&VU5UnitLayer::treeHeartBombAfterTime, seconds);
}

void VU5UnitLayer::breakTreeHeart() {
    const VU5BattleLayer* layer = battle();
    if (hp > 0 || treeHeartBombed || !layer)
        return;
    if (layer->stageEndless)
        treeBossDieWhenForeverStage();
    else
        treeHeartBomb();
}

void VU5UnitLayer::treeHeartBombAfterTime() {
    treeHeartBombed = true;
}

void VU5UnitLayer::treeBossDieWhenForeverStage() {
    // Until the change has played the boss stands, so that it shows; then the dead tree takes its place.
    constexpr const char* Change = "treeChange";
    VU5BattleLayer* layer = battle();
    if (!layer || isScheduled(Change))
        return;
    const float speed = gameSpeed();
    blasting = true;
    showHeartsGuard(*this, false);
    setShown(treeHeart, false);
    // The steps last 1.1, 0.1 and 1 seconds at speed 1, which makes 2.2. The timer below relies on
    // that sum, so change them together.
    playOnBody(*this, act::sequence(framesBackwards("treeFinalBoss_change", 17, 9, 1.1f / speed),
                                    act::scaleTo(0.1f / speed, 1),
                                    framesBackwards("treeFinalBoss_change", 8, 1, 1 / speed), act::hide()));
    scheduleOnce(Change, 2.2f / speed, [this, layer](auto...) {
        layer->initTreeFinalBossImage(layer->getField(6, 0));
        treeHeartBombed = true;
    });
}

// ---- Nets

void VU5UnitLayer::monsterBeNet(float speed) {
    if (isDead())
        return;
    stopActionsAndAnimation();
    if (netSprite) {
        netSprite->setVisible(true);
        netSprite->runAction(frames("puckNetEffect", 2, 5, 0.6f / speed));
    }
    // Puck and FogCreater have a fall animation that ends in this step, so the net timer starts
    // for these two types alone.
    const auto land = [this] { bringDown(*this); };
    if (isType(unit::Puck))
        image->runAction(act::sequence(playFrames("puck_net", 8, 0.6f / speed), land));
    else if (isType(unit::FogCreater))
        image->runAction(act::sequence(playFrames("fogCreater_net", 3, 0.18f / speed), land));
}

void VU5UnitLayer::monsterNetThread() {
    if (netted)
        netTime -= 10 * gameSpeed();
    if (netTime > 0)
        return;
    // Stopped before the take-off, which would otherwise be started again on the next tick.
    unschedule(&VU5UnitLayer::monsterNetThread);
    monsterReadyFly();
}

void VU5UnitLayer::monsterReadyFly() {
    if (isDead())
        return;
    setShown(netSprite, false);
    // Runs when the take-off frames are over, so the flyer stays grounded during them. The flags
    // that hold it are cleared before the march resumes.
    const auto takeOff = [this] {
        flying = true;
        netted = stationary = dodgeBlocked = false;
        pinDown(*this, false);
        idleAnimate();
        continueMarch();
    };
    if (isType(unit::Puck))
        image->runAction(act::sequence(framesBackwards("puck_net", 8, 2, 0.55f / gameSpeed()), takeOff));
    else if (isType(unit::FogCreater))
        image->runAction(act::sequence(framesBackwards("fogCreater_net", 3, 1, 0.2f / gameSpeed()), takeOff));
}
