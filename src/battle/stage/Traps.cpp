/*
 * Runs the traps and the triggers that set them off. setTrapField() prepares a cell,
 * createTrigger() then links it to the triggers beside it, and createTrap() gives it a kind. When
 * a trigger fires, triggerLogic() hands each linked cell to the routine for its kind, which sends
 * out a ball that hurts, pulls or wets monsters nearby, or opens a pit for a moment. The cell's
 * trapLaunching flag makes triggerLogic() pass over a trap that is still at work.
 */
#include "battle/stage/Stage.h"

#include "app/ids/EffectIds.h"
#include "battle/stage/VU5Trap.h"

namespace {

constexpr int EmptyTrapOrder = 8;
constexpr int BuiltTrapOrder = 15;
/// In ticks: long enough to hit whoever passes only once.
constexpr int OncePerPass = 1000;
/// Of a trap's strength, what its triggers have as HP.
constexpr double TriggerShare = 0.003;

// The mechanism is made on first use and afterwards just moved to the given depth, so createTrap()
// takes over the one that setTrapField() laid.
void layMechanism(VU5Field& cell, int zOrder) {
    if (!cell.trap) {
        cell.trap = attachNode(*currentBattle()->mapNode, make<VU5Trap>(), cell.getCenter() + Point{0, 10}, zOrder);
        cell.trap->cell = &cell;
    }
    cell.trap->setLocalZOrder(zOrder);
}

// A negative share takes the bonus back. With a share of 0.003 and a trap of 10000, a trigger at
// 100 HP goes to 130 and later back to 100. The cell must already have its mechanism.
void changeTriggerHp(const VU5Field& cell, double share) {
    for (VU5UnitLayer* trigger : cell.trapArray)
        trigger->hp = static_cast<int>(trigger->hp + share * cell.trap->getTrapHpMax());
}

/// What a trap puts on the ground to hit the monsters with.
VU5Ball* addHazard(VU5BattleLayer& battle, int kind, Point foot, int nearer, int hitPeriod) {
    auto* hazard = make<VU5Ball>(kind);
    hazard->isOwn = OwnSide;
    // Triggers stand in the enemy's list, so a ball of the own side would otherwise count them
    // among its targets.
    hazard->skipsTrigger = true;
    hazard->keepHitRecords(hitPeriod);
    hazard->image->setAnchorPoint(BottomAnchor);
    hazard->image->setPosition(foot);
    battle.addBall(hazard, VU5BattleLayer::calZorder(foot) + nearer);
    return hazard;
}

VU5Ball* addTarPuddle(VU5BattleLayer& battle, const VU5Field& cell) {
    // No lifetime is set here. The puddle is ended by clearTrap(), which reaches it through the
    // cell's trapBall.
    VU5Ball* puddle = addHazard(battle, ballKind::Blank79, cell.getCenter(), 0, OncePerPass);
    puddle->hitEffectKind = hitEffects::ShieldBurst;
    puddle->meleeSlowStrength = 40;
    puddle->meleeSlowTime = 80;
    return puddle;
}

void lockFor(VU5Field& cell, float seconds) {
    cell.trapLaunching = true;
    cell.scheduleOnce(&VU5Field::trapLauchEnd, seconds);
}

/// The trap's cell and those beside it, as far as nothing is built on them.
FieldList openGroundAround(const VU5BattleLayer& battle, VU5Field& cell) {
    FieldList cells = cellsBeside(battle, cell);
    // The neighbours do not include the trap's own cell. In the middle of a map this makes five
    // cells, and one tower among them leaves four.
    cells.add(&cell);
    return cells.filter([](VU5Field* ground) { return !ground->hasTower; });
}

void catchWalkers(VU5BattleLayer& battle, VU5Field& cell) {
    // Rolling stones are enlisted as enemies, so tar has to pass over them by type. Distance and
    // immunity are tested in trapFieldEvent().
    const bool sparesStones = cell.trap->kind == trapKind::Tar;
    for (VU5UnitLayer* monster : battle.enemySide->units)
        if (!monster->cellBound && !(sparesStones && monster->isType(unit::RollingStone)))
            battle.trapFieldEvent(&cell, monster);
}

void openCave(VU5BattleLayer& battle, VU5Field& cell) {
    constexpr float OpeningTime = 0.5f;
    cell.trapLaunching = true;
    cell.trap->trapEventAnimate(OpeningTime, 0.2f, battle.getShift());
    // The pit is open for a single check, halfway through the animation: the flag goes up, the
    // enemies standing there fall, and the flag goes down within the same call. Whoever steps onto
    // the cell later walks on.
    battle.afterFor(battle.scaled(OpeningTime / 2), &cell, [&battle](VU5Field* pit) {
        pit->isPit = true;
        for (VU5UnitLayer* monster : battle.enemySide->units)
            battle.checkFieldEvent(monster);
        pit->isPit = false;
    });
}

void lightFires(VU5BattleLayer& battle, VU5Field& cell) {
    lockFor(cell, 5);
    for (VU5Field* ground : openGroundAround(battle, cell)) {
        // The short hit period of 10 lets the fire burn the same monster repeatedly, unlike the
        // hazards that use OncePerPass.
        VU5Ball* fire = addHazard(battle, ballKind::TrapFire, ground->getLocation() + Point{50, 20}, -7, 10);
        fire->image->setScale(1);
        // A thousandth of the trap's strength for each hit: 20000 gives 20.
        fire->damage = static_cast<int>(cell.trap->getTrapHpMax() * 0.01 * 0.1);
        fire->setLifetime(500);
        fire->trapFire = true;
        fire->animate(battle.getShift());
    }
}

void spillTar(VU5BattleLayer& battle, VU5Field& cell) {
    cell.trapLaunching = true;
    battle.trapEventEffect(cell.trap->getPosition(), cell.trap->getLocalZOrder() + 1);
    cell.trap->trapEventAnimate(0.6f, 0.2f, battle.getShift());
    catchWalkers(battle, cell);
}

void pullOnto(VU5BattleLayer& battle, const VU5Field& cell, VU5UnitLayer& victim) {
    const float pullTime = battle.scaled(0.2f);
    // Taunt and binding are undone before the move, as both tie the victim to something else. The
    // pull, the chain and the pause in the march share one duration, so the monster walks on when
    // it has arrived.
    if (victim.taunter)
        victim.taunter->freeTaunted(&victim);
    if (victim.isBinding)
        battle.unTreeBlueBind(&victim);
    victim.stand();
    victim.runAction(act::moveTo(pullTime, cell.getCenter() - Point{0, 10}));
    victim.scheduleOnce(&VU5UnitLayer::continueMarchAfterTime, pullTime);
    cell.trap->chain(&victim, pullTime);
}

void addStoneBall(VU5BattleLayer& battle, VU5UnitLayer& stone, float strength) {
    const Point centre = stone.getUnitCenter();
    VU5Ball* ball = addHazard(battle, ballKind::RollingStone, centre, 0, OncePerPass)->setHost(&stone);
    // addHazard() anchors a picture at its foot, but this one was placed by the stone's centre.
    ball->image->setAnchorPoint(CentreAnchor);
    // Fractions are cut: a loose stone of strength 1500 gives 37.5, which becomes 37.
    ball->damage = static_cast<int>(strength * 0.025);
    ball->hitShape = hitShapes::Circle;
    ball->hitCentre = centre;
    ball->hitWidth = 70;
    ball->crashes = true;
    ball->animate(battle.getShift());
    stone.stoneBall = ball;

    // Half the picture's height down from the centre, then 10 up: a picture 80 high puts the
    // effect 30 below the centre.
    const Point ground = centre + Point{0, 10 - ball->image->getContentSize().height / 2};
    if (ball->effectSprite)
        attachNode(*battle.mapNode, ball->effectSprite.get(), ground, ball->image->getLocalZOrder());
}

} // namespace

