/*
 * Brings new units into a battle and turns present ones into other types. A new monster is
 * created, placed and given its path before it is set marching, since the march follows that path.
 * Skeletons and jokers share digUp, while the raised knight, the snowball and the ship's pirates
 * each get a route of their own. Transformations first filter a side's units and then choose among
 * those left. pirateWaterEffect only draws a leap between two cells.
 */
#include "battle/casters/Casting.h"
#include "tables/waves/VU5Wave.h"

using namespace casting;

namespace {

void digUp(VU5BattleLayer& battle, int type, int power, const VU5Field* cell) {
    VU5UnitLayer* monster = placeMonster(battle, type, power, cell->getCenter());
    // Takes the battle's current serial and moves the counter on for the next monster.
    monster->monsterIndex = battle.nextMonsterSerial++;
    if (battle.map->isMapPathLeft(battle.chapter, battle.stage))
        battle.processMonsterPathLeft(monster);
    else
        battle.processMonsterPath(pathOfNewcomers(battle), monster, false);
    // Reads the path set just above, so it has to come after either branch.
    headForPath(monster);
    monster->continueMarch();
}

void routeKnight(VU5BattleLayer& battle, VU5UnitLayer* knight, const VU5UnitLayer& psyker) {
    constexpr int ShortCutY = 430;
    if (isOneOf(battle.difficulty, difficulties::Elite, difficulties::Hell)) {
        // On Elite and Hell the knight goes straight up or down to height 430 and then across to
        // 1200. From (300.7, 200.2) the path is (300, 200), (300, 430), (1200, 430).
        const Point start{std::trunc(knight->getPositionX()), std::trunc(knight->getPositionY())};
        knight->path = {start, {start.x, ShortCutY}, {1200, ShortCutY}};
        knight->pathIndex = 0;
    } else {
        battle.processMonsterPath(battle.map->path, knight, false);
        battle.processMonsterOriginFace(knight);
        // The knight takes over the psyker's progress, so it joins the map's path where the psyker
        // is and not at the start. It is copied last so that the calls above cannot replace it.
        knight->pathIndex = psyker.pathIndex;
    }
    knight->marching = true;
}

/// The point towards which a leap to the side or upward bends; none for a straight one.
std::optional<Point> leapControl(const VU5Field& from, const VU5Field& to) {
    // No bend within one column or towards a lower row number.
    if (to.col == from.col || to.row < from.row)
        return {};
    const Point offset = to.getCenter() - from.getCenter();
    Point control = to.getCenter() + ahead(to.col > from.col, {100, 80});
    // For a leap of at most 300 each way the bend lies halfway across: from x 100 to x 300 it is
    // at 200.
    if (std::abs(offset.x) <= 300 && std::abs(offset.y) <= 300)
        control.x = from.getCenter().x + offset.x / 2;
    return control;
}

} // namespace

void VU5BattleLayer::createSkeleton(VU5Field* cell) {
    if (currentWave)
        digUp(*this, unit::SkeletonFighter, currentWave->power, cell);
}

void VU5BattleLayer::createJoker(VU5Field* cell) {
    // The joker's power is always 5. The wave serves only as a condition here.
    if (currentWave)
        digUp(*this, unit::Joker, 5, cell);
}

void VU5BattleLayer::fireRebornSkeletonKnightByKunta(VU5UnitLayer* psyker) {
    psyker->stand();
    psyker->stopAnimate();
    psyker->attackAnimate(getShift());
    psyker->holdFor(100);
    psyker->actionCount = 0;
    // The number left is not tested here, so the caller has to make sure that a raise remains.
    --psyker->knightRaisesLeft;

    const Point point = psyker->getPosition() + Point{0, 20};
    // The knight gets a quarter of the psyker's power, so 80 gives 20.
    VU5UnitLayer* knight = VU5UnitLayer::create(unit::SkeletonKnight, 1, psyker->getPower() / 4, psyker->side, true);
    knight->setPosition(point);
    knight->setVisible(false);
    mapNode->addChild(knight, calZorder(point));
    knight->idleAnimate();
    knight->logicThreadStart();
    routeKnight(*this, knight, *psyker);
    knight->face({2000, 0});
    skeletonRebornEffect(point, knight->getLocalZOrder() + 1, 0.8f);
    // Until this step the knight is hidden and not in its side's array, so searches through that
    // array do not find it while the effect covers its rising.
    later(this, scaled(0.3f), knight, [this](VU5UnitLayer* risen) {
        risen->setVisible(true);
        getFriendArray(risen->side).add(risen);
        risen->march();
        risen->marchSet();
    });
}

void VU5BattleLayer::frostWitchTransMonster(VU5UnitLayer* witch, int type) {
    const auto canChange = [witch, type](const VU5UnitLayer* ally) {
        return ally != witch && !ally->isType(type) && !ally->untouchable && !ally->concealed && !ally->isBoss &&
               !ally->noTransform;
    };
    VU5UnitLayer* chosen = getFriendArray(witch->side).filter(canChange).random();
    // With no ally fit to change, the witch does not even play her attack.
    if (!chosen)
        return;
    witch->attackAnimate(getShift());
    chosen->turnToMonster(type);
    chosen->walkAnimate();
    chosen->continueMarch();
    evolveSmokeAnimate(chosen->getUnitCenter(), chosen->getLocalZOrder() + 10);
}

