/*
 * Enters chosen stages and compares the state that their setup leaves behind: towers on the map,
 * units lent to the player, the control panel and the enemies already present. Several tests call
 * battle.enter for a second stage on the same TestBattle, to show that a feature depends on
 * difficulty, mode or stage. The tramcar test goes further and follows one scripted event through
 * time.
 */
#include "support/TestBattle.h"

#include "battle/ball/VU5Ball.h"
#include "battle/hud/VU5CardLayer.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/roster/VU5TowerInfo.h"

namespace {

// Gives -1 for a cell without a tower, so that absence can be compared like a type and no null
// pointer is followed.
int towerAt(const TestBattle& battle, GridPos place) {
    const VU5UnitLayer* tower = battle.cell(place).tower;
    return tower ? tower->getType() : -1;
}

} // namespace

TEST(StageScript, TheUnlockedTowerIsOnTrialOnNormalDifficultyOnly) {
    TestBattle battle{{.chapter = 1, .stage = 7}};
    EXPECT_EQ(towerAt(battle, {4, 4}), unit::MachineBow);
    EXPECT_TRUE(battle->freeUseTypes.empty()) << "a veteran owns it";

    battle.enter({.chapter = 1, .stage = 7, .difficulty = difficulties::Elite});
    EXPECT_EQ(towerAt(battle, {4, 4}), -1);
    EXPECT_TRUE(battle->tramcarStage);
}

TEST(StageScript, TheWatchersLeaderIsLentForThisBattleOnly) {
    TestBattle battle{{.chapter = 7, .stage = 3}};
    EXPECT_EQ(battle->freeUseTypes, (std::vector{unit::WatcherHunt, unit::WatcherCaptain, unit::ShadowSong}));
    EXPECT_EQ(battle->ownSide->getUnitLevel(unit::ShadowSong), 5);
    EXPECT_EQ(battle->ownSide->getUnitPower(unit::ShadowSong), 16);
    // The loan raises the level to 5 in the battle's own side data, while the player's roster must
    // still say 1; otherwise the lent strength would outlive the battle.
    EXPECT_EQ(towerInfo().getTowerLevel(unit::ShadowSong), 1);
    EXPECT_EQ(towerInfo().getTowerStruct(unit::ShadowSong)->getTowerSkillLevel(1), 1);
}

TEST(StageScript, BarrelsHaveAGoalAndAClockExceptInTheChallenge) {
    TestBattle battle{{.chapter = 4, .stage = 5, .difficulty = difficulties::Elite}};
    EXPECT_TRUE(battle->winHeld);
    EXPECT_EQ(battle->controlPanel->waveTotalLabel->getString(), "150");
    EXPECT_EQ(battle->controlPanel->panelType, panelKind::Timed);

    battle.enter({.mode = battleMode::Endless, .chapter = 4, .stage = 5});
    EXPECT_FALSE(battle->controlPanel->waveTotalLabel->isVisible());
    EXPECT_EQ(battle->controlPanel->panelType, panelKind::Normal);
    EXPECT_EQ(battle->getHP(), 10);
}

TEST(StageScript, ApostlesSurroundTheSleepingDemonLord) {
    TestBattle battle{{.chapter = 9, .stage = 3}};
    EXPECT_EQ(towerAt(battle, {6, 2}), unit::DemonCircle);
    EXPECT_EQ(battle->sleepingDemonLord->side, OwnSide);
    // Counts apostles with exactly 20000 hit points, so one with any other health makes the total
    // fall short of three.
    EXPECT_EQ(battle->enemySide->units.countIf(
                  [](const VU5UnitLayer* enemy) { return enemy->isType(unit::SatanApostle) && enemy->hp == 20000; }),
              3);

    battle.enter({.chapter = 9, .stage = 1});
    EXPECT_FALSE(battle->sleepingDemonLord);
}

TEST(Lessons, TheSecondBattleStartsWithItsTowersStanding) {
    TestBattle battle{{.stage = 1, .veteran = false, .prepare = [] { chapterInfo().setChapter(0, 0, 0, 10); }}};
    EXPECT_EQ(towerAt(battle, {2, 2}), unit::LightBlade);
    EXPECT_EQ(towerAt(battle, {3, 1}), unit::Longbow);
    EXPECT_TRUE(battle.cell({3, 1}).isTree());
    EXPECT_FALSE(battle.cell({2, 1}).canBuild);
    EXPECT_FALSE(battle->teachSprite->isVisible());
}

TEST(StageScript, TheTramcarRollsInWithARamAsStrongAsItsWave) {
    TestBattle battle{{.chapter = 1, .stage = 7}};
    battle.forgetProps();
    battle->setWave(3);
    battle->tramcar();
    EXPECT_TRUE(battle->tramcarStarted && battle->tramcarFlag);
    ASSERT_EQ(battle->balls.size(), 1);
    // Held weakly because the ball may vanish during the wait below; it is tested again before its
    // second use.
    const Weak<VU5Ball> ram = battle->balls.front();
    EXPECT_EQ(ram->damage, 300);
    EXPECT_TRUE(battle->enemySide->units.empty()) << "it joins the enemies only when it has rolled in";

    // Raising the wave while the cart is still rolling shows that the ram's damage is fixed at the
    // start: it stays at the 300 of wave 3.
    battle->setWave(5);
    // By 4.6 s the cart has turned from a ball in flight into an enemy unit at its resting place.
    battle.wait(4.6);
    ASSERT_EQ(battle->enemySide->units.size(), 1);
    const VU5UnitLayer* cart = battle->enemySide->units.front();
    EXPECT_EQ(cart->getType(), unit::Tramcar);
    EXPECT_EQ(cart->getPosition(), (Point{1060, 210}));
    ASSERT_TRUE(ram);
    EXPECT_EQ(ram->damage, 300);
}
