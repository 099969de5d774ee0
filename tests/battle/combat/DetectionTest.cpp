/*
 * Lets a battle run for a moment, or calls its detection step directly, and then reads which units
 * were struck, for how much, and what is left in play. Damage is mostly read as the life lost by
 * dummies that survive it, so the losses from several balls or areas in one test add up.
 */
#include "CombatRange.h"

namespace {

constexpr Point Middle = CombatRange::Middle;

TEST(Detection, AShotStrikesTheLastOfOverlappingUnitsAndAPiercingOneEachOnce) {
    CombatRange battle;
    VU5UnitLayer* first = battle.dummy();
    VU5UnitLayer* last = battle.dummy();
    battle.ballOn(first, 100);
    battle.wait(0.1);
    EXPECT_EQ(battle.lost(first), 0);
    EXPECT_EQ(battle.lost(last), 100);
    EXPECT_TRUE(battle->balls.empty());

    // With hit records the ball goes on past its first victim, yet strikes nobody twice though it
    // has a whole second: 0 + 10 and 100 + 10.
    battle.ballOn(first, 10)->keepHitRecords(1000);
    battle.wait(1);
    EXPECT_EQ(battle.lost(first), 10);
    EXPECT_EQ(battle.lost(last), 110);
}

TEST(Detection, ABouncingBallLosesStrengthWithEveryUnit) {
    CombatRange battle;
    std::vector<VU5UnitLayer*> row;
    for (int index = 0; index < 4; ++index)
        row.push_back(battle.dummy({200 + 180 * index, 300}));
    auto* moon = make<VU5Ball>(ballKind::MoonBall);
    moon->damage = 1000;
    combat::launchFrom(*battle, *moon, row[0]->getUnitCenter());
    battle.wait(2);
    // Each bounce keeps 60 % of the strength: 1000, 600, 360. The ball is spent after three units,
    // so the fourth loses nothing.
    const int expected[] = {1000, 600, 360, 0};
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(battle.lost(row[index]), expected[index]) << index;
}

TEST(Detection, AreasGrowWithTheCrowdOrStopAtTheirLimit) {
    CombatRange battle;
    std::vector<VU5UnitLayer*> crowd;
    for (int index = 0; index < 4; ++index)
        crowd.push_back(battle.dummy());
    // One pixel beyond the blast's 100. Were it counted in the crowd, the first blast would deal
    // 200 instead of 175.
    const VU5UnitLayer* outside = battle.dummy(Middle + Point{101, 0});
    const combat::Blast blast{crowd[0]->getUnitCenter(), 100, 100};

    combat::addBlast(*battle, OwnSide, blast)->perExtraTarget = 0.25f;
    VU5Aoe* splash = combat::addBlast(*battle, OwnSide, blast);
    splash->hitMode = areaMode::Slow;
    splash->targetLimit = 2;
    splash->spareUnit = crowd[0];
    battle.wait(0.1);

    // The first blast deals 100 * (1 + 3 * 0.25) = 175 to all four. The second passes over the
    // spared unit, gives 100 to each of the next two and has then reached its limit.
    const int expected[] = {175, 275, 275, 175};
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(battle.lost(crowd[index]), expected[index]) << index;
    EXPECT_EQ(battle.lost(outside), 0);
}

TEST(Detection, ABlastRingMakesRoomForAnotherOnceItHasGoneOff) {
    CombatRange battle;
    // Set by hand to one ring in play, which the ring fired below must take off again.
    battle->ownSide->ringCount = 1;
    battle->fireRingAoe(battle.placeTower(unit::Fighter, {0, 0}), battle.dummy(), 100);
    battle.wait(0.05);
    EXPECT_EQ(battle->ownSide->ringCount, 0);
}

TEST(Detection, AKilledMonsterLeavesTheBattleAndIsFreed) {
    CombatRange battle;
    battle.forgetProps();
    // A weak reference, which turns empty once the monster is freed. It leaves the unit list at
    // once but may live on for a while, hence the two waits.
    const Weak<VU5UnitLayer> monster = battle.dummy();
    battle.ballOn(monster, 2 * CombatRange::DummyHp);
    battle.wait(0.02);
    EXPECT_TRUE(battle->enemySide->units.empty());
    battle.wait(3);
    EXPECT_FALSE(monster);
}

TEST(Detection, TheLastLifeIsOfferedBackOnlyForSmallFry) {
    // The cost of a single monster decides, not the sum: two arrivals at 1 life each still bring
    // the offer, one at 2 does not. Life stops at 0 even where 2 are taken from 1.
    const struct {
        int lifeCost, arrivals;
        bool offered;
    } cases[] = {{1, 1, true}, {1, 2, true}, {2, 1, false}};
    for (const auto& [lifeCost, arrivals, offered] : cases) {
        CombatRange battle;
        battle.forgetProps();
        battle->setHP(1);
        battle->toolBonusCounts[tool::Revive] = 1;
        for (int count = 0; count < arrivals; ++count) {
            VU5UnitLayer* monster = battle.dummy();
            monster->lifeCost = lifeCost;
            monster->reached = true;
        }
        battle->detectThread();
        EXPECT_EQ(battle->getHP(), 0);
        EXPECT_EQ(battle->paused, offered);
        EXPECT_EQ(battle->losePending, !offered);
        EXPECT_TRUE(battle->enemySide->units.empty());
    }
}

} // namespace
