/*
 * Brings units onto the map outside the regular release of a wave: monsters at a given point,
 * ghosts, drivers, bombers, rogues and obstacles. Most of the functions build the unit with
 * makeMonster, enter it with enlistAt and then give it a route, either one of the map's paths, a
 * straight line between two cells or a fixed lane. Obstacles take over a cell instead of walking.
 * The bomber that a unit summons is the exception: it is added to the map node directly, and its
 * whole visit is a scripted action.
 */
#include "app/ids/SkillIds.h"
#include "battle/waves/WaveWorld.h"
#include "model/skill/VU5Skill.h"

using namespace waves;

namespace {

// The callers lay the route first, since the march starts at once.
void walkOn(VU5UnitLayer* monster) {
    monster->marching = true;
    monster->continueMarch();
}

/// A monster that crosses a stretch of the map's lower part.
VU5UnitLayer* sendAcross(VU5BattleLayer& battle, int type, int power, int fromX, int toX) {
    constexpr int Lane = 220;
    VU5UnitLayer* monster = makeMonster(type, power);
    monster->path = {{fromX, Lane}, {toX, Lane}};
    enlistAt(battle, monster, monster->path.front());
    startMarch(monster);
    return monster;
}

// Turns the side's gold into bombs. At a price of 25, a side with 110 gold gets 3 free bombs and
// 110 / 25 = 4 bought ones, and keeps 10 gold. Without the skill the price is 25 and the damage
// 10.
VU5UnitLayer* hireBomber(const VU5UnitLayer* summoner, VU5BattleData& side) {
    constexpr int FreeBombs = 3;
    VU5UnitLayer* bomber = VU5UnitLayer::create(unit::Bomber, 1, 100, summoner->side, false);
    bomber->updateProgress();
    bomber->immuneTaunt = bomber->immuneCrash = bomber->immuneSlow = bomber->immuneFreeze = true;
    bomber->isNoReach = bomber->invulnerable = true;

    const VU5Skill* skill = summoner->getLearnSkill(skill::Bombardment);
    giveFirmDamage(bomber, skill ? skill->getNumber2() : 10);
    const int price = (skill ? skill->getNumber1() : 25) - (summoner->hasGift(unit::Stalker, 6) ? 1 : 0);
    bomber->bombs = FreeBombs;
    // Guards the division: at a price of 0 or less the bomber has just the free bombs, and the
    // gold stays untouched.
    if (price > 0) {
        bomber->bombs += side.getGold() / price;
        side.setGold(side.getGold() % price);
    }
    return bomber;
}

// Links unit and cell both ways, and closes the cell to building. The unit is marked stationary
// before it is enlisted.
VU5UnitLayer* placeObstacle(VU5BattleLayer& battle, VU5Field* cell, int type, int power) {
    VU5UnitLayer* obstacle = makeMonster(type, power);
    obstacle->stationary = true;
    obstacle->currentField = cell;
    cell->canBuild = false;
    cell->itemType = cellItem::Obstacle;
    cell->placedUnit = obstacle;
    enlistAt(battle, obstacle, cell->getUnitPosition());
    return obstacle;
}

} // namespace

VU5UnitLayer* VU5BattleLayer::createMonsterOnPosition(int type, int power, Point position) {
    const GridPath& path = getNearPath(position);
    VU5UnitLayer* monster = makeMonster(type, power);
    enlistAt(*this, monster, position);
    monster->logicThreadStart();
    // A ghost demon leaves the path's bends out: its route has two cells, the one it stands on and
    // the path's last. If there is no path near, it is treated like other monsters.
    if (type == unit::GhostDemon && !path.empty()) {
        monster->reset();
        processMonsterPath(GridPath{cellAt(position), path.back()}, monster, false);
        walkOn(monster);
    } else {
        if (map->isMapPathLeft(chapter, stage))
            processMonsterPathLeft(monster);
        else
            processMonsterPath(path, monster, false);
        joinPath(monster);
    }

    // In a maze the route found from the monster's cell replaces the path laid above. When none is
    // found the monster keeps that path, though it is still marked as a walker of the maze.
    if (mazeMap && !mazeGateStage && !statueStage) {
        const GridPath route = getAStarPath(monster->getCurrentField(), getField(map->aStarGoal), true);
        monster->astarWalker = true;
        if (!route.empty())
            monster->autoAStarPathBegin(route);
    }
    return monster;
}

VU5UnitLayer* VU5BattleLayer::createMonsterOnPositionToEnd(int type, int power, Point from, Point to) {
    VU5UnitLayer* monster = makeMonster(type, power);
    monster->reset();
    enlistAt(*this, monster, from);
    monster->logicThreadStart();
    processMonsterPath(GridPath{cellAt(from), cellAt(to)}, monster, false);
    walkOn(monster);
    return monster;
}

