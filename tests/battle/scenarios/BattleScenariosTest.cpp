/*
 * Plays whole stages by scripted taps against a running game and server, and compares what the
 * battle shows with what has been booked. Each test builds a ReturningPlayer, drives the game with
 * run(), and reads the live state through battle() and the player models. Where a value has to
 * last, the test calls startAgain() and reads the models again, so what it sees has outlived the
 * end of both game and server. The counts of s_pass requests tell whether a result was sent once,
 * twice or not at all.
 */
#include "app/VU5Global.h"
#include "app/ids/ItemIds.h"
#include "battle/CurrentBattle.h"
#include "battle/VU5BattleLayer.h"
#include "battle/hud/VU5CardLayer.h"
#include "battle/results/VU5ResultPanel.h"
#include "framework/BaseScene.h"
#include "model/player/VU5BagInfo.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "scenes/guide/VU5GuideComponent.h"
#include "server/ledger/Ledger.h"
#include "support/TestGame.h"
#include "util/GameDataUtils.h"

namespace {

/// A player who has made a role on a first start, has cleared the three teaching stages, the first with one star, and
/// is through with the lessons: started again and in the camp.
class ReturningPlayer : public TestGame {
public:
    explicit ReturningPlayer(const std::function<void(server::Ledger&)>& prepare = {}) {
        // The order matters: the first start makes the role, and only then can the ledger book
        // scores for it.
        launch();
        EXPECT_TRUE(run("include first-start.txt\n until scene 210"));
        withLedger([&](server::Ledger& ledger) {
            // Stage 0 gets 4 lives and the other two get 10. The tests below lean on the 4: a loss
            // must leave it alone, and a win with all lives must raise it to 10.
            for (const auto& [stage, livesLeft] : {std::pair{0, 4}, {1, 10}, {2, 10}})
                ledger.progress.recordScore(difficulties::Normal, 0, stage, livesLeft);
            // An empty std::function throws when called, so the default needs this check. The hook
            // runs after the three scores are booked and can build on them.
            if (prepare)
                prepare(ledger);
        });
        // Stored before the restart, so that the next start already finds the lessons finished.
        storeGuideProgress(guideProgress::Finished);
        startAgain();
    }

    /// Ends game and server and plays from the logo into the camp.
    void startAgain() {
        restart();
        launch();
        EXPECT_TRUE(run("include next-start.txt\n until scene 207"));
    }

