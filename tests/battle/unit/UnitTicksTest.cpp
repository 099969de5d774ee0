/*
 * Drives a unit's timers by hand, calling logicThreadTen(), its dungeon counterpart or
 * logicThreadHundred() a set number of times, so effects can be checked to the exact tick. Few
 * tests need more than one unit to tick: auras and chains are worked out by the unit whose timer
 * runs, and the result is read from the other. A battle has to be open first, since speed, sides
 * and halts come from it.
 */
#include "battle/unit/UnitBench.h"

using UnitTicks = UnitBench;

namespace {

// Pointers to the methods let one helper run whichever timer a test is about.
constexpr auto Tenth = &VU5UnitLayer::logicThreadTen;
constexpr auto DungeonTenth = &VU5UnitLayer::logicThreadTenForDungeon;
constexpr auto Hundredth = &VU5UnitLayer::logicThreadHundred;

/// A harm that counts ten ticks at speed 1 and strikes on the eleventh.
void expectHarmOnEleventhTick(VU5UnitLayer& unit, void (VU5UnitLayer::*timer)(), int hpAfter) {
    const int hpBefore = unit.hp;
    // The counter has to go past ten, not just reach it, so the tenth tick must still leave the
    // health untouched.
    for (int tick = 1; tick <= 10; ++tick)
        (unit.*timer)();
    EXPECT_EQ(unit.hp, hpBefore);
    (unit.*timer)();
    EXPECT_EQ(unit.hp, hpAfter);
}

} // namespace

TEST_F(UnitTicks, TimesRunAtTheGameSpeedAndStandWhileTheBattleDoes) {
    openBattle();
    VU5UnitLayer& wizard = tower(unit::Wizard);
    wizard.healHaste = 30;
    // With 30 to run, any one of the three halts would use it up in its 50 ticks if time went on.
    wizard.healHasteTime = 30;

    for (bool* halt : {&battle->paused, &battle->inDialogue, &battle->battleOver}) {
        *halt = true;
        runTicks(wizard, Hundredth, 50);
        *halt = false;
    }
    battle->speed = 3;
    // At speed 3 a tick takes 3 off: nine make 27 and the tenth completes the 30.
    runTicks(wizard, Hundredth, 9);
    EXPECT_FLOAT_EQ(wizard.healHaste, 30);
    runTicks(wizard, Hundredth, 1);
    EXPECT_FLOAT_EQ(wizard.healHaste, 0);
}

TEST_F(UnitTicks, AMonsterRemembersItsLastTwentyPlaces) {
    openBattle();
    VU5UnitLayer& bandit = monster(unit::Cateran);
    for (int tick = 1; tick <= 84; ++tick) {
        bandit.setPosition(Point{tick, 0});
        bandit.logicThreadTen();
    }
    // A place is noted every fourth tick, 4 to 84, which makes 21. The oldest, 4, has been
    // dropped, so the trail begins at 8. The assertion stops the test before front() could be
    // called on an empty trail.
    ASSERT_EQ(bandit.trail.size(), 20u);
    EXPECT_EQ(bandit.trail.front().x, 8);
    EXPECT_EQ(bandit.trail.back().x, 84);
}

TEST_F(UnitTicks, ADreadLordSlowsThoseInHisRange) {
    openBattle();
    VU5UnitLayer& wizard = plain(tower(unit::Wizard));
    VU5UnitLayer& lord = plain(monster(unit::DreadLord));
    runTicks(wizard, Tenth, 1);
    // The wizard's own tick finds the lord and lengthens 120 by half. Once the lord is far away, a
    // single tick takes the slow off again.
    EXPECT_EQ(wizard.getActionMax(), 180);

    lord.setPosition(Point{900, 0});
    runTicks(wizard, Tenth, 1);
    EXPECT_EQ(wizard.getActionMax(), 120);
}

TEST_F(UnitTicks, ABleedingCardTakesItsShareEveryEleventhTick) {
    openBattle(battleMode::Dungeon);
    battle->isWaveRunning = true;
    VU5UnitLayer& wizard = plain(tower(unit::Wizard));
    wizard.resetDProper(dproper::HpLossPercent, 5);
    // 5 percent of the full 1000 is 50.
    expectHarmOnEleventhTick(wizard, DungeonTenth, 950);

    wizard.hp = 30;
    runTicks(wizard, DungeonTenth, 11);
    // The share is still taken from the full health, so 50 meets 30 and the result stops at zero.
    EXPECT_EQ(wizard.hp, 0);
}

