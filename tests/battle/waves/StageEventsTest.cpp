/*
 * Plays the special events of stages on small battles and checks their outcome: missiles, storms,
 * a spreading corruption, barrels, lessons, the ancient tree and endless waves. Most cases come
 * from a table of settings and expected results, with a new battle for each row so that nothing
 * carries over. A test sets the battle's fields directly, then either calls the event's method at
 * once or schedules its thread and lets time run with wait or waitUntil. Where timing matters, the
 * waits stop just before and just after the expected moment.
 */
#include "battle/waves/VU5WaveManager.h"
#include "model/player/VU5PlayerInfo.h"
#include "scenes/guide/VU5GuideEngine.h"
#include "support/TestBattle.h"
#include "tables/maps/VU5Map.h"
#include "tables/waves/VU5MonsterData.h"
#include "tables/waves/VU5Wave.h"

namespace {

int scorchedCells(TestBattle& battle) {
    return battle->fields.countIf([](const VU5Field* cell) { return cell->isScorched; });
}

} // namespace

TEST(HellMissiles, ASalvoAimsAtEachTowerOnceAndOnlyInHell) {
    const struct {
        int difficulty, missiles;
    } cases[] = {{difficulties::Hell, 3}, {difficulties::Normal, 0}, {difficulties::Elite, 0}};
    for (const auto& [difficulty, missiles] : cases) {
        TestBattle battle{{.difficulty = difficulty}};
        UnitList towers;
        for (GridPos place : GridPath{{2, 1}, {6, 1}, {10, 1}}) {
            VU5UnitLayer* tower = battle.placeTower(unit::Archer, place);
            // The reset follows the new basic value so that the tower starts the salvo with it. A
            // blast then takes 1000 / 5 = 200, which leaves the 800 tested below.
            tower->setFirmHpBasic(1000);
            tower->reset();
            towers.add(tower);
        }
        battle->hellT01Flag = true;
        battle->hellT01Time = 0;
        battle->schedule(&VU5BattleLayer::hellT01Thread, 0.01f);
        battle.wait(1.5);
        EXPECT_TRUE(battle->hellMissileTargets.empty()) << "the first missile leaves 2.1 s into the salvo";

        // Leaves room for three launches 2.1 s apart and 2 s more for the last missile to land.
        battle.wait(3 * 2.1 + 2);
        EXPECT_EQ(battle->hellMissileTargets.size(), missiles) << difficulty;
        EXPECT_EQ(battle->hellMissilesLeft, 0) << "the salvo ends when every tower has been aimed at";
        for (VU5UnitLayer* tower : towers) {
            // With three targets in the list and each of the three towers among them, no tower can
            // have been aimed at twice.
            EXPECT_EQ(battle->hellMissileTargets.contains(tower), missiles > 0);
            if (missiles > 0)
                EXPECT_LE(tower->hp, 800) << "a blast takes a fifth of what a tower can bear";
        }
    }
}

TEST(Storms, ThreeSmallStormsLayTheSecretRoadBareOnce) {
    constexpr int RoadSecret = 19;
    TestBattle battle;
    VU5Field& road = battle.cell({4, 2});
    road.secretNoBuild = true;
    // Each pair holds the sweeps counted and the secret index expected after one more storm. The
    // index stays at -1 for two sweeps and becomes 19 on the third. The fourth storm finds the
    // cell no longer marked, so the count stays at 3.
    for (const auto& [sweeps, found] : {std::pair{1, -1}, {2, -1}, {3, RoadSecret}, {3, RoadSecret}}) {
        battle->stormSmall(&road);
        EXPECT_EQ(road.secretRoadCount, sweeps);
        EXPECT_EQ(battle->currentSecretIndex, found);
    }
    EXPECT_FALSE(road.secretNoBuild);

    // A cell without the secret mark is not counted, even when a storm passes over it.
    VU5Field& plain = battle.cell({6, 2});
    battle->stormSmall(&plain);
    EXPECT_EQ(plain.secretRoadCount, 0);
}

