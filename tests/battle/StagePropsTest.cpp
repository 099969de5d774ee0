/*
 * Tests the scenery and special units of single stages: clouds, trees, brambles, cold, the frost
 * goddess, sea monsters, mask dancers, night and split ground. Most tests build a battle for a
 * chosen chapter and stage, set the state they need directly and then call one battle method.
 * Cells hold much of the result, through flags such as isUnderCloud, isNight and isPit, while
 * slower changes are read after a wait.
 */
#include "support/TestBattle.h"

#include "battle/hud/VU5CardLayer.h"
#include "battle/stage/Stage.h"
#include "battle/stage/VU5Tree.h"

#include <gtest/gtest.h>

namespace {

int cellsUnderCloud(const VU5BattleLayer& battle) {
    int count = 0;
    for (const VU5Field* cell : battle.fields)
        count += cell->isUnderCloud;
    return count;
}

// With 5 talents the cloud covers 3 by 3 cells, which is 9. With 6 it covers 5 by 5 without the
// four corners, which is 21. At the corner of the map only the part inside counts: 2 by 2 gives 4,
// and 3 by 3 without one corner gives 8.
TEST(Clouds, CoverTheBlockAroundTheirCellOrMoreForAGiftedBard) {
    const struct {
        int talents;
        GridPos centre;
        int covered;
    } cases[] = {
        {5, {4, 3}, 9},
        {6, {4, 3}, 21},
        {5, {0, 0}, 4},
        {6, {0, 0}, 8},
    };
    for (const auto& [talents, centre, covered] : cases) {
        SCOPED_TRACE(::testing::Message() << talents << " at " << centre.col << "," << centre.row);
        // The tower level is set one above the wanted number of talents.
        TestBattle battle{{.towerLevel = talents + 1}};
        VU5UnitLayer* bard = battle.placeTower(unit::Bard, {8, 4});
        // Clears cover that is already there, so that the count below belongs to the cloud set for
        // this row alone.
        for (VU5Field* cell : battle->fields)
            cell->isUnderCloud = false;
        battle->unCloud(battle->ownSide->cloudField, bard);
        battle->setCloud(&battle.cell(centre), bard);
        EXPECT_EQ(cellsUnderCloud(*battle), covered);
    }
}

// During the drift the side still names the old cell as the cloud's place, but no cell is covered.
// Only on arrival do the place and the covered cells change, both to the new centre.
TEST(Clouds, DriftToTheTappedCellAndLeaveTheOldOneClear) {
    TestBattle battle{{.towerLevel = 7}};
    VU5UnitLayer* bard = battle.placeTower(unit::Bard, {2, 2});
    battle->unCloud(battle->ownSide->cloudField, bard);
    battle->setCloud(&battle.cell({2, 2}), bard);
    battle->moveCloud(&battle.cell({2, 2}), &battle.cell({6, 3}), bard);
    EXPECT_TRUE(battle->ownSide->cloudDrifting);
    EXPECT_EQ(battle->ownSide->cloudField, &battle.cell({2, 2}));
    EXPECT_EQ(cellsUnderCloud(*battle), 0);
    battle.wait(2);
    EXPECT_FALSE(battle->ownSide->cloudDrifting);
    EXPECT_EQ(battle->ownSide->cloudField, &battle.cell({6, 3}));
    EXPECT_EQ(cellsUnderCloud(*battle), 21);
    EXPECT_TRUE(battle.cell({4, 3}).isUnderCloud);
    EXPECT_FALSE(battle.cell({2, 2}).isUnderCloud);
}

// The archer is drawn between two layers of the tree: the image behind it and the cover in front.
// A fighter on the same kind of tree stays in front of both, so its cover is hidden. Removing the
// archer has to hide the cover again.
TEST(Trees, AnArcherStandsInTheCrownOnlyWhileItIsThere) {
    TestBattle battle;
    VU5Field& archerTree = battle.plantTree({3, 3}, treeKind::Green);
    VU5Field& fighterTree = battle.plantTree({5, 3}, treeKind::Green);
    const VU5UnitLayer* archer = battle.placeTower(unit::Archer, archerTree.getGridPos());
    const VU5UnitLayer* fighter = battle.placeTower(unit::Fighter, fighterTree.getGridPos());

    EXPECT_TRUE(archer->onTree);
    EXPECT_LT(archerTree.tree->image->getLocalZOrder(), archer->getLocalZOrder());
    EXPECT_LT(archer->getLocalZOrder(), archerTree.tree->cover->getLocalZOrder());
    EXPECT_TRUE(archerTree.tree->cover->isVisible());
    EXPECT_FALSE(fighter->onTree);
    EXPECT_GT(fighter->getLocalZOrder(), fighterTree.tree->cover->getLocalZOrder());
    EXPECT_FALSE(fighterTree.tree->cover->isVisible());

    battle->unBuildTower(&archerTree);
    EXPECT_FALSE(archerTree.tree->cover->isVisible());
}

// Moving on must undo what placing did: the archer loses its tree flag, the cell loses its tower
// and the cover disappears. The enemy side advances towards lower columns, here from 4 to 3.
TEST(Trees, AnArcherThatAdvancesInAFightBetweenPlayersLeavesTheCrownEmpty) {
    TestBattle battle{{.mode = battleMode::Pvp}};
    VU5Field& treeCell = battle.plantTree({4, 2}, treeKind::Druid);
    const VU5UnitLayer* archer = battle.placeTower(unit::Archer, {4, 2}, EnemySide);
    ASSERT_TRUE(treeCell.tree->cover->isVisible());
    battle->moveForward(EnemySide, 1);
    ASSERT_TRUE(battle.waitUntil([&] { return archer->currentField == &battle.cell({3, 2}); }, 5));
    EXPECT_FALSE(archer->onTree);
    EXPECT_FALSE(treeCell.tower);
    EXPECT_FALSE(treeCell.tree->cover->isVisible());
}

// The kind is given by the test, while the expected power also reflects the difficulty and the
// endless flag set beforehand. A bramble blocks building on its cell.
TEST(Brambles, GrowStrongerWithDifficultyAndInTheEndlessRun) {
    const struct {
        bool endless;
        int difficulty, kind, power;
    } cases[] = {
        {false, difficulties::Normal, 1, 250},
        {false, difficulties::Hell, 3, 7500},
        {true, difficulties::Elite, 2, 4000},
        {true, difficulties::Hell, 4, 400000},
    };
    for (const auto& [endless, difficulty, kind, power] : cases) {
        SCOPED_TRACE(kind);
        TestBattle battle;
        battle->stageEndless = endless;
        battle->difficulty = difficulty;
        VU5Field& cell = battle.cell({3, 3});
        cell.addBramble(kind, &*battle);
        ASSERT_TRUE(cell.placedUnit);
        EXPECT_EQ(cell.placedUnit->power, power);
        EXPECT_FALSE(cell.canBuild);
        // Kind 4 stands on its cell like the others but is not entered in the battle's list of
        // brambles.
        EXPECT_EQ(battle->brambles.contains(cell.placedUnit), kind != 4);
    }
}

TEST(Brambles, LeaveTheAltarAndTheCornerFree) {
    TestBattle battle{{.chapter = 2, .stage = 5}};
    // The corner is 0,0; the other four cells form the 2 by 2 block at columns 5 and 6, rows 2 and
    // 3.
    for (const GridPos kept : {GridPos{0, 0}, {5, 2}, {6, 2}, {5, 3}, {6, 3}})
        EXPECT_FALSE(battle->brambles.contains(battle.cell(kept).placedUnit)) << kept.col << "," << kept.row;
    EXPECT_EQ(battle.cell({2, 1}).placedUnit->hiddenTower, unit::Warlock);
    EXPECT_EQ(battle.cell({8, 3}).placedUnit->killGold, 300);
}

// One temperature with its expected results: whether the battle counts as an ice world, whether
// the player loses a hit point and whether the tower gains a frost count.
struct ColdCase {
    int degrees;
    bool iceWorld, bites, freezes;
};

// Both limits are strict. At 0 nothing happens, at -15 towers freeze but the player is not hurt,
// and at -16 both happen.
TEST(Cold, FreezesBelowZeroAndBitesBelowMinusFifteen) {
    const ColdCase cases[] = {
        {0, false, false, false},
        {-15, false, false, true},
        {-16, true, true, true},
    };
    for (const auto& [degrees, iceWorld, bites, freezes] : cases) {
        SCOPED_TRACE(degrees);
        TestBattle battle{{.chapter = chapters::Frost, .stage = 3}};
        VU5UnitLayer* archer = battle.placeTower(unit::Archer, {3, 3});
        battle->setTemperature(degrees);
        // Winds two counters forward so that the single run below is enough for both the frost and
        // the bite to fall due.
        battle->temperatureTime2 = 150;
        battle->temperatureTime3 = 50;
        const int hp = battle->getHP();
        battle->temperatureThread();
        EXPECT_EQ(battle->northChapter, iceWorld);
        EXPECT_EQ(hp - battle->getHP(), bites ? 1 : 0);
        EXPECT_EQ(archer->frostCount, freezes ? 1 : 0);
        EXPECT_EQ(battle->controlPanel->temperatureText->getString(), fmt::format("{}°C", degrees));
    }
}

// Starting one degree above the floor, 21 runs reach -40, and 42 more, enough for two further
// steps, must not go below it.
TEST(Cold, SinksOneDegreeEveryTwentyOneRunsDownToTheFloor) {
    TestBattle battle{{.chapter = chapters::Frost, .stage = 3}};
    battle.placeTower(unit::Archer, {3, 3});
    battle->setTemperature(-39);
    for (int run = 0; run < 21; ++run)
        battle->temperatureThread();
    EXPECT_EQ(battle->getTemperature(), -40);
    for (int run = 0; run < 42; ++run)
        battle->temperatureThread();
    EXPECT_EQ(battle->getTemperature(), -40);
}

TEST(Cold, GivesItsSecretOnlyOnTheStoryStage) {
    for (const int mode : {battleMode::Story, battleMode::Endless}) {
        SCOPED_TRACE(mode);
        TestBattle battle{{.mode = mode, .chapter = chapters::Frost, .stage = chapters::LastStage}};
        battle.placeTower(unit::Archer, {3, 3});
        battle->setTemperature(-20);
        battle->temperatureThread();
        // Compares two truth values, so the endless run has to end with something other than 40
        // and does not merely go unchecked.
        EXPECT_EQ(battle->currentSecretIndex == 40, mode == battleMode::Story);
    }
}

} // namespace