TEST_F(UnitTicks, ZealReachesOnlyFriendsInRange) {
    openBattle(battleMode::Dungeon);
    VU5UnitLayer& zealot = plain(tower(unit::Wizard));
    VU5UnitLayer& mate = plain(tower(unit::Wizard));
    zealot.resetDProper(dproper::ZealAura, 100);
    // The zealot's tick alone does the work, giving haste to a mate in range and taking it back
    // when the mate has left.
    runTicks(zealot, DungeonTenth, 1);
    EXPECT_EQ(mate.getActionMax(), 60);
    // The aura halves the interval of others but leaves its owner as it was.
    EXPECT_EQ(zealot.getActionMax(), 120);

    mate.setPosition(Point{201, 0});
    runTicks(zealot, DungeonTenth, 1);
    EXPECT_EQ(mate.getActionMax(), 120);
}

TEST_F(UnitTicks, AnImitatorCountsTwiceEachTickAndRetriesSoonerWithoutAModel) {
    openBattle();
    VU5UnitLayer& imitator = plain(tower(unit::Shadower));
    imitator.hasImitate = true;
    imitator.imitateInterval = 60;
    runTicks(imitator, Tenth, 30);
    // Thirty ticks of 2 reach the interval exactly, which does not set it off yet. The next tick
    // does, and with nothing to imitate the count goes back to half the interval instead of zero.
    EXPECT_FLOAT_EQ(imitator.imitateCount, 60);
    runTicks(imitator, Tenth, 1);
    EXPECT_FLOAT_EQ(imitator.imitateCount, 30);
}

TEST_F(UnitTicks, PiranhasBiteEveryEleventhTickForTheWholeOfTheirBites) {
    openBattle();
    VU5UnitLayer& wizard = plain(tower(unit::Wizard));
    for (int fish = 0; fish < 3; ++fish)
        wizard.piranhas.emplace_back(make<Sprite>());
    battle->enemySide->piranhaValue = 4.5f;
    // The bites are added up before rounding: 3 * 4.5 = 13.5, cut to 13. Cutting each bite first
    // would take 12 and leave 988.
    expectHarmOnEleventhTick(wizard, Tenth, 987);
}

TEST_F(UnitTicks, AChainHoldsShorterWhileEitherEndIsDrawnAway) {
    const struct {
        float length;
        bool taunted, charmed, holds;
    } cases[] = {{140, false, false, true}, {149, false, false, true}, {150, false, false, false},
                 {140, true, false, false}, {140, false, true, false}, {119, true, false, true}};
    for (const auto& row : cases) {
        // A fresh battle for each row keeps earlier prisoners and broken chains out of the next
        // one.
        openBattle();
        VU5UnitLayer& lead = plain(monster(unit::SkeletonPrisoner));
        VU5UnitLayer& partner = plain(monster(unit::SkeletonPrisoner));
        lead.chained = partner.chained = lead.chainLead = true;
        lead.chainPartner = &partner;
        partner.chainPartner = &lead;
        partner.setPosition({row.length, 0});
        partner.taunted = row.taunted;
        partner.charmed = row.charmed;
        runTicks(lead, Tenth, 1);
        EXPECT_EQ(lead.chained, row.holds) << row.length << row.taunted << row.charmed;
        // Breaking has to clear the partner's link too, or it would go on pointing at a unit that
        // has let go.
        EXPECT_EQ(partner.chainPartner == &lead, row.holds);
    }
}

TEST_F(UnitTicks, ABonfireWarmsTheStageByItsSizeUpToTheCeiling) {
    openBattle();
    VU5UnitLayer& bonfire = monster(unit::Bonfire);
    bonfire.fireHeat = 70;
    battle->heatCeiling = 10;
    battle->setTemperature(7);
    runTicks(bonfire, Tenth, 21);
    // 21 ticks bring one warming of 2 degrees. The second would reach 11 and is held at the
    // ceiling of 10, while the fire still burns down by one each time.
    EXPECT_EQ(battle->getTemperature(), 9);
    runTicks(bonfire, Tenth, 21);
    EXPECT_EQ(battle->getTemperature(), 10);
    EXPECT_EQ(bonfire.fireHeat, 68);
}
