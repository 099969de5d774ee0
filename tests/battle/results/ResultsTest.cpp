/*
 * Ends battles of several modes, or hands them server replies, and checks what follows: the
 * requests sent, the result panel, and what the player owns afterwards. Tests built on Veteran
 * play against a local server, so they can read its requests and its rankings, and some restart
 * and sign in again to see what was kept. Tests built on TestBattle set the battle's fields
 * directly and call allowDefects where ending the battle would need a server that books it. In
 * both, flags and counters that decide the outcome are set before win, lose or the reply, and time
 * is then run on until the panel or request is due.
 */
#include "battle/hud/VU5CardLayer.h"
#include "battle/pvp/VU5PvpPlayer.h"
#include "battle/results/Reports.h"
#include "battle/results/ResultHeroFrame.h"
#include "battle/results/VU5ResultPanel.h"
#include "battle/unit/VU5UnitLayer.h"
#include "model/loot/VU5LootData.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/pvp/VU5PVPInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/tech/VU5TechInfo.h"
#include "server/battle/Standings.h"
#include "support/TestBattle.h"
#include "support/Veteran.h"
#include "util/CsvTools.h"

#include <rapidjson/document.h>

namespace {

// Parse copies the strings into the document, so the result does not depend on the json text
// staying alive. A syntax error is not reported here; it would show in the test that uses the
// document.
Document parsed(const char* json) {
    Document document;
    document.Parse(json);
    return document;
}

// The stage is won twice. The diamonds may rise only by what the first win paid, while the food
// falls for both wins: 12 in total, 6 for each.
TEST(StageResult, AFirstPerfectClearIsPaidOnceAndKept) {
    // The number is how many stages are already cleared. With 8 of them, stages 0 to 7 are done
    // and stage 8 is the first open one.
    Veteran game{8};
    const int diamonds = playerInfo().getDiamond(), food = playerInfo().getFood();
    VU5BattleLayer& battle = game.fightStage(0, 8);
    battle.win();
    battle.lose(); // too late
    ASSERT_TRUE(game.run("wait 3\n expect visible star3\n expect visible \"resultPerfectPassTag.png\""));
    EXPECT_EQ(game.requests("s_pass").size(), 1u);
    const int paid = battle.resultPanel->getData().diamond;
    EXPECT_GT(paid, 0);

    game.fightStage(0, 8).win();
    game.wait(1);
    // Signing in after a restart makes the checks below look at what the server kept rather than
    // at values left in memory.
    game.restart();
    game.signIn();
    EXPECT_EQ(chapterInfo().getChapter(difficulties::Normal, 0, 8), 10);
    EXPECT_EQ(playerInfo().getDiamond(), diamonds + paid);
    EXPECT_EQ(playerInfo().getFood(), food - 12);
    EXPECT_EQ(techInfo().getTechPoints(), 1);
}

// The rows come in pairs around one condition, the first keeping it and the second breaking it.
// For the demon circle 20 hits still keep it and 21 do not.
TEST(StageResult, AHiddenItemIsPickedUpForAWinThatKeptItsCondition) {
    const struct {
        int chapter, stage;
        std::function<void(VU5BattleLayer&)> play;
        int secret; ///< -1 for none
        ItemAmount item;
    } cases[] = {
        {7, 11, [](VU5BattleLayer& battle) { battle.spiderFlag = true; }, 37, {item::BlazingSoul, 1}},
        {7, 11, [](VU5BattleLayer& battle) { battle.spiderFlag = false; }, -1, {item::BlazingSoul, 0}},
        {9, 5, [](VU5BattleLayer& battle) { battle.demonCircleHits = 20; }, 43, {item::SoulDiamond, 5}},
        {9, 5, [](VU5BattleLayer& battle) { battle.demonCircleHits = 21; }, -1, {item::SoulDiamond, 0}},
        {10, 5, [](VU5BattleLayer& battle) { battle.ownSide->hasSoulMage = false; }, 46, {item::BlazingSoul, 3}},
        {10, 5, [](VU5BattleLayer& battle) { battle.ownSide->hasSoulMage = true; }, -1, {item::BlazingSoul, 0}},
    };
    for (const auto& [chapter, stage, play, secret, item] : cases) {
        TestBattle battle{{.chapter = chapter, .stage = stage}};
        battle.game.allowDefects(); // no server books this battle
        // Start from no secret, so that a -1 after the win means none was found. The drops are
        // emptied for the same reason: an item found later can only come from the win itself.
        battle->currentSecretIndex = -1;
        battle->winLoots.clear(); // the stage's own drops
        // Must run before win, which is when the condition is judged.
        play(*battle);
        battle->win();
        EXPECT_EQ(battle->currentSecretIndex, secret) << chapter << "-" << stage;
        const auto picked = std::ranges::find(battle->loots, item.id, &ItemAmount::id);
        // An item that is not in the loot counts as amount 0, which is what the rows without a
        // secret expect.
        EXPECT_EQ(picked == battle->loots.end() ? 0 : picked->amount, item.amount) << chapter << "-" << stage;
    }
}

// The stage unlocks two units. An owned dwarf is paid with 300 diamonds on top of the first-clear
// diamonds, and an owned Hammerman with its soul stones. The Elite row shows that neither is paid
// on that difficulty.
TEST(StageResult, AFirstNormalClearUnlocksItsUnitsOrPaysForThoseOwned) {
    const struct {
        int stage, difficulty;
        bool dwarfOwned;
        int unlocked, unlockDiamonds;
        bool paidInStones;
    } cases[] = {
        {4, difficulties::Normal, true, unit::Hammerman, 300, true}, // the dwarf is a middle tower, the other advanced
        {4, difficulties::Normal, false, unit::Hammerman, 0, true},
        {4, difficulties::Elite, true, -1, 0, false},
        {2, difficulties::Normal, true, -1, 0, false}, // the teaching stages unlock in their own way
    };
    for (const auto& [stage, difficulty, dwarfOwned, unlocked, unlockDiamonds, paidInStones] : cases) {
        TestBattle battle{{.stage = stage, .difficulty = difficulty}}; // who owns every tower
        battle.game.allowDefects();                                    // no server books this battle
        // Level 0 stands for a tower that is not owned. The 300 diamonds then drop out, while the
        // stones for the other unit stay.
        if (!dwarfOwned)
            towerInfo().setTowerLevel(unit::Dwarf, 0);
        // Set by hand, as the unlocks belong to a first clear and no earlier progress is played
        // here.
        battle->firstClear = true;
        battle->win();
        const BattleResult& result = battle->resultPanel->getData();
        EXPECT_EQ(result.unlockUnitId, unlocked) << stage << " on " << difficulty;
        EXPECT_EQ(result.showUnlockCost, unlocked >= 0) << stage << " on " << difficulty;
        EXPECT_EQ(result.diamond, VU5LootData::getFirstDiamond(0, stage, difficulty) + unlockDiamonds) << stage;
        const auto stones = std::ranges::find(battle->loots, item::soulStoneOf(unit::Hammerman), &ItemAmount::id);
        EXPECT_EQ(stones != battle->loots.end(), paidInStones) << stage << " on " << difficulty;
        // The check above lets the test go on when it fails, so the iterator is tested again
        // before it is dereferenced.
        if (paidInStones && stones != battle->loots.end())
            EXPECT_EQ(stones->amount, VU5TowerInfo::getStoneNeed(unit::Hammerman, 0));
    }
}

// A win on this stage costs 6 food, a loss 3. The food is read after the second try has begun, so
// it also shows that the retry itself has taken nothing more by then.
TEST(StageResult, ALossCostsHalfTheFoodAndCanBeTriedAgain) {
    Veteran game{8};
    const int food = playerInfo().getFood();
    game.fightStage(0, 8).lose();
    ASSERT_TRUE(game.run("wait 1\n expect request s_pass score=0 q_food=3\n tap btn2\n wait 1\n expect hidden btn2"));
    EXPECT_EQ(playerInfo().getFood(), food - 3);
    EXPECT_FALSE(chapterInfo().isPass(difficulties::Normal, 0, 8));
    // The battle is asked for anew after the tap, because the retry may not run in the object that
    // was lost.
    EXPECT_FALSE(currentBattle()->battleOver);
}

// On difficulty 0 the steps lie at 5 and 10: 4 gives one star, 5 and 9 give two, 10 gives three.
// Difficulty 1 gives 4 even with one life left, and difficulty 2 gives 0.
TEST(StageResult, StarsFollowTheLifeLeftOrTheStatue) {
    TestBattle battle;
    // The first entry spells out its type; the plain braces after it take the same one.
    for (const auto& [hp, difficulty, stars] :
         {std::array{4, 0, 1}, {5, 0, 2}, {9, 0, 2}, {10, 0, 3}, {1, 1, 4}, {0, 2, 0}})
        EXPECT_EQ(battle->processStarNumber(hp, difficulty), stars) << hp << " on " << difficulty;
    battle->statueStage = true;
    // On a statue stage the life passed in stays 1 throughout, yet the stars go from three to
    // none, so only the statue's strength decides. The step to two stars lies at exactly 25.
    for (const auto& [left, stars] : {std::pair{50, 3}, {25, 2}, {24, 1}, {0, 0}}) {
        battle->statueHp = left;
        EXPECT_EQ(battle->processStarNumber(1, difficulties::Normal), stars) << left;
    }
}

TEST(StageResult, AReviveTakenFromTheBagIsSpent) {
    // The glyphs are granted in the server's ledger, so that the bag really holds three when the
    // revive takes one and two are left.
    Veteran game{8, [](server::Ledger& ledger) { ledger.grant({{item::ReviveGlyph, 3}}); }};
    VU5BattleLayer& battle = game.fightStage(0, 8);
    battle.showRebornLayer();
    ASSERT_TRUE(game.run("tap \"confirm.png\""));
    EXPECT_EQ(battle.getHP(), 1);
    battle.win();
    game.wait(1);
    EXPECT_EQ(bagInfo().getGoodsItemNum(item::ReviveGlyph), 2);
}

/// A regular endless run in the round that is on.
VU5BattleLayer& fightEndlessRound(Veteran& game) {
    // The player's round id is taken from the server's world before the fight starts, so that the
    // score is booked in the same round the test later looks up.
    game.server().withWorld([](server::World& world) { playerInfo().endlessRoundId = server::endlessRound(world); });
    // No chapter or stage belongs to a regular endless run, hence -1 for both. A challenge passes
    // its real stage here.
    return game.fight([](VU5BattleLayer& endless) { endless.initEndless(-1, -1, &towerInfo()); });
}

TEST(EndlessResult, TheWaveReachedRanksInTheRunningRound) {
    Veteran game{8};
    VU5BattleLayer& battle = fightEndlessRound(game);
    // The wave is set directly instead of being played. It is the number that must turn up in the
    // request and in the ranking.
    battle.setWave(17);
    battle.lose();
    ASSERT_TRUE(game.run("wait 2\n expect visible scoreUnit\n expect request h_checktiinfinite post=20 score=17"));
    game.server().withWorld([](server::World& world) {
        EXPECT_EQ(server::Ranking::ofEndlessRound(world, server::endlessRound(world)).scoreOf(*world.roles().front()),
                  17);
    });
}

TEST(ChallengeResult, RanksTheWaveReachedAndLeavesTheStageItself) {
    Veteran game{8};
    const int food = playerInfo().getFood(), gold = playerInfo().getGold();
    chapterInfo().setChallengeRank(0); // as the chapter panel finds it: not ranked yet
    VU5BattleLayer& battle = game.fight([](VU5BattleLayer& challenge) {
        // Set before initEndless, which is then given a real chapter and stage.
        challenge.stageEndless = true;
        challenge.initEndless(0, 3, &towerInfo());
    });
    battle.setWave(12);
    battle.lose();
    ASSERT_TRUE(game.run("wait 3\n expect request s_pass fighttype=30 score=12 mode_id=0\n expect visible scoreUnit\n"
                         " expect visible achievePanel")); // tells the first rank
    // A copy, not a reference: the gold is compared after the restart, when this battle and its
    // panel can no longer be relied on.
    const BattleResult result = battle.resultPanel->getData();
    EXPECT_EQ(result.score, 12);
    EXPECT_GT(result.gold, 0);
    EXPECT_EQ(playerInfo().getFood(), food - VU5ChapterInfo::getStageApCost(difficulties::Challenge));

    game.restart();
    game.signIn();
    // The gold shown on the panel must be exactly what the server booked.
    EXPECT_EQ(playerInfo().getGold(), gold + result.gold);
    // The stage's own Normal entry still reads 10, so the challenge has not overwritten it.
    EXPECT_EQ(chapterInfo().getChapter(difficulties::Normal, 0, 3), 10);
    game.server().withWorld([](server::World& world) {
        EXPECT_EQ(server::Ranking::ofChallenge(world, 0, 3).scoreOf(*world.roles().front()), 12);
    });
}

// Submitting is not ending: the request carries save=1 and the 9 waves, the player is told the
// number, and the battle goes on.
TEST(EndlessResult, AnEarlyEndSubmitsTheWavesAndTellsTheScoreBooked) {
    Veteran game{8};
    VU5BattleLayer& battle = fightEndlessRound(game);
    battle.setWave(9);
    battle.HTTP_SEND_submitForverScore();
    ASSERT_TRUE(game.run(fmt::format("wait 1\n expect visible \"{}\"", formatText(1489, 9))));
    const auto sent = game.requests("s_pass");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].find("save"), "1");
    EXPECT_EQ(sent[0].find("score"), "9");
    EXPECT_FALSE(battle.battleOver);
}