namespace {

// Returns the first unit of that type, or null if the stage has none, which the caller must check.
VU5UnitLayer* frostGoddess(const TestBattle& battle) {
    for (VU5UnitLayer* unit : battle->enemySide->units)
        if (unit->isType(unit::FrostGoddess))
            return unit;
    return nullptr;
}

// Hit points rise with the difficulty in the story, but an endless run at Normal already starts
// with the 8 million of the Elite story stage.
TEST(FrostGoddess, StandsShieldedWithHitPointsByDifficulty) {
    const struct {
        int mode, difficulty, hp;
    } cases[] = {
        {battleMode::Story, difficulties::Normal, 2'000'000},
        {battleMode::Story, difficulties::Elite, 8'000'000},
        {battleMode::Story, difficulties::Hell, 10'000'000},
        {battleMode::Endless, difficulties::Normal, 8'000'000},
    };
    for (const auto& [mode, difficulty, hp] : cases) {
        SCOPED_TRACE(::testing::Message() << mode << "/" << difficulty);
        TestBattle battle{
            {.mode = mode, .chapter = chapters::Frost, .stage = chapters::LastStage, .difficulty = difficulty}};
        VU5UnitLayer* goddess = frostGoddess(battle);
        ASSERT_TRUE(goddess);
        EXPECT_EQ(goddess->getCurrentField(), &battle.cell({6, 2}));
        EXPECT_EQ(goddess->hp, hp);
        EXPECT_TRUE(goddess->isBoss && goddess->invulnerable && goddess->useFirmHp);
        ASSERT_TRUE(goddess->goddessGlow);
        EXPECT_TRUE(goddess->goddessGlow->isVisible());
    }
}

} // namespace

