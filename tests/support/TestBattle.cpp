/*
 * Sets up real battles without the menus and gives tests direct ways to place units, call waves
 * and pass time. A plan flows through enter(), which prepares the player, initialises a battle
 * layer for the plan's mode and puts its scene on stage. The helpers then work on whichever battle
 * is current, so they need one to be on stage.
 */
#include "support/TestBattle.h"

#include "battle/waves/VU5WaveTag.h"
#include "framework/BaseScene.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "tables/maps/VU5Map.h"

namespace {

// Every stage of the normal difficulty is recorded as passed with full HP, and every tower in the
// list gets the plan's levels. Other difficulties are left alone.
void makeVeteran(const BattlePlan& plan) {
    constexpr int FullHp = 10;
    for (int chapter = 0; chapter < chapters::Count; ++chapter) {
        for (int stage = 0; stage < chapters::StagesEach; ++stage)
            chapterInfo().setChapter(difficulties::Normal, chapter, stage, FullHp);
    }
    for (VU5TowerStruct& tower : towerInfo().towerList) {
        tower.setLevel(plan.towerLevel);
        for (SkillLevel& skill : tower.skills)
            skill.level = plan.skillLevel;
    }
}

void show(Scene* scene) {
    BaseScene* scenes = BaseScene::getInstance();
    // The very first scene has nothing to replace, so it needs a mode of its own.
    scenes->setCurrentScene(scene, scenes->getCurrentScene() ? SCENE_SET_MODE::Replace : SCENE_SET_MODE::First);
    director().step();
}

} // namespace

TestBattle::TestBattle(const BattlePlan& plan) {
    global().initInfo();
    // The veteran's levels are set before enter() runs the plan's prepare function, so that
    // function can still override them. A later enter() does not repeat this step and keeps the
    // player as he is.
    if (plan.veteran)
        makeVeteran(plan);
    enter(plan);
}

void TestBattle::enter(const BattlePlan& plan) {
    if (plan.prepare)
        plan.prepare();
    VU5BattleLayer* battle = VU5BattleLayer::createInScene();
    switch (plan.mode) {
    case battleMode::Pvp: battle->initModePvp(plan.kind); break;
    case battleMode::Dungeon: battle->initModeDungeon(plan.difficulty); break;
    case battleMode::WorldBoss: battle->initModeWorld(plan.kind); break;
    case battleMode::Endless:
        // Chapter -1 gives stageEndless = false and passes -1 as the stage too, whatever the plan
        // says; chapter 2 with stage 5 gives true and passes 2 and 5.
        battle->stageEndless = plan.chapter >= 0;
        battle->initEndless(plan.chapter, battle->stageEndless ? plan.stage : -1, &towerInfo());
        break;
    default: battle->initModeStage(plan.mode, plan.difficulty, plan.chapter, plan.stage, &towerInfo());
    }
    show(battle->getBattleScene());
}

void TestBattle::leave() {
    show(Scene::create());
    director().step();
}

VU5UnitLayer* TestBattle::placeTower(int type, GridPos place, bool side) {
    VU5BattleLayer& battle = **this;
    battle.battleRunning = true;
    return battle.buildTower(type, &cell(place), &battle.getFriendArray(side));
}

// The monster is enlisted and reset before it is given the map's path, and its logic starts last,
// when it is already marching.
VU5UnitLayer* TestBattle::spawnMonster(int type, int power) {
    VU5BattleLayer& battle = **this;
    battle.battleRunning = true;
    VU5UnitLayer* monster = VU5UnitLayer::create(type, 1, power, EnemySide, true);
    battle.enlist(monster);
    monster->reset();
    battle.processMonsterPath(battle.map->path, monster, true);
    monster->marching = true;
    monster->march();
    monster->marchSet();
    monster->logicThreadStart();
    return monster;
}

// Unlike spawnMonster(), this assigns no path and starts no march. The position is set before
// enlisting because the drawing order is calculated from it.
VU5UnitLayer* TestBattle::standMonster(int type, Point position, int power) {
    VU5BattleLayer& battle = **this;
    battle.battleRunning = true;
    VU5UnitLayer* monster = VU5UnitLayer::create(type, 1, power, EnemySide, true);
    monster->stationary = true;
    monster->setPosition(position);
    battle.enlist(monster, VU5BattleLayer::calZorder(position));
    monster->reset();
    monster->idleAnimate();
    monster->logicThreadStart();
    return monster;
}

void TestBattle::callWave() {
    VU5BattleLayer& battle = **this;
    // A failed assertion returns from this function only, so the calling test carries on unless it
    // checks for the failure.
    ASSERT_FALSE(battle.waveTags.empty()) << "no wave is on offer";
    battle.touchWaveTag(battle.waveTags.front(), false);
    battle.cleanAllWaveTag();
}

bool TestBattle::waitUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before each step, so one that already holds costs no game time. It
    // is asked once more for the result, which also covers the last step; it should therefore have
    // no side effects.
    for (long steps = std::lround(limitSeconds * StepsPerSecond); steps > 0 && !condition(); --steps)
        wait(StepSeconds);
    return condition();
}

void TestBattle::tapCell(GridPos place) {
    // The cell's centre is in the map node's coordinates, while a tap needs a point in world
    // space.
    game.tap(currentBattle()->mapNode->convertToWorldSpace(cell(place).getCenter()));
}