TEST(ChallengeResult, OnATimedStageTheTimeTakenStandsForTheScore) {
    Veteran game{8};
    VU5BattleLayer& battle = game.fight([](VU5BattleLayer& challenge) {
        challenge.stageEndless = true;
        challenge.initEndless(0, 3, &towerInfo());
    });
    // With this flag the challenge is measured in time, so the request carries second and leaves
    // score out.
    battle.tideFlag = true;
    const int allowed = battle.controlPanel->getTimeMAX(panelKind::Timed);
    // The panel counts down, so seconds holds the time left. Allowed minus 75 left means 75 taken,
    // and that is the number sent and shown.
    battle.controlPanel->seconds = allowed - 75; // 75 seconds taken
    battle.win();
    game.wait(2);
    const auto sent = game.requests("s_pass");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].find("score"), std::nullopt);
    EXPECT_EQ(sent[0].find("second"), "75");
    EXPECT_EQ(battle.resultPanel->getData().score, 75);
}

TEST(StatisticsBoard, NamesTheTotalsItKeeps) {
    TestBattle battle;
    // The second number is the text row of the name. A 0 marks an id that has no name and must
    // give an empty string.
    for (const auto& [id, row] :
         {std::pair{0, 339}, {2, 341}, {6, 343}, {9, 346}, {31, 1512}, {32, 1511}, {3, 0}, {4, 0}, {35, 0}})
        EXPECT_EQ(battle->getSTAName(id), row ? allText(row) : "") << id;
}