TEST(Storms, TheStormGodComesWhereTheBigStormMeetsASmallOne) {
    // The two distances fix the limit: exactly 20 still counts as a meeting, and half a point more
    // does not.
    for (const auto& [apart, comes] : {std::pair{20.f, true}, {20.5f, false}}) {
        TestBattle battle;
        battle->stormSecretFlag = true;
        battle->stormSmall(&battle.cell({4, 2}));
        // The big storm is placed relative to where the small one really stands, so the test does
        // not depend on how a cell turns into a position.
        const Point small = battle->mapNode->getChildByTag(mapTag::SmallStorm)->getPosition();
        Sprite* storm = battle->addMapSprite("storm1.png", small + Point{apart, 0});
        battle->stormSprites.add(storm);
        battle->stormThread();
        EXPECT_EQ(battle->stormGodShown, comes) << apart;
        // The meeting uses the flag up, so the storm god cannot be called twice by it; a miss
        // leaves it set for a later try.
        EXPECT_EQ(battle->stormSecretFlag, !comes);
    }
}

// Two earlier waves raise the power on Normal from 70 to 98, which is 70 * 1.4. Hell gives the
// same 98, while Elite reaches 140. The count of 12 does not grow, and each call adds one to the
// number of earlier waves.
TEST(Storms, FogDemonWavesGrowWithEachOne) {
    const struct {
        int difficulty, earlier, power;
    } cases[] = {{difficulties::Normal, 0, 70},
                 {difficulties::Normal, 2, 98},
                 {difficulties::Hell, 2, 98},
                 {difficulties::Elite, 2, 140}};
    for (const auto& [difficulty, earlier, power] : cases) {
        TestBattle battle{{.difficulty = difficulty}};
        battle->fogDemonWaves = static_cast<float>(earlier);
        battle->fogDemonBegin();
        ASSERT_FALSE(battle->waveManager->activeWaves.empty());
        const VU5Wave& wave = *battle->waveManager->activeWaves.back();
        EXPECT_EQ(wave.power, power) << difficulty << " " << earlier;
        EXPECT_EQ(wave.count, 12);
        EXPECT_EQ(battle->fogDemonWaves, earlier + 1);
    }
}

TEST(DemonLord, CorruptsOneMoreRingOfBuildingCellsEachTime) {
    TestBattle battle;
    for (VU5Field* cell : battle->fields)
        cell->canBuild = true;
    // One neighbour of the lord's cell is closed to building, so the first ring of 8 cells has to
    // yield 7.
    battle.cell({7, 3}).canBuild = false;
    VU5UnitLayer* lord = battle.standMonster(unit::DemonLord, battle.cell({6, 3}).getUnitPosition());
    ASSERT_EQ(lord->getCurrentField(), &battle.cell({6, 3}));

    battle->demonLordSpread(lord);
    EXPECT_EQ(scorchedCells(battle), 7) << "the ring round its cell, but for the one that is no building place";
    EXPECT_FALSE(battle.cell({6, 3}).isScorched);
    EXPECT_FALSE(battle.cell({7, 3}).isScorched);
    battle->demonLordSpread(lord);
    // The second ring is the edge of a 5 by 5 square, 25 - 9 = 16 cells, and the 7 from the first
    // call stay scorched.
    EXPECT_EQ(scorchedCells(battle), 7 + 16);

    // A radius as long as the longer side of the map reaches its far edge from whichever cell the
    // lord stands on, so the loop below is sure to cover the map.
    const int widest = std::max(battle->map->rowCount, battle->map->columnCount);
    while (lord->spreadRadius <= widest)
        battle->demonLordSpread(lord);
    // The two cells left over are the lord's own and the one closed to building.
    EXPECT_EQ(scorchedCells(battle), battle->fields.size() - 2);
    battle->demonLordSpread(lord);
    EXPECT_EQ(lord->spreadRadius, widest + 1) << "past the map, nothing changes";
}

TEST(Barrels, SailorsThrowThemDownTheDeckFromTheShipsSide) {
    const struct {
        int chapter, stage;
        bool rightward;
    } cases[] = {{chapters::Bandits, 8, false}, {chapters::Pirates, 0, true}, {chapters::Pirates, 14, true}};
    for (const auto& [chapter, stage, rightward] : cases) {
        TestBattle battle{{.chapter = chapter, .stage = stage}};
        battle->createBucket(10, 226);
        const VU5UnitLayer* barrel = battle->enemySide->units.back();
        ASSERT_TRUE(barrel->isType(unit::Bucket));
        const float width = battle->map->mapWidth;
        // The barrel starts and ends 30 points outside the map, so it comes into view and leaves
        // it while rolling. Its height stays at 226, and only the order of the two ends tells the
        // sides apart.
        EXPECT_EQ(barrel->path,
                  (rightward ? PointPath{{-30, 226}, {width + 30, 226}} : PointPath{{width + 30, 226}, {-30, 226}}))
            << chapter << "-" << stage;
    }
}