void VU5BattleLayer::fireSnowBall(VU5UnitLayer* snowMonster) {
    const VU5Field* from = snowMonster->getCurrentField();
    const VU5Field* to = heaterUnit ? heaterUnit->getCurrentField() : nullptr;
    // Both ends need a cell. Past this test heaterUnit is known not to be null, which the lines
    // below rely on.
    if (!from || !to)
        return;
    snowMonster->face(heaterUnit->getPosition());
    VU5UnitLayer* snowBall = placeMonster(*this, unit::SnowBall, 1, snowMonster->getPosition());
    snowBall->setLocalZOrder(mapOrder::Effect);
    snowBall->marching = snowBall->fixedZOrder = true;
    fixHp(snowBall, 20);
    snowBall->reset();
    processMonsterPath(GridPath{from->getGridPos(), to->getGridPos()}, snowBall, true);
    snowBall->continueMarch();
}

// Foes here are seen from the unit's side. Those already of the given type are left out, so a
// change is not wasted on them.
UnitList VU5BattleLayer::getChangeMineTargets(VU5UnitLayer* unit, int type) {
    return getEnemyArray(unit->side).filter([type](const VU5UnitLayer* foe) {
        return !foe->untouchable && !foe->isBoss && !foe->isType(unit::Bucket, type);
    });
}

void VU5BattleLayer::changeUnitType(VU5UnitLayer* unit, int type, int count) {
    UnitList candidates = getChangeMineTargets(unit, type);
    // Decided before the list shrinks. A count of 3 with 5 candidates draws 3 at random, while
    // with 2 candidates it takes both and stops when the list is empty.
    const bool all = count >= candidates.size();
    for (; count > 0 && !candidates.empty(); --count) {
        VU5UnitLayer* chosen = all ? candidates.front() : candidates.random();
        // Taken off the list so that the same unit cannot be chosen twice.
        candidates.remove(chosen);
        chosen->turnToMonster(unit::SkeletonFighter);
        chosen->continueMarch();
    }
}

// Starts the monster beyond the map's right edge and carries it 620 to the left before it walks by
// itself. With a map width of 1000 and a draw of 200 it starts at 1300 and lands at 680.
void VU5BattleLayer::processMonsterOnShip(VU5UnitLayer* monster) {
    constexpr Point Voyage{-620, 0};
    constexpr float VoyageSeconds = 5.1666665f;
    const int x = map->mapWidth + 100 + VU5Dice::below(400);
    const int y = VU5Dice::below(stage == 0 ? 250 : 370);
    monster->setPosition({x, y});
    monster->idleAnimate();
    monster->onShip = monster->marching = true;
    monster->isNoReach = false;
    mapNode->addChild(monster, calZorder(monster->getPosition()));
    // The path begins exactly where the voyage ends, so the walk carries on without a jump, and it
    // leads past the left edge at the same height.
    monster->path = {Point{x, y} + Voyage, {-30, y}};
    Action* arrival = stepFor(monster, [this](VU5UnitLayer* pirate) { pirateMove(pirate); });
    runAtGameSpeed(monster, act::sequence(act::moveBy(VoyageSeconds, Voyage), arrival), unitTag::ShipLanding);
}

void VU5BattleLayer::pirateWaterEffect(VU5Field* from, VU5Field* to) {
    constexpr int FlightLoopTag = 1;
    const Point start = from->getCenter();
    const Point goal = to->getCenter();
    const std::optional<Point> control = leapControl(*from, *to);
    Sprite* water = addMapSprite("pirateWaterEffectOut1.png", start, mapOrder::Effect + 5);

    // The rotation is worked out now: towards the bend for a curved leap, or straight at the goal.
    const auto takeOff = [this, water, rotation = heading(start, control.value_or(goal))] {
        water->setRotation(rotation);
        pirateWaterAnimate(water);
    };
    const auto touchDown = [water] {
        // The looping flight frames must end before the landing frames run on the same sprite.
        water->stopActionByTag(FlightLoopTag);
        water->setRotation(0);
    };
    Action* flight = control ? act::bezierTo(scaled(1.1f), start, *control, goal) : act::moveTo(scaled(0.8f), goal);
    water->runAction(act::sequence(act::delay(scaled(0.2f)), frames("pirateWaterEffectOut", 1, 3, scaled(0.15f)),
                                   takeOff, flight, touchDown, frames("pirateWaterEffectIn", 1, 4, scaled(0.3f)),
                                   act::removeSelf()));
    // The curved flight lasts from 0.35 to 1.45. This turn, from 1.3 to 1.4, tips the water
    // towards the goal just before touchDown sets it upright.
    if (control)
        water->runAction(act::sequence(act::delay(scaled(1.3f)), act::rotateTo(scaled(0.1f), heading(*control, goal))));
}