TEST(ResultScreen, OnlySoulStonesAndPiecesOfItemsWearABadge) {
    const struct {
        int item;
        const char* badge; ///< none when null
    } cases[] = {
        {item::soulStoneOf(unit::Berserker), "heroStone.png"},
        {item::pieceOf(item::WarFire), "legendPiece.png"},
        {item::BlazingSoul, nullptr},
        {item::FighterStuff, nullptr},
        {item::SoulDiamond, nullptr},
    };
    TestBattle battle;
    std::vector<std::string> loot;
    for (const auto& entry : cases)
        loot.push_back(fmt::format("{};0;1;1;;0", entry.item));
    // The panel gets its data directly, without a battle being won, so the strip holds just the
    // five items of the table.
    battle->resultPanel->setData({.lootList = loot});
    openResultScreen(*battle);
    battle.wait(4);
    Node* strip = NodeIndex{battle->resultPanel.get()}.node("res1Layout");
    for (const auto& [item, badge] : cases) {
        // Tiles are tagged with their item id, which is how each one is found whatever its place
        // in the strip.
        Node* tile = strip->getChildByTag(item);
        ASSERT_NE(tile, nullptr) << item;
        const Node* piece = NodeIndex{tile}.node("piece");
        // The node is there on each tile. Whether it is visible tells a badge from none, so the
        // picture is compared only where a badge is expected.
        EXPECT_EQ(piece->isVisible(), badge != nullptr) << item;
        if (badge)
            EXPECT_EQ(piece->pictureName(), badge) << item;
    }
}

