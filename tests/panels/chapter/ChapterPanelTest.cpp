/*
 * Plays the chapter, endless and dungeon panels through tap scripts and checks the texts, requests
 * and scenes that follow. A test first arranges the server's state through Campaigner, signs in
 * where the client must learn of it, and then opens the panel. Changes made after the last sign-in
 * are known to the server alone. Tests that restart the game and sign in again prove that a result
 * was stored on the server and not just shown.
 */
#include "panels/chapter/VU5ChapterPanel.h"

#include "app/ids/BattleIds.h"
#include "app/ids/UnitIds.h"
#include "framework/ShowWindowNotificationData.h"
#include "panels/dungeon/VU5DungeonsPanel.h"
#include "panels/endless/VU5ForeverPanel.h"
#include "server/battle/Standings.h"
#include "support/SignedInGame.h"

using server::Currency;

namespace {

/// A player who has three stars on the first stages of the first chapter, on a screen that shows panels.
class Campaigner : public SignedInGame {
public:
    // Stages count from 0, so Campaigner{5} has stages 0 to 4 perfect and stage 5 is the next one
    // open.
    explicit Campaigner(int perfectStages) {
        change([&](server::Ledger& ledger) {
            for (int stage = 0; stage < perfectStages; ++stage)
                ledger.progress.recordScore(difficulties::Normal, 0, stage, 10);
        });
    }

    // The order matters: the ledger is changed, signing in brings the new values to the client,
    // and only then is the current layer made the host for panels. After a restart, tests call
    // this with an empty function just to sign in.
    void change(const std::function<void(server::Ledger&)>& function) {
        withLedger(function);
        signIn();
        hostPanels(currentLayer(), PanelHost::Camp);
    }

    // Spends the whole balance before adding, so the player ends with exactly this amount whatever
    // was there before.
    void hold(Currency currency, int amount) {
        change([&](server::Ledger& ledger) {
            ledger.wallet.spend(currency, ledger.wallet.get(currency));
            ledger.wallet.add(currency, amount);
        });
    }

    // Does not sign in, unlike change(). When the client must know of the result, a call such as
    // hold() has to follow.
    void withRole(const std::function<void(server::Role&)>& function) {
        server().withWorld([&](server::World& world) { function(*world.roles().front()); });
    }