namespace {

// A column holds four knights, and each further column starts 120 to the left. Knight 0 is at -70
// and knight 4 at -190 with the same height; knight 9 is the second of the third column, so its x
// is -70 - 240 = -310.
TEST(Landmarks, PlaceChargingKnightsInColumnsOfFour) {
    const struct {
        int knight;
        Point start;
    } cases[] = {{0, {-70, 20}}, {3, {-120, -50}}, {4, {-190, 20}}, {7, {-240, -50}}, {9, {-310, -20}}};
    for (const auto& [knight, start] : cases)
        EXPECT_EQ(VU5BattleLayer::getChargeStartPoint(knight), start) << knight;
}

// Medusa evolves into itself, which ends its line. Naga's result is drawn at random, so it is
// sampled 20 times and checked against a range of types.
TEST(Landmarks, EvolveSeaMonstersStepByStep) {
    const struct {
        int from, to;
    } cases[] = {{unit::Fishman, unit::Sepia},      {unit::Sepia, unit::Turtle},      {unit::Turtle, unit::FishmanBig},
                 {unit::FishmanYellow, unit::Naga}, {unit::CrabYellow, unit::Medusa}, {unit::Medusa, unit::Medusa}};
    for (const auto& [from, to] : cases)
        EXPECT_EQ(VU5BattleLayer::getEvolveType(from), to) << from;
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_TRUE(isBetween(VU5BattleLayer::getEvolveType(unit::Naga), unit::CrabRed, unit::CrabYellow));
}

// The border of a map of 11 columns and 6 rows has 2 * (11 + 6) - 4 = 30 cells. The path goes up
// the left side to index 5, along the top to 15, down to 20 and back along the bottom, ending
// beside the start without repeating it.
TEST(Landmarks, RingTheMermaidsMapClockwiseFromTheBottomLeft) {
    const GridPath border = VU5BattleLayer::getMermaidHomeErrorPath();
    ASSERT_EQ(border.size(), 30u);
    const struct {
        int index;
        GridPos cell;
    } cases[] = {{0, {0, 0}}, {5, {0, 5}}, {6, {1, 5}}, {15, {10, 5}}, {16, {10, 4}}, {20, {10, 0}}, {29, {1, 0}}};
    for (const auto& [index, cell] : cases)
        EXPECT_EQ(border[index], cell) << index;
}

// An odd count would leave a dancer without a partner, so each mask must come up an even number of
// times. Removing all 14 makes the battle deal again within about a second, and the second round
// checks that new deal too.
TEST(Landmarks, DealMaskDancersInPairsAndDealAgainWhenAllAreGone) {
    TestBattle battle{{.chapter = chapters::Wolves, .stage = chapters::LastStage}};
    const auto dealt = [&] {
        std::map<int, int> masks;
        for (VU5UnitLayer* dancer : battle->ownSide->maskDancers)
            ++masks[dancer->maskType];
        return masks;
    };
    for (int deal = 0; deal < 2; ++deal) {
        ASSERT_EQ(battle->ownSide->maskDancers.size(), 14u);
        for (const auto& [mask, count] : dealt())
            EXPECT_EQ(count % 2, 0) << mask;
        for (VU5UnitLayer* dancer : battle->ownSide->maskDancers)
            battle->unBuildTower(dancer);
        battle.wait(1.1);
    }
}

/// A dancer comes in as a dancer and leaves showing its mask. A matched pair takes nothing from the count of the kind
/// that it showed, so where each class may stand only once, a class that stands stays closed.
TEST(Landmarks, AMatchedPairOfDancersLeavesTheCountsOfItsKind) {
    TestBattle battle{{.chapter = chapters::Wolves, .stage = chapters::LastStage}};
    std::map<int, std::vector<GridPos>> cellsByMask;
    for (const VU5UnitLayer* dancer : battle->ownSide->maskDancers)
        cellsByMask[dancer->maskType].push_back(dancer->currentField->getGridPos());
    // Takes the first mask that at least two dancers share. Which mask that is depends on the
    // deal, so the kind is read from the result and not fixed here.
    const auto pair = std::ranges::find_if(cellsByMask, [](const auto& entry) { return entry.second.size() >= 2; });
    ASSERT_NE(pair, cellsByMask.end());
    const int kind = pair->first;
    const int breakersBefore = battle->ownSide->breakerKindCount;
    battle->changeGold(1000);

    battle.tapCell(pair->second[0]);
    battle.tapCell(pair->second[1]);
    battle.wait(1);
    EXPECT_EQ(battle->ownSide->maskDancers.size(), 12u);
    // Lowering this count for each of the two leaving dancers would make it -2.
    EXPECT_EQ(battle->towerCountByType[kind], 0) << kind;
    EXPECT_EQ(battle->ownSide->breakerKindCount, breakersBefore);
}

} // namespace

