/*
 * Runs the loading screen in both directions and checks which scene it leads to. Before a battle
 * it waits for a touch once the bar is full; after one it goes on by itself to the scene that
 * belongs to the mode. The return from a chapter's last stage also leaves a flag in the stored
 * settings.
 */
#include "scenes/loading/VU5LoadingLayer.h"

#include "framework/BaseScene.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "support/TestBattle.h"

namespace {

constexpr Point Anywhere{500, 300};

void load(int mode, int difficulty, int chapter, int stage, bool beforeBattle) {
    showScene<VU5LoadingLayer>(SceneTag::Loading)->initWith(mode, difficulty, chapter, stage, beforeBattle);
}

} // namespace

TEST(Loading, StartsTheBattleAtTheFirstTouchAfterTheBarIsFull) {
    TestBattle battle;
    load(battleMode::Endless, difficulties::Challenge, 1, 2, true);
    battle.wait(0.05);
    // This touch comes too early and is not remembered: two seconds later the loading screen is
    // still there.
    battle.game.tap(Anywhere);
    battle.wait(2);
    ASSERT_TRUE(isCurrentScene(SceneTag::Loading));

    battle.game.tap(Anywhere);
    battle.wait(0.1);
    ASSERT_TRUE(isCurrentScene(SceneTag::Battle));
    EXPECT_EQ(currentLayer(), currentBattle());
    EXPECT_TRUE(battle->stageEndless);
    EXPECT_EQ(battle->mapId, 12);
}

TEST(Loading, LeadsBackToWhereTheModeIsEntered) {
    const std::pair<int, SceneTag> cases[] = {{battleMode::Story, SceneTag::WorldMap},
                                              {battleMode::Endless, SceneTag::Camp},
                                              {battleMode::Dungeon, SceneTag::Camp},
                                              {battleMode::WorldBoss, SceneTag::WorldMap}};
    TestBattle battle;
    for (const auto& [mode, scene] : cases) {
        load(mode, difficulties::Normal, 0, 8, false);
        battle.wait(0.6);
        EXPECT_TRUE(isCurrentScene(scene)) << mode;
        EXPECT_EQ(currentBattle(), nullptr);
    }
}

TEST(Loading, TellsTheEndOfAChapterOnlyRightAfterItsLastStageIsWon) {
    TestBattle battle{{.veteran = false}};
    // Returns from the last stage and reads whether the flag for the end of chapter 0 is stored
    // for this player.
    const auto toldAfterReturn = [&] {
        load(battleMode::Story, difficulties::Normal, 0, chapters::LastStage, false);
        battle.wait(0.6);
        return storedSettings().getBool(playerInfo().settingKey("chapterDialogEnd0"));
    };
    EXPECT_FALSE(toldAfterReturn());
    // Both returns are alike; only the result recorded here makes the second one set the flag.
    chapterInfo().setChapter(difficulties::Normal, 0, chapters::LastStage, 10);
    EXPECT_TRUE(toldAfterReturn());
}