    // Dereferences without a check, so it may be used only while a battle is up. After an exit the
    // tests ask currentBattle() itself.
    VU5BattleLayer& battle() const { return *currentBattle(); }
};

/// The items of the loot records that a result screen was given.
std::vector<int> lootItems(const BattleResult& result) {
    std::vector<int> items;
    // The fields of a record are parted by semicolons and the item id comes first: "12;3" yields
    // 12. A record whose first field is no number makes std::stoi throw and ends the test.
    for (const std::string& record : result.lootList)
        items.push_back(std::stoi(GameDataUtils::split(record, ";").at(0)));
    return items;
}

bool inTheBag(int item) {
    const auto records = bagInfo().getItemList();
    return std::ranges::any_of(records, [&](const auto& record) { return record->getResID() == item; });
}

TEST(StageByTaps, AWinKeepsItsStarsGoldAndLootAfterARestart) {
    ReturningPlayer game;
    // Read before the fight, as the sum after the restart is this amount plus the gold of the
    // result.
    const int gold = playerInfo().getGold();
    ASSERT_TRUE(game.run("include first-stage.txt\n include first-stage-won.txt\n wait 3"));
    // Held by value, because the panel belongs to the battle and the result is still needed after
    // the scene has changed and the game has been restarted.
    const BattleResult result = game.battle().resultPanel->getData();
    ASSERT_TRUE(result.isWin);
    EXPECT_GE(result.starCount, 1);
    EXPECT_GT(result.gold, 0);
    // With an empty list the loop at the end would check nothing and still pass.
    ASSERT_FALSE(result.lootList.empty());
    ASSERT_TRUE(game.run("tap confirmBtn\n until scene 208"));

    game.startAgain();
    EXPECT_EQ(playerInfo().getGold(), gold + result.gold);
    EXPECT_EQ(chapterInfo().getStarNumber(0, 0), result.starCount);
    for (const int item : lootItems(result))
        EXPECT_TRUE(inTheBag(item)) << item;
}

TEST(StageByTaps, ALossOffersTheReviveOnceAndEndsInTheResult) {
    ReturningPlayer game{[](server::Ledger& ledger) { ledger.grant({{item::ReviveGlyph, 1}}); }};
    // Nothing is built before the fight starts, so the base is bound to fall. Confirming the
    // question spends the one glyph, and the battle goes on with a single life.
    ASSERT_TRUE(
        game.run("include first-stage.txt\n tap 50 350\n until visible \"基地就要陷落了\"\n tap \"confirm.png\""));
    EXPECT_EQ(game.battle().getHP(), 1);
    EXPECT_FALSE(game.battle().battleOver);

    // The second fall must lead straight to the result. If the question came up again, nobody
    // would answer it and confirmBtn would not appear.
    ASSERT_TRUE(game.run("until visible confirmBtn\n wait 3\n expect request s_pass score=0"));
    EXPECT_FALSE(game.battle().resultPanel->getData().isWin);
    EXPECT_EQ(game.requests("s_pass").size(), 1u);
    EXPECT_EQ(bagInfo().getGoodsItemNum(item::ReviveGlyph), 0);
    game.startAgain();
    EXPECT_EQ(bagInfo().getGoodsItemNum(item::ReviveGlyph), 0);
    // The 4 was booked by the constructor. The loss sends score 0, which must not replace it.
    EXPECT_EQ(chapterInfo().getChapter(difficulties::Normal, 0, 0), 4) << "a loss keeps the best score";
}

TEST(StageByTaps, TheResultAndThePausePanelRestartTheStageAndExitToTheMap) {
    ReturningPlayer game;
    // On the result screen btn2 starts the stage again, which shows in a battle that is not over
    // and stands at wave 0.
    ASSERT_TRUE(
        game.run("include first-stage.txt\n tap 50 350\n until visible confirmBtn\n wait 3\n tap btn2\n wait 1"));
    EXPECT_FALSE(game.battle().battleOver);
    EXPECT_EQ(game.battle().getWave(), 0);

    // Gold is spent on building first, so that a higher amount after the restart shows that the
    // battle's gold was really set back.
    ASSERT_TRUE(game.run("tap 450 350\n tap 344 240\n tap 344 240\n tap 50 350\n wait 5"));
    const int goldAfterBuilding = game.battle().getGold();
    ASSERT_TRUE(game.run(
        "tap \"battlePauseNormal.png\"\n tap \"battleResetNormal.png\"\n expect visible \"确定重新开始本关吗\"\n tap confirm\n wait 1"));
    EXPECT_GT(game.battle().getGold(), goldAfterBuilding);
    EXPECT_EQ(game.battle().getWave(), 0);
    EXPECT_EQ(game.battle().getHP(), 10);

    // a restart asks the server for no new fight, and its result is booked all the same
    const int food = playerInfo().getFood();
    ASSERT_TRUE(game.run("tap 50 350\n until visible confirmBtn\n wait 3\n tap btn2\n wait 1"));
    // The two results come from the two lost runs. The run given up through the pause panel sent
    // none, and the single t_fight is from entering the stage off the map.
    EXPECT_EQ(game.requests("s_pass").size(), 2u);
    EXPECT_EQ(game.requests("t_fight").size(), 1u);
    // Food was read after the pause panel's restart, so the 3 are the price of what follows it:
    // the lost run and the restart from its result.
    EXPECT_EQ(playerInfo().getFood(), food - 3);

    ASSERT_TRUE(game.run(
        "tap \"battlePauseNormal.png\"\n tap \"battleExitNormal.png\"\n tap confirm\n until scene 208\n wait 3"));
    EXPECT_EQ(currentBattle(), nullptr);
    EXPECT_EQ(game.requests("s_pass").size(), 2u) << "an exit books nothing";
}

TEST(StageByTaps, AResultThatFindsTheServerAwayIsDeliveredByTheRetry) {
    ReturningPlayer game;
    ASSERT_TRUE(game.run("include first-stage.txt"));
    // The server goes only once the stage is running, so that the entry is booked and just the
    // result finds nobody to take it.
    game.host().stopServer();
    game.battle().win();
    // The retry question stands in for the result: confirmBtn has to stay hidden until the server
    // has taken the score.
    ASSERT_TRUE(game.run("until visible yesBtn\n wait 2\n expect hidden confirmBtn"));
    game.host().startServer();
    ASSERT_TRUE(game.run("tap yesBtn\n until visible confirmBtn\n wait 3\n tap confirmBtn\n until scene 208"));
    EXPECT_EQ(game.requests("s_pass").size(), 1u);

    game.startAgain();
    // win() ends the fight with all 10 lives, which beats the 4 booked by the constructor.
    EXPECT_EQ(chapterInfo().getChapter(difficulties::Normal, 0, 0), 10);
}

/// Taps over the screen left of a line, a row at a time, as a restless player does, and then waits.
std::string tapsAllOver(double wait, int right = 1136) {
    std::string script;
    // With the default limit x runs from 60 to 1040 and y from 40 to 540, which makes 8 by 6, or
    // 48 taps. With a limit of 960 the last column is at 900, which leaves 42.
    for (int x = 60; x < right; x += 140)
        for (int y = 40; y < 640; y += 100)
            script += fmt::format("tap {} {}\n", x, y);
    return script + fmt::format("wait {}\n", wait);
}

TEST(StageByTaps, TapsAnywhereAtAnyMomentAreHarmless) {
    ReturningPlayer game;
    ASSERT_TRUE(game.run("include first-stage.txt\n tap 50 350"));
    for (const double wait : {0.0, 0.05, 0.3, 1.0, 2.0, 0.1}) // the fight, its rings, its questions and pauses
        ASSERT_TRUE(game.run(tapsAllOver(wait)));
    ASSERT_TRUE(isCurrentScene(SceneTag::Battle));
    // The taps may have left the surrender question open or the battle paused. Both have to be
    // cleared, or the fight would never reach its result.
    if (game.battle().surrenderLayer)
        ASSERT_TRUE(game.run("tap cancel"));
    if (game.battle().paused)
        ASSERT_TRUE(game.run("tap \"battleContinue.png\""));

    ASSERT_TRUE(game.run("until visible confirmBtn"));
    for (const double wait : {0.0, 0.1, 0.5, 0.02, 2.0}) // the result screen as it comes in, short of its buttons
        ASSERT_TRUE(game.run(tapsAllOver(wait, 960)));
    // However many taps hit the incoming result screen, the score is sent once.
    EXPECT_EQ(game.requests("s_pass").size(), 1u);
    ASSERT_TRUE(game.run("tap confirmBtn\n until scene 208"));
}

/// Touches all over the screen within one step, before a scene that is asked for has taken over.
void touchAllOverAtOnce() {
    // The grid is that of tapsAllOver(), but the touches go straight to the input instead of
    // through a script, so the game takes no step between them.
    for (int x = 60; x < 1136; x += 140)
        for (int y = 40; y < 640; y += 100) {
            input().touchBegan({static_cast<float>(x), static_cast<float>(y)});
            input().touchEnded({static_cast<float>(x), static_cast<float>(y)});
        }
}

TEST(StageByTaps, TapsWhilePausedOrWhileTheScreenChangesAreHarmless) {
    ReturningPlayer game;
    ASSERT_TRUE(game.run("include first-stage.txt"));
    const int gold = game.battle().getGold();
    ASSERT_TRUE(game.run("tap \"battlePauseNormal.png\""));
    ASSERT_TRUE(game.run(tapsAllOver(0.5, 960)));
    EXPECT_TRUE(game.battle().paused);

    // The restart is called directly and the touches follow before the game can step, so they meet
    // the old battle while the new one is pending.
    game.battle().controlPanel->VU5Restart();
    touchAllOverAtOnce();
    ASSERT_TRUE(game.run("wait 1"));
    EXPECT_FALSE(game.battle().paused);
    // A touch that leaked into the new battle would show here as an open ring, as spent gold or as
    // a wave already called.
    EXPECT_FALSE(game.battle().ringShown);
    EXPECT_EQ(game.battle().getGold(), gold);
    EXPECT_EQ(game.battle().getWave(), 0);

    game.battle().controlPanel->VU5Exit();
    touchAllOverAtOnce();
    ASSERT_TRUE(game.run("until scene 208\n wait 2"));
    EXPECT_EQ(currentBattle(), nullptr);
    // Neither the restart nor the exit counts as a result, so nothing is sent for the whole test.
    EXPECT_TRUE(game.requests("s_pass").empty());
}

TEST(StageByTaps, AnItemTakenFromTheBagIsGoneAfterTheBattle) {
    ReturningPlayer game{[](server::Ledger& ledger) {
        // Two scrolls are granted so that one is left over: the second tap is then refused by the
        // limit for a battle and not by an empty bag.
        ledger.grant({{item::GoldScroll, 2}});
        for (int stage = 3; stage < 8; ++stage) // the item bar comes with the seventh stage
            ledger.progress.recordScore(difficulties::Normal, 0, stage, 10);
    }};
    ASSERT_TRUE(
        game.run("include first-stage.txt\n tap \"toolButton.png\"\n expect visible \"x1\"\n tap \"tool1.png\""));
    EXPECT_EQ(game.battle().getGold(), 1000);
    ASSERT_TRUE(game.run("tap \"tool1.png\"\n expect visible \"道具已经用完了\"")) << "one scroll a battle";
    EXPECT_EQ(game.battle().getGold(), 1000);

    ASSERT_TRUE(game.run("tap 50 350\n until visible confirmBtn\n wait 3\n tap confirmBtn\n until scene 208"));
    game.startAgain();
    // Of the two scrolls one was used, and the refused tap must not have cost the other.
    EXPECT_EQ(bagInfo().getGoodsItemNum(item::GoldScroll), 1);
}

} // namespace
