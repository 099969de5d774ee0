/*
 * Follows ordinary waves from the offer of a wave tag to the last kill, and checks the paths
 * monsters take and what they leave when they die. The stage's own waves are replaced by rows of
 * text, a wave is called, and time runs in steps of a tenth of a second until the expected moment.
 * Kills are made by setting hit points to 0, which takes effect only when the battle runs on, so a
 * short wait follows each.
 */
#include "battle/ball/VU5Aoe.h"
#include "battle/waves/VU5WaveManager.h"
#include "battle/waves/VU5WaveTag.h"
#include "support/TestBattle.h"
#include "tables/maps/VU5Map.h"
#include "tables/waves/VU5MonsterData.h"

namespace {

/// Replaces the waves of the stage, and offers the first.
void script(TestBattle& battle, std::string_view rows) {
    // The old waves go before the new rows are read, and the old tags before a new one is added,
    // so the tag offered belongs to the first of the new rows.
    battle->stageGroup->waves.clear();
    VU5MonsterData::analyse(battle->stageGroup, rows);
    battle->cleanAllWaveTag();
    battle->addWaveTag();
}

/// Without the pillar that stands on the stage.
UnitList monsters(TestBattle& battle) {
    return battle->enemySide->units.filter([](const VU5UnitLayer* enemy) { return !enemy->isType(unit::MatrixStone); });
}

void killAll(TestBattle& battle) {
    for (VU5UnitLayer* monster : monsters(battle))
        monster->hp = 0;
}

} // namespace

TEST(WaveFlow, ReleaseOneMonsterEveryEighteenTicks) {
    // Eighteen ticks of 0.1 s make 1.8 s, divided by the speed. At speed 1 the checks fall at 3.45
    // s and 3.65 s, on either side of the second monster at 3.6 s.
    for (const auto& [speed, period] : {std::pair{1, 1.8}, {2, 0.9}, {3, 0.6}}) {
        TestBattle battle;
        script(battle, "骷髅战士 4 数量:3");
        battle->speed = speed;
        battle.callWave();
        battle.wait(2 * period - 0.15);
        EXPECT_EQ(monsters(battle).size(), 1);
        battle.wait(0.2);
        EXPECT_EQ(monsters(battle).size(), 2);
        EXPECT_EQ(battle->getCurrentMonsterNumber(), 1);
    }
}

TEST(WaveFlow, NextIsOfferedAtSixMonstersAndTheLastMustBeWipedOut) {
    TestBattle battle;
    script(battle, "骷髅战士 4 数量:7\n骷髅战士 4 数量:1");
    battle.callWave();
    // Seven monsters at 1.8 s each need 12.6 s, so the whole wave is out and none has been killed.
    // Seven is one too many for the next tag.
    battle.wait(13.5);
    ASSERT_EQ(monsters(battle).size(), 7);
    EXPECT_TRUE(battle->waveTags.empty());

    const int gold = battle->getGold();
    monsters(battle).front()->hp = 0;
    battle.wait(0.3);
    EXPECT_EQ(battle->getGold() - gold, battle->stageGroup->getWave(0)->money);
    EXPECT_EQ(battle->getKill(), 1);
    ASSERT_FALSE(battle->waveTags.empty());

    battle.callWave();
    battle.wait(2.5);
    // No wave is left to come, yet the battle goes on while monsters of the last one live.
    EXPECT_FALSE(battle->battleOver);
    killAll(battle);
    battle.wait(0.3);
    EXPECT_TRUE(battle->battleOver);
}

TEST(WaveFlow, EarlyCallPaysByWhatIsLeftOfTheCountdown) {
    TestBattle battle;
    script(battle, "骷髅战士 4\n骷髅战士 4\n骷髅战士 4\n骷髅战士 4\n骷髅战士 4");
    battle.callWave();
    // Of 300 ticks, 240 left pay 25, 150 left pay 17, and 6 left pay nothing.
    for (const auto& [ticksRun, bonus] : {std::pair{60, 25}, {150, 17}, {294, 0}}) {
        battle->addWaveTag();
        battle->waveTags.front()->tickMax = 300;
        battle->waveTags.front()->countdownTick = ticksRun;
        const int gold = battle->getGold();
        battle.callWave();
        EXPECT_EQ(battle->getGold() - gold, bonus);
    }

    battle->addWaveTag();
    battle->waveTags.front()->tickMax = 10;
    // Ten ticks last 1 s, so the countdown ends within this wait. Four waves have been called by
    // hand, which makes this the fifth and last.
    battle.wait(1.3);
    EXPECT_EQ(battle->getWave(), 5) << "a countdown that runs out starts the wave";
    battle->addWaveTag();
    EXPECT_TRUE(battle->waveTags.empty()) << "there is no sixth wave";
}