// Empties the side first, so the team is exactly the pairs given, and units from an earlier call
// do not remain.
void fillTeam(bool own, std::initializer_list<std::pair<int, int>> slotsAndTypes, int level) {
    pvpInfo().cleanTeam(own);
    for (const auto& [slot, type] : slotsAndTypes)
        pvpInfo().setTeamGrid(own, slot, type, level, level, 0, {}, {});
}

/// Fells every monster of the arena wave at once.
void clearArenaWave(const TestBattle& battle) {
    for (VU5UnitLayer* monster : battle->enemySide->units) {
        // The protections are cleared again before each hit because they can come back between two
        // hits. Five tries bound the loop if a monster still survives, and the caller's wait for
        // an empty field would then fail.
        for (int hit = 0; hit < 5 && !monster->isDead(); ++hit) {
            monster->invulnerable = monster->keptAlive = monster->oneDamagePerHit = false; // a guard may raise them
            monster->demage(100'000'000, false, 10'000, true);
        }
    }
}

// Clears the waves one by one and checks both sides of the pause: 3.5 s after the field is empty
// the old wave still counts, and at 4.1 s the next one is there.
TEST(ArenaStage, EachWaveFollowsTheLastAfterAPauseAndTheLastOneClearedWins) {
    TestBattle battle{{.chapter = 6, .stage = 8}};
    battle.game.allowDefects(); // no server books this battle
    battle.placeTower(unit::Guard, {5, 3});
    battle.callWave();
    battle.wait(0.2);
    const int waves = battle->getArenaWaveMax();
    // With a single wave the loop below would not run and the pause would go untested.
    ASSERT_GT(waves, 1);
    for (int wave = 1; wave < waves; ++wave) {
        ASSERT_EQ(battle->getArenaWave(), wave);
        clearArenaWave(battle);
        // Felled monsters may stay in the list for a while, so the pause is timed from the moment
        // it is empty.
        ASSERT_TRUE(battle.waitUntil([&] { return battle->enemySide->units.empty(); }, 5));
        battle.wait(3.5);
        EXPECT_EQ(battle->getArenaWave(), wave) << "still the pause";
        battle.wait(0.6); // 3.8 s from the tick that finds the field empty
        EXPECT_EQ(battle->getArenaWave(), wave + 1);
        EXPECT_FALSE(battle->enemySide->units.empty());
        EXPECT_EQ(battle->pvpFrontColumn, 5);
    }
    // The loop stops with the last wave on the field: out of three it clears two, and the third
    // falls here. No pause follows this one, so 0.3 s is enough for the win.
    clearArenaWave(battle);
    ASSERT_TRUE(battle.waitUntil([&] { return battle->enemySide->units.empty(); }, 5));
    battle.wait(0.3);
    EXPECT_TRUE(battle->battleOver);
    EXPECT_TRUE(battle->resultPanel->getData().isWin);
}

TEST(AutomaticFight, TheLinesCloseUpAndTheStrongerTeamIsLeft) {
    TestBattle battle{
        {.mode = battleMode::Pvp, .prepare = [] {
             // The flag and the teams are set in prepare, so that they are in place when the
             // battle is set up.
             pvpInfo().testBattle = true;
             pvpInfo().cleanEnemyDdata();
             fillTeam(OwnSide, {{1, unit::HeavySwordman}, {3, unit::LoyalBow}, {5, unit::Wizard}, {7, unit::Minister}},
                      5);
             fillTeam(EnemySide, {{7, unit::Guard}}, 1);
         }}};
    ASSERT_TRUE(battle.waitUntil([&] { return battle->pvpFrontColumn == 7; }, 3));
    battle.game.run("wait 3");
    // A test battle is known to be over by its statistics layer. The limit of 100 s is only how
    // long the wait may last.
    ASSERT_TRUE(battle.waitUntil([&] { return battle->statisticsLayer != nullptr; }, 100));
    EXPECT_TRUE(battle->isNoOneLive(battle->enemySide));
    EXPECT_GT(battle->getSTAValue(battle->ownSide->teamUnits[1], 0), 0);
}

// Both teams are empty, so no cell is taken and the answer shows the search order alone. The two
// sides mirror each other: {3, 2} from the rear becomes {8, 4}, and {5, 4} from the middle becomes
// {6, 2}.
TEST(AutomaticFight, AFreeCellIsSoughtFromTheRearOrFromTheMiddle) {
    TestBattle battle{{.mode = battleMode::Pvp, .prepare = [] {
                           pvpInfo().testBattle = true;
                           pvpInfo().cleanTeam(OwnSide);
                           pvpInfo().cleanTeam(EnemySide);
                       }}};
    const struct {
        bool side, rearFirst;
        GridPos found;
    } cases[] = {
        {OwnSide, true, {3, 2}}, {OwnSide, false, {5, 4}}, {EnemySide, true, {8, 4}}, {EnemySide, false, {6, 2}}};
    for (const auto& [side, rearFirst, found] : cases)
        EXPECT_EQ(battle->getPvpCanBuildField(side, rearFirst), &battle.cell(found)) << side << rearFirst;
}

// The reply mixes usable entries with ones to be dropped. Of the own ids 12, -1, 999 and 3, two
// units are built. Of the enemy formation only id 15 is left, since the empty array, the null and
// id 500 give no unit.
TEST(AutomaticFight, TheNextRoundIsBuiltFromTheReplyWithoutItsBadEntries) {
    TestBattle battle{{.mode = battleMode::Pvp, .kind = pvpKinds::Group, .prepare = [] {
                           pvpInfo().cleanEnemyDdata();
                           fillTeam(OwnSide, {{0, unit::Guard}}, 1);
                           fillTeam(EnemySide, {{0, unit::Guard}}, 1);
                       }}};
    battle->HTTP_RECEIVE_groupPvpResult(parsed(R"({"status":"1","data":{"nextround":"2","heroids":"12,-1,999,3",
        "emeny":{"nickname":"对手","dragons":[{"dragon_id":"77"}],"hero":{"other":[{"hero_id":"73","lev":"2"}],
        "formation":[[],{"hero_id":"15","lev":"3","skill":{"1":"2"}},null,{"hero_id":"500"}]}}}})"),
                                        "");
    // The next round waits for the tap on close and then needs a moment to be built, so the teams
    // are read only after that.
    ASSERT_TRUE(battle.game.run("tap close\n wait 1.7"));
    EXPECT_EQ(battle->pvpResultState, 2);
    EXPECT_EQ(battle->ownSide->teamUnits.size(), 2);
    ASSERT_EQ(battle->enemySide->teamUnits.size(), 1);
    // The place in the formation is the slot. Id 15 stands second, after the empty array, and
    // keeps that slot's cell instead of moving up to the first.
    EXPECT_EQ(battle->enemySide->teamUnits[0]->currentField, battle->getField(6, 3));
    EXPECT_TRUE(pvpInfo().enemyDragons.empty());
}

} // namespace