// On Normal the checks fall at 4.05 s for five barrels, at 9.95 s with no iron barrel due, and at
// 10.05 s with one due. The next barrel, at 10.4 s, is the iron one and clears the flag, which is
// seen at 10.85 s, before another barrel at 11.2 s could take the last place in the list.
TEST(Barrels, RollInFasterAndIronOnesRarerByDifficulty) {
    const struct {
        int difficulty;
        double barrelSeconds, ironSeconds;
    } cases[] = {{difficulties::Normal, 0.8, 10}, {difficulties::Elite, 0.7, 15}, {difficulties::Hell, 0.6, 30}};
    for (const auto& [difficulty, barrelSeconds, ironSeconds] : cases) {
        TestBattle battle{{.difficulty = difficulty}};
        battle.forgetProps();
        battle->battleRunning = true;
        battle->schedule(&VU5BattleLayer::bucketThread, 0.1f);
        battle.wait(barrelSeconds * 5 + 0.05);
        EXPECT_EQ(battle->barrelsMade, 5) << difficulty;
        battle.wait(ironSeconds - barrelSeconds * 5 - 0.1);
        EXPECT_FALSE(battle->ironBarrelNext);
        battle.wait(0.1);
        EXPECT_TRUE(battle->ironBarrelNext) << difficulty;
        battle.wait(barrelSeconds);
        EXPECT_TRUE(battle->enemySide->units.back()->isType(unit::IronBucket));
        EXPECT_FALSE(battle->ironBarrelNext);
    }
}

namespace {

VU5GuideEngine& lessons() {
    return *VU5GuideEngine::getInstance();
}

/// A monster of a wave that the monster loop looks after, standing still.
VU5UnitLayer* standFromWave(TestBattle& battle, int wave, Point position, int type = unit::Cateran) {
    VU5UnitLayer* monster = battle.standMonster(type, position);
    // The lessons look at the wave a monster came from, so a monster stood by hand needs the
    // number set.
    monster->spawnWave = wave;
    return monster;
}

} // namespace

// The rows for one lesson differ in a single thing to show what triggers it. In stage 4 a monster
// of wave 2 starts lesson 115 at 49 points from the cell but not at 51, and a monster of wave 3 is
// ignored near the cell that wave 2 watches. Lessons have their own reach: 59 still works for 116
// and 159 for 101.
TEST(LessonTriggers, AMonsterNearTheCellStopsTheFightAndPaysForTheTowersToBuild) {
    const struct {
        int stage, wave;
        GridPos near;
        float offset; ///< from the cell's centre
        int lesson;   ///< -1: none begins
        GridPos opened;
        std::vector<int> towers;
    } cases[] = {
        {4, 2, {2, 1}, 49, 115, {3, 1}, {unit::Fighter, unit::Dwarf}},
        {4, 2, {2, 1}, 51, -1, {3, 1}, {}},
        {4, 3, {2, 3}, 59, 116, {3, 3}, {unit::Fighter, unit::Dwarf, unit::Hammerman}},
        {4, 3, {2, 1}, 0, -1, {3, 3}, {}},
        {0, 3, {4, 2}, 0, -1, {4, 2}, {}}, // the lesson on upgrades waits for the first one
        {0, 2, {2, 2}, 159, 101, {2, 2}, {unit::Mage}},
    };
    for (const auto& [stage, wave, near, offset, lesson, opened, towers] : cases) {
        TestBattle battle{{.stage = stage, .veteran = false}};
        ASSERT_TRUE(battle->isTeachBattle);
        lessons().teachEnd();
        // Closes the cell first, so that finding it open afterwards can only be the lesson's
        // doing.
        battle->getField(opened)->canBuild = false;
        const int gold = battle->getGold();
        // Rows where no lesson begins expect the id to stay as it was, whatever it was, so it is
        // kept here.
        const int lessonBefore = lessons().teachId;
        standFromWave(battle, wave, battle.cell(near).getCenter() + Point{offset, 0});
        battle.wait(0.05);

        const std::string which = fmt::format("stage {} wave {} at {}", stage, wave, offset);
        EXPECT_EQ(lessons().teachId, lesson >= 0 ? lesson : lessonBefore) << which;
        int cost = 0;
        for (int tower : towers)
            cost += VU5UnitLayer::getCost(tower);
        // The gold must rise by just the cost of the towers named in the row, and by 0 where none
        // are named.
        EXPECT_EQ(battle->getGold() - gold, cost) << which;
        EXPECT_EQ(battle.cell(opened).canBuild, lesson >= 0) << which;
        // While a lesson runs, the wave manager's spawning thread is off, so no further monster
        // joins the fight.
        EXPECT_EQ(battle->waveManager->isScheduled(&VU5WaveManager::createThread), lesson < 0) << which;
    }
}