TEST(WaveFlow, TagWarnsUntilThereIsATowerThatReveals) {
    TestBattle battle;
    script(battle, "扒手 4");
    battle.wait(0.2);
    const VU5WaveTag& tag = *battle->waveTags.front();
    EXPECT_EQ(tag.typeIcon->pictureName(), "waveType2.png");
    EXPECT_TRUE(tag.lackSign->isVisible());
    battle.placeTower(unit::Sage, battle->map->towerPositions.front());
    battle.wait(0.2);
    EXPECT_FALSE(tag.lackSign->isVisible());
}

TEST(WaveFlow, ExtraWavesComeOneAfterTheOther) {
    TestBattle battle;
    battle->waveManager->addOneWaveMonster(4, unit::Cateran, 1, 0);
    battle->waveManager->addOneWaveMonster(4, unit::Gang, 1, 0);
    battle.wait(7);
    EXPECT_EQ(monsters(battle).size(), 2);
    EXPECT_TRUE(battle->isUnitExist(unit::Cateran, EnemySide) && battle->isUnitExist(unit::Gang, EnemySide));
}

TEST(MonsterPaths, KeepTheirLaneRoundCornersAndEndOnTheExit) {
    TestBattle battle;
    VU5UnitLayer* demon = VU5UnitLayer::create(unit::ArcDemon, 1, 1, EnemySide, true); // always ten to the right
    battle->processMonsterPath(GridPath{{0, 3}, {2, 3}, {4, 3}, {4, 0}}, demon, true);
    // The last point shows that a cell's base spot lies 50 across and 25 up, so row 3 starts from
    // 325. Ten to the right is 10 lower while walking along the row, 315, and 10 less across while
    // walking down, 440. The corner takes both shifts, and the exit takes none.
    EXPECT_EQ(demon->path, (PointPath{{50, 315}, {250, 315}, {440, 315}, {450, 25}}));
    EXPECT_EQ(demon->getPosition(), demon->path.front());
}

TEST(MonsterPaths, MazeLeadsRoundTowersAndBansTheLastGap) {
    TestBattle battle{{.chapter = chapters::Sea, .stage = 0}};
    // Leaves a block of three columns and two rows, small enough that a tower at {1, 0} makes {1,
    // 1} the one way through.
    for (VU5Field* cell : battle->fields)
        cell->isAStarWalkable = cell->col <= 2 && cell->row <= 1;
    battle->map->aStarStart = {0, 0};
    battle->map->aStarGoal = {2, 0};
    const auto route = [&] { return battle->getAStarPath(&battle.cell({0, 0}), &battle.cell({2, 0}), false); };
    EXPECT_EQ(route(), (GridPath{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_FALSE(battle->isAStarPathBan(&battle.cell({1, 1})));

    battle.placeTower(unit::Archer, {1, 0});
    EXPECT_EQ(route(), (GridPath{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}}));
    EXPECT_TRUE(battle->isAStarPathBan(&battle.cell({1, 1})));
}

TEST(MonsterDeaths, LeaveWhatTheirKindLeaves) {
    const struct {
        int dead, heir, heirs;
    } cases[] = {{unit::GhostKnight, unit::GhostDemon, 2},
                 {unit::GhostSoldier, unit::GhostDemon, 1},
                 {unit::IronBucket, unit::Joker, 1},
                 {unit::Cateran, unit::Cateran, 0}};
    // The last row names the dead kind as its own heir, so it also checks that the dead monster
    // has left the list.
    for (const auto& kind : cases) {
        TestBattle battle;
        battle->claimOnce("guideghost");
        battle.standMonster(kind.dead, {450, 325})->hp = 0;
        battle.wait(0.1);
        EXPECT_EQ(monsters(battle).countIf([&](const VU5UnitLayer* unit) { return unit->isType(kind.heir); }),
                  kind.heirs)
            << kind.dead;
    }
}