namespace {

// The fight and match ids are marks that must come back in the report as fight_id and round_id.
// The enemy guard is level 1, far below the own team, except across servers, where it is level 5.
void setUpDuel(int kind) {
    pvpInfo().cleanEnemyDdata();
    pvpInfo().fightId = "f7";
    pvpInfo().arenaMatchId = 31;
    fillTeam(OwnSide, {{1, unit::HeavySwordman}, {3, unit::LoyalBow}, {5, unit::Wizard}}, 5);
    fillTeam(EnemySide, {{7, unit::Guard}}, kind == pvpKinds::CrossServer ? 5 : 1);
}

TEST(AutomaticFight, ItsClockGoesWithItsBattle) {
    TestBattle battle{{.mode = battleMode::Pvp, .prepare = [] {
                           setUpDuel(pvpKinds::Arena);
                           // Has to come after setUpDuel, within prepare, so the flag holds when
                           // the battle starts.
                           pvpInfo().testBattle = true; // which leaves the clock running when a side is gone
                       }}};
    battle.wait(50);
    // Looks the label up afresh at each call, so it reads the player that the battle holds at that
    // moment.
    const auto clock = [&] { return NodeIndex{battle->pvpPlayer.get()}.text("time")->getString(); };
    const std::string shown = clock();
    battle.wait(1);
    ASSERT_NE(clock(), shown) << "still running";
    // Replaces the fight while its clock is running. 50 and 1 seconds have gone by, and 60 more
    // make 111, so a clock that had outlived its fight would have run out during the last wait.
    battle.enter({});
    battle.placeTower(unit::Guard, {3, 3});
    battle.wait(60); // past the end of the other fight's hundred seconds
    EXPECT_FALSE(battle->battleOver);
}

TEST(AutomaticFight, AnArenaFightIsReportedOnceAndItsReplyOpensTheResult) {
    Veteran game{8};
    game.allowDefects(); // the local server books no fights between players
    setUpDuel(pvpKinds::Arena);
    VU5BattleLayer& battle = game.fight([](VU5BattleLayer& arena) { arena.initModePvp(pvpKinds::Arena); });
    // Plays second by second until the fight is decided. 120 s is more than the hundred seconds of
    // the clock, so a fight still on after the loop means that it does not end.
    for (int second = 0; second < 120 && !battle.battleOver; ++second)
        game.wait(1);
    ASSERT_TRUE(battle.battleOver);
    battle.win(); // too late
    game.wait(1);
    const auto sent = game.requests("p_endfight");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].find("round_id"), "31");
    EXPECT_EQ(sent[0].find("fight_id"), "f7");
    EXPECT_EQ(sent[0].find("res"), "1");
    // type:damage of each unit
    EXPECT_THAT(*sent[0].find("pagem"),
                testing::MatchesRegex(fmt::format(R"({}:[1-9][0-9]*,{}:[0-9]+,{}:[0-9]+)", unit::HeavySwordman,
                                                  unit::LoyalBow, unit::Wizard)));
    // The enemy's units are listed separately and in the same form, and here even a damage of 0 is
    // accepted.
    EXPECT_THAT(*sent[0].find("pageo"), testing::MatchesRegex(fmt::format(R"({}:[0-9]+)", unit::Guard)));

    // A buff left on the enemy, which must be gone once the reply has been handled.
    pvpInfo().setEnemyBuff(0, 3);
    battle.HTTP_RECEIVE_pvpResult(parsed(R"({"status":"1","data":{"festival":{"ecoin":"40","ecoin_add":"6"},
        "taskup":{"task_id":"6","val_x":"9"}}})"),
                                  "");
    game.wait(2);
    EXPECT_TRUE(battle.resultPanel->isShowing());
    // ecoin is the new total and ecoin_add only tells the gain, so the player ends with 40 and not
    // 46.
    EXPECT_EQ(playerInfo().getShopCoin(), 40);
    EXPECT_EQ(pvpInfo().getEnemyBuff(0), 0);
}