TEST(LessonTriggers, TheFirstLessonsMonstersCannotBeHurtUntilTheyAreExplained) {
    TestBattle battle{{.stage = 0, .veteran = false}};
    lessons().teachEnd();
    // Both stand far from the cell at {2, 2} that triggers the lesson, so at first only the number
    // of their wave sets them apart.
    Strong<VU5UnitLayer> early = standFromWave(battle, 2, battle.cell({8, 2}).getCenter());
    Strong<VU5UnitLayer> later = standFromWave(battle, 3, battle.cell({9, 2}).getCenter());
    battle.wait(0.05);
    EXPECT_TRUE(early->untouchable && early->invulnerable);
    EXPECT_FALSE(later->untouchable || later->invulnerable);

    standFromWave(battle, 2, battle.cell({2, 2}).getCenter());
    battle.wait(0.05);
    EXPECT_EQ(lessons().teachId, 101);
    EXPECT_TRUE(early->untouchable && early->invulnerable) << "until the lesson clears them";
}

TEST(AncientTree, FallsWhenAnAreaTakesItsLastHitPoints) {
    for (const bool endless : {false, true}) {
        TestBattle battle{{.chapter = chapters::Forest, .stage = chapters::LastStage}};
        battle->stageEndless = endless;
        battle->battleRunning = true;
        battle->createTreeFinalBoss();
        Weak<VU5UnitLayer> tree;
        ASSERT_TRUE(battle.waitUntil(
            [&] { return tree = battle->enemySide->units.findIf([](auto* unit) { return unit->isTreeAncient; }); }, 5));
        tree->hp = 0;     // as a blast or a poison leaves it, with no projectile to follow
        battle.wait(2.5); // the endless change plays for 2.2 s first
        // The handle is weak and turns empty once the tree is gone, so an empty handle counts as
        // fallen just like a dead tree.
        EXPECT_TRUE(!tree || tree->isDead()) << "endless " << endless;
    }
}