void VU5Field::setTrapField() {
    cleanItem();
    canBuild = false;
    isShieldSlot = false;
    isTrapField = true;
    layMechanism(*this, EmptyTrapOrder);
}

void VU5Field::createTrap(int skillId) {
    hasTrap = true;
    layMechanism(*this, BuiltTrapOrder);
    // The subtraction relies on the trap skills being numbered in the same order as the trap
    // kinds, counted from TrapStone. A skill outside the range gives a stone trap.
    trap->turnTo(isBetween(skillId, skill::TrapChain, skill::TrapTar) ? skillId - skill::TrapStone : trapKind::Stone);
    changeTriggerHp(*this, TriggerShare);
    if (trap->kind == trapKind::Tar)
        trapBall = addTarPuddle(*currentBattle(), *this);
}

void VU5Field::clearTrap() {
    hasTrap = false;
    if (trap) {
        // The bonus is taken back while the trap still has its kind, the reverse of createTrap().
        // The mechanism itself stays on the cell for the next trap.
        changeTriggerHp(*this, -TriggerShare);
        trap->turnTo(trapKind::None);
    }
    if (trapBall)
        trapBall->isOver = true;
    trapBall = nullptr;
}

void VU5Field::trapLauchEnd() {
    trapLaunching = false;
}