TEST(AutomaticFight, ACrossServerMatchGoesToItsNextRoundAndEndsWithTheReply) {
    TestBattle battle{
        {.mode = battleMode::Pvp, .kind = pvpKinds::CrossServer, .prepare = [] { setUpDuel(pvpKinds::CrossServer); }}};
    battle.game.allowDefects();
    // A reply that names a round leads on to it: the new score is stored and the result stays
    // closed, as the match is not over.
    battle->HTTP_RECEIVE_servicePvpResult(parsed(R"({"status":"1","data":{"theround":"2",
        "myInfo":{"heroids":"12,3","score":"1500","hero":{"formation":[{"hero_id":"12","lev":"4"},{"hero_id":"3","lev":"4"}]}},
        "emenyInfo":{"nickname":"远方","score":"1700","hero":{"formation":[null,{"hero_id":"72","lev":"4"}]}}}})"),
                                          "");
    battle.wait(0.1);
    EXPECT_EQ(battle->pvpResultState, 2);
    EXPECT_EQ(pvpInfo().getServiceScore(), 1500);
    EXPECT_FALSE(battle->resultPanel->isShowing());

    // Without a round in the data the match ends, and res 0 makes it a loss.
    battle->HTTP_RECEIVE_servicePvpResult(parsed(R"({"status":"1","res":"0","data":{}})"), "");
    battle.wait(2);
    EXPECT_TRUE(battle->resultPanel->isShowing());
    EXPECT_FALSE(battle->resultPanel->getData().isWin);
}