namespace {

/// Wakes the ancient tree of the forest's last stage, and waits until it has taken root.
Weak<VU5UnitLayer> wakeAncientTree(TestBattle& battle) {
    battle->battleRunning = true;
    battle->createTreeFinalBoss();
    Weak<VU5UnitLayer> tree;
    battle.waitUntil(
        [&] { return tree = battle->enemySide->units.findIf([](auto* unit) { return unit->isTreeAncient; }); }, 5);
    // The result is empty if no tree appears within 5 s, so callers assert it before use.
    return tree;
}

void cutVines(TestBattle& battle) {
    for (VU5UnitLayer* vine : battle->vines)
        vine->demage(100'000'000, false, 10'000, true);
}

} // namespace

TEST(AncientTree, HidesBehindItsBranchesFromEachVineMagicToTheFallOfItsLastVine) {
    TestBattle battle{{.chapter = chapters::Forest, .stage = chapters::LastStage}};
    const Weak<VU5UnitLayer> tree = wakeAncientTree(battle);
    ASSERT_TRUE(tree);
    // The two states are not opposites: while the branches move, one flag may have changed and the
    // other not, and then neither state holds. Testing both flags each way catches a tree that is
    // left half hidden.
    const auto sheltered = [&] { return tree->invulnerable && tree->concealed; };
    const auto exposed = [&] { return !tree->invulnerable && !tree->concealed; };

    // The second round begins with the branches already raised by the end of the first, which
    // shows that the cycle repeats and does not work just once.
    for (int magic = 0; magic < 2; ++magic) {
        SCOPED_TRACE(magic);
        ASSERT_TRUE(battle.waitUntil([&] { return !battle->vines.empty(); }, 20));
        EXPECT_TRUE(sheltered()) << "while the vines live";
        battle.wait(1);
        EXPECT_TRUE(sheltered());
        cutVines(battle);
        ASSERT_TRUE(battle.waitUntil(exposed, 2)) << "once the last vine has fallen";
        battle.wait(1);
        EXPECT_TRUE(exposed());
        // The next magic raises the branches at once, before its vines have grown.
        ASSERT_TRUE(battle.waitUntil([&] { return tree->invulnerable; }, 20));
        EXPECT_TRUE(battle->vines.empty());
        // The wait above ends as soon as the tree is invulnerable; the concealment may follow a
        // little later, and 0.3 s is the time it is given.
        battle.wait(0.3);
        EXPECT_TRUE(sheltered());
    }
}

TEST(AncientTree, IsShotByTheTowersOnceItsBranchesAreDown) {
    TestBattle battle{{.chapter = chapters::Forest, .stage = chapters::LastStage}};
    const Weak<VU5UnitLayer> tree = wakeAncientTree(battle);
    ASSERT_TRUE(tree);
    ASSERT_TRUE(battle.waitUntil([&] { return !battle->vines.empty(); }, 20));
    cutVines(battle);
    ASSERT_TRUE(battle.waitUntil([&] { return !tree->invulnerable; }, 2));
    battle.placeTower(unit::Archer, {4, 1});
    // Read after the vines have fallen, so that a loss can only come from the 3 s under the
    // tower's fire.
    const int untouched = tree->hp;
    battle.wait(3);
    EXPECT_LT(tree->hp, untouched);
}

TEST(EndlessWaves, TakeTheTwoPathsOfTheEndlessMapInTurn) {
    TestBattle battle{{.mode = battleMode::Endless, .chapter = -1}};
    ASSERT_EQ(battle->mapId, mapIds::EndlessDefault);
    ASSERT_FALSE(battle->map->path2.empty());
    battle.forgetProps();
    for (const auto& [wave, entrance] : {std::pair{1, &VU5Map::path}, {2, &VU5Map::path2}, {3, &VU5Map::path}}) {
        battle->setWave(wave);
        auto* copy = make<VU5Wave>();
        copy->monsterType = unit::Cateran;
        copy->count = copy->remaining = 1;
        battle->createMonsterOnce(copy);
        // Monsters of the earlier rounds stay on the field, so their number equals the wave, and
        // the last in the list is the new one.
        ASSERT_EQ(battle->enemySide->units.size(), wave) << "one monster a spawn";
        const Point at = battle->enemySide->units.back()->getPosition();
        const auto distanceTo = [&](const GridPath VU5Map::*path) {
            const GridPos entrance = (battle->map->*path).front();
            // A cell is 100 points wide, so {col, row} has its centre at col * 100 + 50 and row *
            // 100 + 50. Which entrance is nearer is enough to tell the path, without knowing the
            // exact spot a monster starts from.
            return at.distance({entrance.col * 100 + 50.f, entrance.row * 100 + 50.f});
        };
        const auto other = entrance == &VU5Map::path ? &VU5Map::path2 : &VU5Map::path;
        EXPECT_LT(distanceTo(entrance), distanceTo(other)) << wave;
    }
}

TEST(EndlessWaves, DrawTheirMonstersFromTheMixOfTheirMap) {
    // The two rows for map 3 mark where its mix changes: round 49 still gives model 7, round 50
    // gives model 8. Round 0 differs between maps although the call takes only the round, so the
    // map has to come from the player's choice set in prepare.
    const struct { int mapIndex, round, model; } cases[] = {{1, 0, 1}, {3, 49, 7}, {3, 50, 8}, {4, 0, 14}, {0, 0, 4}};
    for (const auto& [mapIndex, round, model] : cases) {
        TestBattle battle{{.mode = battleMode::Endless, .chapter = -1, .prepare = [mapIndex] {
                               playerInfo().endlessMap = mapIndex;
                           }}};
        EXPECT_EQ(VU5MonsterData::getEndlessWave(round)->modelType, model) << "map " << battle->mapId;
    }
}