void VU5BattleLayer::createTrigger(VU5Field* cell) {
    cell->cleanItem();
    // Placed in the enemy's list although it is made with buildTower().
    VU5UnitLayer* trigger = buildTower(unit::Trigger, cell, &enemySide->units);
    for (VU5Field* neighbour : cellsBeside(*this, *cell)) {
        if (!neighbour->isTrapField)
            continue;
        // Lying beside a trigger is what opens a trap cell to building. The link goes both ways:
        // the cell needs its triggers to change their HP, the trigger needs its cells to set them
        // off.
        neighbour->isShieldSlot = false;
        neighbour->canBuild = true;
        neighbour->trapArray.add(trigger);
        trigger->triggerCells.add(neighbour);
    }
    triggers.add(trigger);
}

void VU5BattleLayer::triggerLogic(VU5UnitLayer* trigger) {
    for (VU5Field* cell : trigger->triggerCells) {
        if (cell->trapLaunching || !cell->trap)
            continue;
        // A cleared trap has the kind None, which matches no case, so nothing happens.
        switch (cell->trap->kind) {
        case trapKind::Stone: createRollStone(cell); break;
        case trapKind::Chain: catchWalkers(*this, *cell); break;
        case trapKind::Spine: createSpine(cell, 3); break;
        case trapKind::Cave: openCave(*this, *cell); break;
        case trapKind::Fire: lightFires(*this, *cell); break;
        case trapKind::Tar: spillTar(*this, *cell); break;
        }
    }
}

void VU5BattleLayer::createRollStone(VU5Field* cell) {
    constexpr float LooseStoneStrength = 1500;
    VU5UnitLayer* stone = addEnemy(*this, unit::RollingStone, 1, cell->getLocation() + Point{50, 20});
    // A stone also rolls from a cell where no trap is built, with a fixed strength.
    addStoneBall(*this, *stone, cell->hasTrap ? cell->trap->getTrapHpMax() : LooseStoneStrength);
    stone->schedule(&VU5UnitLayer::rollStoneBallThread, 0.01f);

    // The path is handed over reversed, so the stone rolls against the march. Its start index is
    // read after setNearPoint() has run on that path.
    processMonsterPath(GridPath(map->path.rbegin(), map->path.rend()), stone, false);
    stone->setNearPoint();
    stone->rollStartIndex = stone->pathIndex;
    stone->marching = true;
    stone->continueMarch();
}

void VU5BattleLayer::trapFieldEvent(VU5Field* cell, VU5UnitLayer* unit) {
    constexpr float TarTime = 1500;
    const VU5Field* underfoot = unit->getCurrentField();
    if (unit->untouchable || !cell->hasTrap || !underfoot)
        return;
    const bool beside = isNext(cell, underfoot);
    // A chain pulls monsters from the cells beside the trap, not those already on it; tar reaches
    // both. Immunity to crashes helps against the chain alone.
    if (cell->trap->kind == trapKind::Chain && beside && !unit->immuneCrash)
        pullOnto(*this, *cell, *unit);
    else if (cell->trap->kind == trapKind::Tar && (beside || underfoot == cell))
        unit->wetTarStart(TarTime);
}

void VU5BattleLayer::createSpine(VU5Field* cell, float seconds) {
    if (cell->trapLaunching || !cell->trap)
        return;
    VU5Sound::playOtherEffect(sound::Prick);
    lockFor(*cell, seconds);
    VU5Ball* spines = addHazard(*this, ballKind::TrapSpine, cell->getLocation() + Point{50, 10}, -50, OncePerPass);
    spines->damage = static_cast<int>(cell->trap->getTrapHpMax() * 0.05);
    spines->hitEffectKind = hitEffects::Beat;
    spines->stuns = true;
    spines->stunTime = 10 * seconds;

    const float moveTime = scaled(0.25f);
    // Rising, holding and sinking add up to the full time: for 3 seconds 0.25 + 2.5 + 0.25, which
    // matches the delay that ends the ball below. The time must therefore not be under 0.5.
    spines->image->runAction(act::sequence(playFrames("trapSpine", 5, moveTime), act::delay(scaled(seconds - 0.5f)),
                                           VU5Animate::animateWithSprite("trapSpine", 5, 10, moveTime, false)));
    spines->image->runAction(act::sequence(act::delay(scaled(seconds)), spines->endStep()));
}

bool VU5BattleLayer::checkFieldEvent(VU5UnitLayer* unit) {
    const VU5Field* underfoot = unit->getCurrentField();
    // Bosses and units that ignore field events stay on the map. True tells the caller that the
    // unit has just been dropped.
    if (!underfoot || !underfoot->isPit || unit->ignoreFieldEvent || unit->isBoss)
        return false;
    dropIntoPit(*this, *unit);
    return true;
}