// The fight is lost but shown as a win with the damage as its number. The panel waits for the
// server: a reply without data leaves it closed, while an empty data object is enough to open it.
TEST(WorldBossResult, ALostFightShowsTheDamageAsAWinOnceTheReplyHasData) {
    Veteran game{8};
    game.allowDefects(); // the local server keeps no world-boss scores
    VU5BattleLayer& battle = game.fight([](VU5BattleLayer& boss) { boss.initModeWorld(worldBoss::Chimera); });
    battle.setWorldBossDemageCount(99);
    // Overwrites the 99 instead of adding to it, so 123456 is sent and not 123555.
    battle.setWorldBossDemageCount(123456); // the counter holds one value
    battle.lose();
    game.wait(1);
    ASSERT_TRUE(game.run("expect request j_postscore score=123456"));

    battle.HTTP_RECEIVE_submitWorldScore(parsed(R"({"status":"1"})"), "");
    game.wait(1);
    EXPECT_FALSE(battle.resultPanel->isShowing());
    battle.HTTP_RECEIVE_submitWorldScore(parsed(R"({"status":"1","data":{}})"), "");
    ASSERT_TRUE(game.run("wait 3\n expect visible \"123456\""));
    EXPECT_TRUE(battle.resultPanel->getData().isWin);
}

} // namespace

namespace {

// Each side starts with two units, and marking some as pets takes them out of the count. Two own
// pets leave none against two, which is a loss. A win needs strictly more survivors than the enemy
// has.
TEST(AutomaticFight, AtTimeOutTheSideWithMoreSurvivorsWinsAndPetsDoNotCount) {
    const struct {
        int ownPets, enemyPets;
        bool won;
    } cases[] = {
        {0, 0, false}, // two against two is no win
        {0, 1, true},  // two against one
        {0, 2, true},  // nobody counts on the other side: decided at once, not left to run
        {2, 0, false},
    };
    for (const auto& [ownPets, enemyPets, won] : cases) {
        TestBattle battle{{.mode = battleMode::Pvp, .prepare = [] {
                               pvpInfo().testBattle = false;
                               pvpInfo().cleanEnemyDdata();
                               fillTeam(OwnSide, {{0, unit::Guard}, {1, unit::Guard}}, 1);
                               fillTeam(EnemySide, {{0, unit::Guard}, {1, unit::Guard}}, 1);
                           }}};
        battle.game.allowDefects(); // the local server books no fights between players
        for (int pet = 0; pet < ownPets; ++pet)
            battle->ownSide->teamUnits[pet]->isSummonedPet = true;
        for (int pet = 0; pet < enemyPets; ++pet)
            battle->enemySide->teamUnits[pet]->isSummonedPet = true;
        // Called directly instead of waiting for the clock, and the outcome must be there when it
        // returns.
        battle->pvpTimeOver();
        EXPECT_TRUE(battle->battleOver) << ownPets << " own and " << enemyPets << " enemy pets";
        EXPECT_EQ(battle->resultPanel->getData().isWin, won) << ownPets << " own and " << enemyPets << " enemy pets";
    }
}

TEST(WorldBossResult, EveryHitOnTheBossCountsUpToTheLargestScore) {
    TestBattle battle{{.mode = battleMode::WorldBoss, .kind = worldBoss::Fenrir}};
    // The list can hold other units too, so the boss is picked by its flag.
    VU5UnitLayer* boss = battle->enemySide->units.findIf([](const VU5UnitLayer* unit) { return unit->hugeBoss; });
    ASSERT_NE(boss, nullptr);
    boss->demage(700);
    EXPECT_EQ(battle->getWorldBossDemageCount(), 700);

    // Above 16,777,216 a float can hold only even whole numbers, so 20,000,001 would fall back to
    // 20,000,000. The single point survives only if the sum is kept in integers.
    battle->setWorldBossDemageCount(20'000'000); // where a float has no room for a single point
    boss->demage(1);
    EXPECT_EQ(battle->getWorldBossDemageCount(), 20'000'001);

    // Ten points below the limit, a hit of 1000 would overflow an int. The count must stop at the
    // maximum instead of turning negative.
    battle->setWorldBossDemageCount(std::numeric_limits<int>::max() - 10);
    boss->demage(1000);
    EXPECT_EQ(battle->getWorldBossDemageCount(), std::numeric_limits<int>::max());
}

} // namespace

