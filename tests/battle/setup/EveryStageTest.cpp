/*
 * Enters stage after stage and mode after mode, lets each battle run for a moment and checks that
 * leaving it frees its map and its units. enterAndLeave() does the work for all tests here, and
 * hasWaves() sorts out the stages without a script beforehand. Each test keeps one TestBattle for
 * all its plans, so a battle is also set up right after another was torn down.
 */
#include "support/TestBattle.h"

#include "model/player/VU5PlayerInfo.h"
#include "tables/maps/VU5Map.h"
#include "tables/waves/VU5MonsterData.h"

namespace {

/// The last chapters have no scripts for hell.
bool hasWaves(const BattlePlan& plan) {
    // Other difficulties and this one stage of the wolves pass without a look at the tables. If a
    // story stage among them had no waves, enterAndLeave() would report it.
    if (plan.difficulty != difficulties::Hell || (plan.chapter == chapters::Wolves && plan.stage == 8))
        return true;
    // The group starts without waves and getGroup() fills it, so a count of 0 means that there is
    // no script for the key.
    auto* group = make<VU5Group>();
    VU5MonsterData::getGroup(group, plan.difficulty, chapters::stageKey(plan.chapter, plan.stage));
    return group->waveCount() > 0;
}

/// The battle shows, idles for a moment and leaves nothing behind.
void enterAndLeave(TestBattle& battle, const BattlePlan& plan) {
    battle.enter(plan);
    ASSERT_NE(currentBattle(), nullptr);
    EXPECT_GE(battle->map->columnCount, 11);
    EXPECT_EQ(battle->fields.size(), battle->map->columnCount * battle->map->rowCount);
    EXPECT_GT(battle->getHP(), 0);
    if (plan.mode == battleMode::Story)
        EXPECT_GT(battle->stageGroup->waveCount(), 0);
    battle.wait(0.3);

    // Weak links have to be taken before leave(). They keep nothing alive, and they turn empty
    // once the map and the units of both sides are gone.
    const Weak<Node> mapNode = battle->mapNode.get();
    UnitLinks units = battle->ownSide->units;
    units.addAll(battle->enemySide->units);
    battle.leave();
    EXPECT_EQ(currentBattle(), nullptr);
    // Nobody is signed in, so the first report of an endless run keeps waiting, and its battle with it.
    if (plan.mode == battleMode::Endless && plan.chapter < 0)
        return;
    EXPECT_FALSE(mapNode);
    EXPECT_TRUE(units.empty());
}

} // namespace

// The parameter is the chapter, so each chapter runs and fails as a test of its own.
class EveryStage : public testing::TestWithParam<int> {};

TEST_P(EveryStage, SetsUpAndTearsDownInEveryForm) {
    TestBattle battle;
    for (int stage = 0; stage < chapters::StagesEach; ++stage) {
        for (int difficulty :
             {difficulties::Normal, difficulties::Elite, difficulties::Hell, difficulties::Challenge}) {
            const int chapter = GetParam();
            SCOPED_TRACE(fmt::format("stage {}-{}, difficulty {}", chapter, stage, difficulty));
            // A challenge is played as an endless battle but keeps its chapter of 0 or more, so it
            // does not take the early return in enterAndLeave() and its leftovers are checked too.
            const int mode = difficulty == difficulties::Challenge ? battleMode::Endless : battleMode::Story;
            const BattlePlan plan{.mode = mode, .chapter = chapter, .stage = stage, .difficulty = difficulty};
            if (hasWaves(plan))
                enterAndLeave(battle, plan);
        }
    }
}

// The end of testing::Range is excluded, so the chapters run from 0 to Count - 1.
INSTANTIATE_TEST_SUITE_P(Chapter, EveryStage, testing::Range(0, chapters::Count));

TEST(EveryMode, SetsUpAndTearsDown) {
    TestBattle battle;
    for (int map = 1; map <= 10; ++map) {
        SCOPED_TRACE(fmt::format("endless map {}", map));
        // Has to be set before entering, as the plan itself does not name the map. With chapter -1
        // these rounds skip the check for leftovers.
        playerInfo().endlessMap = map;
        enterAndLeave(battle, {.mode = battleMode::Endless, .chapter = -1});
    }
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(fmt::format("kind {}", kind));
        // Boss kinds run from 1 to 3 and the Pvp kinds from 0 to 2, hence the + 1 here only.
        enterAndLeave(battle, {.mode = battleMode::WorldBoss, .kind = kind + 1});
        enterAndLeave(battle, {.mode = battleMode::Pvp, .kind = kind});
    }
}

TEST(EveryMode, TheDungeonSetsUpAndTearsDown) {
    TestBattle battle;
    enterAndLeave(battle, {.mode = battleMode::Dungeon});
}