namespace {

/// The columns that lie in the dark when the night is laid at this hour on a map 1300 wide.
std::vector<int> darkColumns(TestBattle& battle, int hour) {
    const std::int64_t now = wallClock().now();
    // Shifts the local clock so that it shows exactly the wanted hour, whenever the test runs. At
    // 10:00 UTC, 36000 seconds into the day, hour 9 gives an offset of 32400 - 36000 = -3600.
    wallClock().setUtcOffset(static_cast<int>(hour * 3600 - now % 86400));
    battle->map->mapWidth = 1300;
    // The same battle is used for several hours, so the darkness of the previous call has to be
    // cleared first.
    for (VU5Field* cell : battle->fields)
        cell->isNight = false;
    battle->setNightMap();
    std::vector<int> columns;
    // One row is enough, as each column has a single cell in it; this keeps a column from being
    // listed more than once.
    for (const VU5Field* cell : battle->fields)
        if (cell->isNight && cell->row == 0)
            columns.push_back(cell->col);
    return columns;
}

// Before noon the number of lit columns on the left equals the hour, so at 9 the dark starts at
// column 9. After noon the dark grows from the left by one column an hour, so 15 gives columns 0
// to 2. Midnight is all dark and noon all light.
TEST(Night, DrawsBackInTheMorningAndComesFromTheLeftAfterNoon) {
    TestBattle battle{{.chapter = chapters::Goblins, .stage = 8}};
    int columns = 0;
    for (const VU5Field* cell : battle->fields)
        columns += cell->row == 0;
    // With fewer columns the dark part expected at 9 would shrink to almost nothing and prove
    // little.
    ASSERT_GE(columns, 11);
    std::vector<int> all(columns);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(darkColumns(battle, 9), std::vector<int>(all.begin() + 9, all.end()));
    EXPECT_EQ(darkColumns(battle, 15), (std::vector{0, 1, 2}));
    EXPECT_EQ(darkColumns(battle, 0), all);
    EXPECT_EQ(darkColumns(battle, 12), std::vector<int>{});
}

} // namespace

namespace {

// Only one unit is passed in, but the boss stands on the same spot and must be spared. The other
// unit is removed at once, while the pit stays open for a moment and has closed again by 0.3 s.
TEST(SplitGround, OpensForAMomentUnderWhoeverStandsThereButBosses) {
    TestBattle battle;
    const Point place = battle.cell({4, 2}).getUnitPosition();
    const Strong<VU5UnitLayer> hit = battle.standMonster(unit::Cateran, place);
    const Strong<VU5UnitLayer> boss = battle.standMonster(unit::Cateran, place);
    boss->isBoss = true;
    battle->splitGround(hit);
    EXPECT_TRUE(hit->removed);
    EXPECT_FALSE(boss->removed);
    EXPECT_TRUE(battle.cell({4, 2}).isPit);
    battle.wait(0.3);
    EXPECT_FALSE(battle.cell({4, 2}).isPit);
}

} // namespace