// The monsters are placed around the unit's position by index and count; a count of 0 gives an
// empty list.
UnitList VU5BattleLayer::createMonstersAround(VU5UnitLayer* unit, int type, int count, int power) {
    UnitList monsters;
    for (int index = 0; index < count; ++index)
        monsters.add(createMonsterOnPosition(type, power, pointOnCircle(unit->getPosition(), 60, index, count)));
    return monsters;
}

VU5UnitLayer* VU5BattleLayer::createGhostDemonOnPosition(VU5UnitLayer* source, Point position) {
    constexpr int GhostPicture = 40;
    // With no path near, the ghost's goal is the point where it appears.
    const GridPath& path = getNearPath(position);
    VU5UnitLayer* ghost =
        createMonsterOnPositionToEnd(unit::GhostDemon, 1, position, path.empty() ? position : cornerOf(path.back()));
    ghost->ghostDemonOfWizard = source->isType(unit::GhostWizard);
    if (claimOnce("guideghost"))
        holdForLesson(lesson::BossTip, GhostPicture);
    return ghost;
}

void VU5BattleLayer::checkGhostMonsterDead(VU5UnitLayer* unit) {
    constexpr float Reach = 300;
    const VU5BattleData& side = *getBattleData(unit->side);
    // A ghost demon feeds the life stealers and any other unit the ghouls, both looked up on the
    // dead unit's side. One death counts for all of them within reach, measured between centres,
    // with exactly 300 included.
    for (VU5UnitLayer* devourer : unit->isType(unit::GhostDemon) ? side.lifeStealers : side.ghouls) {
        if (devourer->getUnitCenter().distance(unit->getUnitCenter()) <= Reach)
            devourer->AddDevour(1);
    }
}

// The path and the index on it are handed in, so the driver can carry on along a route already
// begun.
void VU5BattleLayer::createOperator(int power, int pathIndex, Point position, const PointPath& path) {
    VU5UnitLayer* driver = makeMonster(unit::Operator, power);
    driver->path = path;
    driver->pathIndex = pathIndex;
    enlistAt(*this, driver, position);
    driver->logicThreadStart();
    walkOn(driver);
    driver->marchSet();
}

void VU5BattleLayer::createBomberFrom(VU5UnitLayer* summoner) {
    VU5UnitLayer* bomber = hireBomber(summoner, *getBattleData(summoner->side));
    if (summoner->side == OwnSide && isPvp())
        updateThiefGold();

    const bool fromLeft = summoner->side == OwnSide;
    // Starts 110 outside the map's edge and moves 320 inwards, so a bomber from the left throws at
    // x = -110 + 320 = 210.
    bomber->setPosition({fromLeft ? -110 : mapNode->getContentSize().width + 110, summoner->getPositionY()});
    mapNode->addChild(bomber, calZorder(bomber->getPosition(), true));
    bomber->face(summoner->getPosition());
    bomber->walkAnimate();
    bomber->runAction(act::sequence(act::moveBy(1.5f, {fromLeft ? 320 : -320, 0}), [bomber] { bomber->throwBomb(); }));
}

void VU5BattleLayer::createBomber(int power) {
    sendAcross(*this, unit::Bomber, power, -30, 500);
}

void VU5BattleLayer::createRogue(int power) {
    VU5UnitLayer* rogue = sendAcross(*this, unit::Rogue, power, 1350, 300);
    rogue->noLifeCost = rogue->immuneTaunt = rogue->immuneCrash = true;
}

VU5UnitLayer* VU5BattleLayer::createStatue(VU5Field* cell, int power, int kind) {
    // Clears the cell first, because placeObstacle then writes its own item type and unit into it.
    cell->cleanItem();
    VU5UnitLayer* stele = placeObstacle(*this, cell, unit::Blank, power);
    const Point foot = cell->getCenter() - Point{0, 55};
    stele->steleKind = kind;
    stele->steleSprite = addMapSprite("stelae1.png", foot, calZorder(foot + Point{0, 28}), FootAnchor);
    return stele;
}

void VU5BattleLayer::createStone(VU5Field* cell) {
    VU5UnitLayer* pillar = placeObstacle(*this, cell, unit::MatrixStone, 200);
    // These two flags are what sets this pillar apart from that of createStone2, besides its power
    // of 200 instead of 100.
    pillar->invulnerable = pillar->noBars = true;
}

void VU5BattleLayer::createStone2(VU5Field* cell) {
    placeObstacle(*this, cell, unit::MatrixStone, 100);
}