namespace {

// The rate is the share for one unit, by the number of units that still grow. It falls from 1 for
// a single unit to 0.65 for three, stays at 0.2 from ten to twenty-five, and is 0 when none grows.
TEST(BattleExperience, IsSharedByTheGrowingUnitsAndRaisesTheirGrades) {
    for (const auto& [growing, share] : {std::pair{-1, 0.f}, {0, 0.f}, {1, 1.f}, {3, 0.65f}, {10, 0.2f}, {25, 0.2f}})
        EXPECT_FLOAT_EQ(VU5BattleLayer::processHeroExpRate(growing), share) << growing;

    TestBattle battle;
    const int fullGrade = VU5TowerInfo::getTowerMaxGrade(unit::HolyKnight);
    ASSERT_GT(fullGrade, 2);
    towerInfo().setTowerHeroGrade(unit::LightBlade, 1, 15); // 20 to the next grade, 30 to the one after
    towerInfo().setTowerHeroGrade(unit::HolyKnight, fullGrade, 0);
    battle.placeTower(unit::LightBlade, {3, 3});
    battle.placeTower(unit::HolyKnight, {4, 3});
    battle->setWave(10);

    EXPECT_EQ(battle->processHeroExp(), 20); // 2 × 10 waves, all of it to the one that still grows
    // Unit, grade, experience and gain as they were before the award. The unit at its top grade is
    // listed with the same 20, though it takes none of it.
    EXPECT_EQ(battle->getOriginHeroGrade(),
              fmt::format("{};1;15;20,{};{};0;20", unit::LightBlade, unit::HolyKnight, fullGrade));
    // The same units after the award: 15 + 20 = 35, of which 20 pay for grade 2 and 15 remain. The
    // full-grade unit is unchanged.
    EXPECT_EQ(battle->getAddedHeroGrade(),
              fmt::format("{};2;15,{};{};0", unit::LightBlade, unit::HolyKnight, fullGrade));

    for (const auto& [difficulty, bonus] : {std::pair{0, 0.f}, {1, 30.f}, {2, 0.f}}) {
        battle->difficulty = difficulty;
        EXPECT_FLOAT_EQ(battle->getBonusPointByDifficulty(), bonus);
    }
}

} // namespace

namespace {

// One call of updateProgress first shows the state it finds and then moves on by a step, so the
// label and bar lag one call behind the fields. Passing 0 still makes a step.
TEST(ResultHeroFrame, CountsTheGainUpGradeByGradeAndStopsAtTheTop) {
    TestBattle battle; // for the pictures and the clock
    auto frame = Strong{make<ResultHeroFrame>()};
    const NodeIndex parts{frame.get()};
    const auto bar = [&] { return parts.get<LoadingBar>("expbar")->getPercent(); };

    // 19 of 20 fill the bar to 95 percent. The one point of gain completes the grade, leaving
    // level 2 with no experience and no gain.
    frame->setHero(unit::LightBlade, 1, 19, 1); // 20 to the next grade
    EXPECT_FLOAT_EQ(bar(), 95);
    frame->updateProgress(0);
    EXPECT_EQ(parts.text("num")->getString(), "Lv 1"); // shows what was before the step
    EXPECT_FLOAT_EQ(bar(), 95);
    EXPECT_EQ(std::tuple(frame->level, frame->exp, frame->gain), std::tuple(2, 0, 0));
    EXPECT_TRUE(parts.node("light")->isVisible());
    frame->updateProgress(0);
    EXPECT_EQ(parts.text("num")->getString(), "Lv 2");
    EXPECT_FLOAT_EQ(bar(), 0);
    EXPECT_EQ(frame->level, 2);

    const int top = VU5TowerInfo::getTowerMaxGrade(unit::LightBlade);
    // At the top grade the bar is full whatever the experience says, and the step leaves the 50
    // points of gain untouched.
    frame->setHero(unit::LightBlade, top, 3, 50);
    EXPECT_FLOAT_EQ(bar(), 100);
    frame->updateProgress(0);
    EXPECT_EQ(std::tuple(frame->level, frame->exp, frame->gain), std::tuple(top, 3, 50));
}

} // namespace

namespace {

TEST(ResultNotices, TheLastStageOfTheTenthChapterTellsOfEveryHellChapterItOpens) {
    Veteran game{9 * chapters::StagesEach + 11}; // all of it but the last stage of the tenth chapter
    VU5BattleLayer& battle = game.fightStage(9, 11);
    battle.win();
    std::vector<std::string> told;
    // True while the notice was last seen dim, so that one fade-in is counted once, however many
    // steps it stays bright.
    bool rising = true;
    // Samples the panel ten times a second for 40 s, as the notices follow one another in the same
    // node and each is gone after a while.
    for (int step = 0; step < 400; ++step) {
        game.wait(0.1);
        if (!battle.resultPanel->isShowing())
            continue;
        Node* notice = NodeIndex{battle.resultPanel.get()}.node("achievePanel");
        if (!notice->isVisible() || notice->getChildrenCount() == 0)
            continue;
        const bool bright = notice->getOpacity() > 128;
        // The last child is taken to be the label with the text. The cast does not check it, so a
        // node added after the label would break this.
        if (bright && rising)
            told.push_back(static_cast<Label*>(notice->getChildren().back())->getString());
        // A notice must be seen dim before the next one counts. Telling them apart by brightness
        // and not by text keeps the last two, which read the same, as two entries.
        rising = !bright;
    }
    EXPECT_EQ(told,
              (std::vector{allText(1446), allText(1447), allText(1497), allText(1699), allText(1700), allText(1700)}));
}

} // namespace