    // Opens the first chapter only; tests for other chapters build the panel themselves.
    void openChapter(int difficulty) {
        auto* panel = make<VU5ChapterPanel>();
        panel->setData(0, difficulty);
        openPanel(panel, PanelHost::Camp);
        wait(0.1);
    }
};

// With stages 0 to 4 perfect, stage 5 can be fought and stage 6 offers no fight button. The
// panel's names count from one, so stage 5 is shown as the sixth.
TEST(ChapterPanel, OpensOnlyTheStagesReachedAndStartsTheirFight) {
    Campaigner game{5};
    game.openChapter(difficulties::Normal);
    ASSERT_TRUE(game.run(R"(
        tap stage6
        expect hidden btn1
        tap stage5
        expect visible "·六 普通"
        tap btn1
        expect request t_fight chapter_id=0 stage_id=5 mode_id=0 passcase=10
        expect scene 213)"));
}

/// Nothing is sent, and the stamina stays.
TEST(ChapterPanel, RefusesAFightOrASweepThatIsNotAllowed) {
    const struct {
        const char *button, *action;
        // The score is the one on the normal stage, even in the elite rows, because that is what
        // opens the elite stage. A score of 8 is short of three stars, and 10 has them. Each row
        // fails for one reason, with the other values high enough.
        int difficulty, food, score, fightsUsed;
        const char* warning;
    } cases[] = {{"btn1", "t_fight", difficulties::Normal, 5, 10, 0, "体力不足"},
                 {"btn1", "t_fight", difficulties::Elite, 99, 8, 0, "三星"},
                 {"btn1", "t_fight", difficulties::Elite, 99, 10, 3, "次数已用完"},
                 {"btn6", "s_pass", difficulties::Normal, 30, 8, 0, "完美通关后才能扫荡"},
                 {"btn6", "s_pass", difficulties::Normal, 5, 10, 0, "体力不足"},
                 {"btn6", "s_pass", difficulties::Elite, 30, 10, 3, "今日挑战次数已用完"}};
    for (const auto& [button, action, difficulty, food, score, fightsUsed, warning] : cases) {
        Campaigner game{4};
        game.withLedger([&](server::Ledger& ledger) {
            ledger.progress.recordScore(difficulties::Normal, 0, 4, score);
            ledger.progress.recordScore(difficulties::Elite, 0, 4, 1);
        });
        game.withRole([&](server::Role& role) {
            // Three fights use up the day's allowance.
            for (int fight = 0; fight < fightsUsed; ++fight)
                server::countFight(role, difficulty, 0, 4);
        });
        // Comes last because the two changes above do not sign in, and this call does.
        game.hold(Currency::Food, food);
        game.openChapter(difficulty);
        EXPECT_TRUE(game.run(fmt::format("tap stage4\ntap {}\nexpect visible \"{}\"", button, warning))) << warning;
        EXPECT_TRUE(game.requests(action).empty());
        EXPECT_EQ(playerInfo().getFood(), food);
    }
}

TEST(ChapterPanel, ShowsTheUnitsThatAStageOfTheBranchingChapterLends) {
    Campaigner game{0};
    game.change([](server::Ledger& ledger) {
        // The stage shown can be reached only with the chapters before it cleared, and with stages
        // 0 to 2 of its own chapter, which the second loop adds.
        for (int chapter = 0; chapter < chapters::Spiders; ++chapter)
            for (int stage = 0; stage < VU5ChapterInfo::StageCount; ++stage)
                ledger.progress.recordScore(difficulties::Normal, chapter, stage, 10);
        for (int stage = 0; stage < 3; ++stage)
            ledger.progress.recordScore(difficulties::Normal, chapters::Spiders, stage, 10);
    });
    auto* panel = make<VU5ChapterPanel>();
    panel->setData(chapters::Spiders, difficulties::Normal);
    openPanel(panel, PanelHost::Camp);
    EXPECT_TRUE(game.run("wait 0.2\ntap stage3\nexpect visible \"狙击手\"\nexpect visible \"itemPic20019.png\""));
}

TEST(ChapterPanel, SweepsAClearedStageAndTheServerBooksIt) {
    Campaigner game{4};
    // An elite score of 1 is enough for a sweep here, as long as the normal stage has its three
    // stars, which Campaigner{4} gives.
    game.withLedger([](server::Ledger& ledger) { ledger.progress.recordScore(difficulties::Elite, 0, 2, 1); });
    game.hold(Currency::Food, 30);
    // Read after hold() has signed in and before the sweep, so the difference below is the sweep's
    // pay alone.
    const int gold = playerInfo().getGold();
    game.openChapter(difficulties::Elite);
    ASSERT_TRUE(game.run(R"(
        tap stage2
        tap btn6
        expect request s_pass fighttype=10 chapter_id=0 stage_id=2 mode_id=1 q_open=1 q_food=10
        expect visible "扫荡完成"
        tap wipePanel
        expect visible "2 / 3")"));
    // The pay is measured and not fixed, so the check after the restart compares with what was
    // really earned. The food goes from 30 to 20, the q_food of the request.
    const int earned = playerInfo().getGold() - gold;
    EXPECT_GE(earned, 500); // an elite sweep always pays gold
    EXPECT_EQ(playerInfo().getFood(), 20);

    game.restart();
    game.change([](server::Ledger&) {});
    EXPECT_EQ(playerInfo().getGold(), gold + earned);
    EXPECT_EQ(playerInfo().getFood(), 20);
}

/// Where a node lies on the screen.
Rect onScreen(const Node& node) {
    // Moves the node's own rectangle, from its origin to its content size, into world coordinates,
    // so that nodes under different parents can be compared.
    return node.getNodeToWorldTransform().apply(Rect{{}, node.getContentSize()});
}

// All three fights are used, and one more is bought for 30 of the 100 diamonds. Buying three more
// would make four, which is over the limit of three, so it is refused. After the restart one fight
// and 70 diamonds are left.
TEST(ChapterPanel, SellsAtMostThreeFightsADay) {
    Campaigner game{4};
    game.withRole([](server::Role& role) {
        for (int fight = 0; fight < 3; ++fight)
            server::countFight(role, difficulties::Elite, 0, 2);
    });
    game.hold(Currency::Diamond, 100);
    game.openChapter(difficulties::Elite);
    ASSERT_TRUE(game.run("tap stage2\n expect visible \"0 / 3\"\n tap buyTimeBtn"));
    const auto* question = currentLayer()->findDescendant<Text>("question");
    const Rect dialog = onScreen(*question->getParent()), lines = onScreen(*question->getLabel());
    // Testing two opposite corners is enough to show that the whole question lies inside the
    // dialog.
    EXPECT_TRUE(dialog.contains(lines.origin) && dialog.contains({lines.maxX(), lines.maxY()}));
    ASSERT_TRUE(game.run(R"(
        tap buy1Btn
        expect request s_buyfight stage_id=2 add_fight=1 re_diamond=30
        tap buyTimeBtn
        tap buy3Btn
        expect visible "最多购买3次")"));

    game.restart();
    game.change([](server::Ledger&) {});
    game.openChapter(difficulties::Elite);
    EXPECT_TRUE(game.run("tap stage2\nexpect visible \"1 / 3\""));
    EXPECT_EQ(playerInfo().getDiamond(), 70);
}

// The amounts sit just under a price: on stage 2 a fight costs 30, so 29 is one too few, and 89 is
// one short of three times that.
TEST(ChapterPanel, SellsNoFightsForTooFewDiamonds) {
    const struct {
        int stage, diamonds;
        const char* button;
    } cases[] = {{1, 14, "buy1Btn"}, {2, 29, "buy1Btn"}, {2, 89, "buy3Btn"}};
    for (const auto& [stage, diamonds, button] : cases) {
        Campaigner game{4};
        game.withRole([&](server::Role& role) {
            for (int fight = 0; fight < 3; ++fight)
                server::countFight(role, difficulties::Elite, 0, stage);
        });
        game.hold(Currency::Diamond, diamonds);
        game.openChapter(difficulties::Elite);
        EXPECT_TRUE(
            game.run(fmt::format("tap stage{}\ntap buyTimeBtn\ntap {}\nexpect visible \"钻石不足\"", stage, button)));
        EXPECT_TRUE(game.requests("s_buyfight").empty());
        EXPECT_EQ(playerInfo().getDiamond(), diamonds);
    }
}

TEST(ChapterPanel, TheChallengeShowsTheOwnRankAndTheRanking) {
    Campaigner game{4};
    game.server().withWorld([](server::World& world) {
        // Chapter 0, stage 2 is the challenge opened below. The rival's 1500 waves beat the
        // player's 12, so the player is second, and 1500 is shown as 1.5K. The rival's name is
        // long on purpose, to see it cut after three characters.
        server::Ranking ranking = server::Ranking::ofChallenge(world, 0, 2);
        ranking.record(*world.roles().front(), 12);
        server::Role& rival = world.createRole();
        rival.profile()["nickname"] = "一位名字很长的对手";
        ranking.record(rival, 1500);
    });
    game.openChapter(difficulties::Challenge);
    EXPECT_TRUE(game.run(R"(
        expect visible "一位名..."
        tap stage1
        expect hidden btn1
        tap stage2
        expect visible "12波"
        expect visible "第2名"
        tap rankBtn
        expect visible "1.5K")"));
}

/// The marks over the stages of every chapter, as first prizes and as the drops of crowned elite stages.
TEST(ChapterPanel, NoMarkOverAStageCoversTheResourceBar) {
    Campaigner game{0};
    const auto expectClearOfTheBar = [&](int difficulty) {
        for (int chapter = 0; chapter < VU5ChapterInfo::ChapterCount; ++chapter) {
            auto* panel = make<VU5ChapterPanel>();
            panel->setData(chapter, difficulty);
            openPanel(panel, PanelHost::Camp);
            game.wait(0.1);
            // The conditions on the mark stand in the loop header, so marks that are hidden or are
            // not a showBox skip the loop altogether. For the others twelve parts of the bar are
            // checked, from c1Bg to plus4.
            for (const Node* mark : panel->findDescendant("road")->getChildren())
                for (int part = 1; mark->getName() == "showBox" && mark->isVisible() && part <= 4; ++part)
                    for (const std::string pattern : {"c{}Bg", "cTxt{}", "plus{}"}) {
                        const std::string name = fmt::format(fmt::runtime(pattern), part);
                        EXPECT_FALSE(onScreen(*mark).intersects(onScreen(*panel->findDescendant(name))))
                            << "chapter " << chapter << ", stage at x " << mark->getPosition().x << ", " << name;
                    }
            // Closes this chapter's panel before the next one opens, so that panels do not pile
            // up.
            panel->beforeHide();
            game.wait(0.1);
        }
    };
    expectClearOfTheBar(difficulties::Normal);
    // Only now are the stages crowned, since the pass above needs first prizes that are still
    // open.
    game.change([](server::Ledger& ledger) {
        for (int chapter = 0; chapter < VU5ChapterInfo::ChapterCount; ++chapter)
            for (int stage = 0; stage < VU5ChapterInfo::StageCount; ++stage)
                for (const int difficulty : {difficulties::Normal, difficulties::Elite})
                    ledger.progress.recordScore(difficulty, chapter, stage, 10);
    });
    expectClearOfTheBar(difficulties::Elite);
}

TEST(ChapterPanel, PreviewsAtMostFiveMonstersWithTheBossLast) {
    const TestEngine engine;
    // Seven monsters for five places. The boss goes last although its 90 is not the highest
    // number, and the monsters with the lowest numbers, 5 with 1 and 7 with 2, are left out.
    global().stageMonsters[0] = {{{1, 5}, {2, 90, true}, {3, 7}, {4, 7}, {5, 1}, {6, 99}, {7, 2}}};
    EXPECT_EQ(getMonsterEachStage(0, 0, 0), (StagePreview{{6, 99}, {1, 5}, {3, 7}, {4, 7}, {2, 90, true}}));
    global().initInfo();
    EXPECT_EQ(getMonsterEachStage(2, 8, difficulties::Challenge).back(), (PreviewMonster{unit::WaterDragon, 1, true}));
}

TEST(EndlessPanel, PaysABoxOnceAndLimitsTheFightsOfADay) {
    Campaigner game{12};
    storedSettings().setBool(playerInfo().settingKey("guideForever"), true);
    game.withRole([](server::Role& role) {
        // Seven waves in the current round are what the panel must show as the best result, and
        // they are enough for a box.
        server::Ranking::ofEndlessRound(role.world(), server::endlessRound(role.world())).record(role, 7);
    });
    // The first tap on the box pays 10 diamonds. The second must only show a message, so a total
    // of 10 more after the restart proves that it was paid once.
    const int diamonds = playerInfo().getDiamond();
    openPanel<VU5ForeverPanel>(PanelHost::Camp);
    ASSERT_TRUE(game.run(R"(
        until visible "本轮最好成绩：7波"
        tap rewardBg
        tap "确定"
        tap "确定"
        tap rewardBg
        expect visible "达到要求"
        tap rankBtn
        expect visible battleNum
        tap backBtn
        tap battleBtn
        expect scene 213)"));

    game.restart();
    game.change([](server::Ledger&) {});
    openPanel<VU5ForeverPanel>(PanelHost::Camp);
    // The battle started before the restart has used one of the day's three fights.
    EXPECT_TRUE(game.run("until visible \"2/3\""));
    EXPECT_EQ(playerInfo().getDiamond(), diamonds + 10);
}

TEST(EndlessPanel, RefusesAFightWhenTheDayHasNoneLeft) {
    Campaigner game{12};
    storedSettings().setBool(playerInfo().settingKey("guideForever"), true);
    // Puts today's count at the limit of three, so the panel shows 0/3 and must refuse without
    // asking the server.
    game.withRole([](server::Role& role) { role.today("endless fights") = 3; });
    openPanel<VU5ForeverPanel>(PanelHost::Camp);
    EXPECT_TRUE(game.run("until visible \"0/3\"\ntap battleBtn\nexpect visible \"今日挑战次数已用完\""));
    EXPECT_TRUE(game.requests("h_checktiinfinite").empty());
}

/// The button is touched by hand here, so that the panel can be closed before the server has answered.
void closeRightAfterTapping(Campaigner& game, BasePanel& panel, const char* button, const char* action) {
    // Leaves the helper if the button does not appear, before it is looked up and used.
    ASSERT_TRUE(game.run(fmt::format("until visible {}", button)));
    const Node* node = panel.findDescendant(button);
    const Size size = node->getContentSize();
    const Point centre = node->convertToWorldSpace({size.width / 2, size.height / 2});
    input().touchBegan(centre);
    input().touchEnded(centre);
    // Follows the touch with no wait in between. Letting the game run here would allow the answer
    // to arrive while the panel is still open.
    panel.beforeHide();
    game.wait(1);
    // Shows that the touch did hit the button; otherwise staying on the same scene would prove
    // nothing.
    EXPECT_EQ(game.requests(action).size(), 1u);
    EXPECT_TRUE(game.run("expect scene 207"));
}

TEST(ChapterPanel, ClosedBeforeTheServerAnswersStartsNoBattle) {
    Campaigner game{4};
    // Built here and not with openChapter(), because the helper needs the panel itself to close
    // it.
    auto* panel = make<VU5ChapterPanel>();
    panel->setData(0, difficulties::Normal);
    openPanel(panel, PanelHost::Camp);
    ASSERT_TRUE(game.run("until visible stage4\ntap stage4"));
    closeRightAfterTapping(game, *panel, "btn1", "t_fight");
}

// This panel needs no choice before its button, unlike the chapter panel, where a stage is tapped
// first.
TEST(DungeonPanel, ClosedBeforeTheServerAnswersStartsNoRun) {
    Campaigner game{12};
    closeRightAfterTapping(game, *openPanel<VU5DungeonsPanel>(PanelHost::Camp), "battleBtn", "k_sendprizerecord");
}

TEST(EndlessPanel, ClosedBeforeTheServerAnswersStartsNoBattle) {
    Campaigner game{12};
    storedSettings().setBool(playerInfo().settingKey("guideForever"), true);
    closeRightAfterTapping(game, *openPanel<VU5ForeverPanel>(PanelHost::Camp), "battleBtn", "h_checktiinfinite");
}

} // namespace
