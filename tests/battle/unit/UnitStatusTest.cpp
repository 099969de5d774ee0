/*
 * Runs small battles on a real clock of game time to check what slows, freezes, faints, poison,
 * taunts, mind control and copies do to a unit. TestBattle stands monsters at a point or towers in
 * a cell, a status method is called, and either the fields are read at once or wait() lets the
 * battle run first. Most of the timing rests on walkerIn(), whose bandit covers about 100 pixels a
 * second, so a distance shows how long a status held it. Status times count in tenths of a second.
 */
#include "support/TestBattle.h"

namespace {

/// A bandit that walks 100 pixels a second, round a corner.
Strong<VU5UnitLayer> walkerIn(TestBattle& battle) {
    VU5UnitLayer* walker = battle.standMonster(unit::Cateran, {100, 300});
    // standMonster() places a unit that stands still, so this has to be cleared before it can
    // march.
    walker->stationary = false;
    walker->speedOverride = 100.9f;
    // The legs measure 300, 200 and 400 pixels, 900 in all, with corners at (400, 300) and (400,
    // 100).
    walker->path = {{100, 300}, {400, 300}, {400, 100}, {0, 100}};
    walker->march();
    walker->marchSet();
    return walker;
}

} // namespace

TEST(Marching, FollowsThePathAtThePaceOfTheMoment) {
    TestBattle battle;
    const Strong<VU5UnitLayer> walker = walkerIn(battle);
    EXPECT_EQ(walker->getRemainingDistance(), 900);
    battle.wait(1);
    EXPECT_NEAR(walker->getPositionX(), 200, 2);
    EXPECT_FALSE(walker->isFlipped());
    EXPECT_NEAR(walker->getPositionAfterTime(1).x, 300, 2);
    // In three seconds it would be 300 pixels on, beyond the corner at x = 400, so the forecast
    // gives the present place instead of guessing round the bend.
    EXPECT_EQ(walker->getPositionAfterTime(3), walker->getPosition()) << "never past a corner";

    // A slow of 50 percent halves the pace: 50 pixels in the next second.
    walker->slowBy(50, 20);
    battle.wait(1);
    EXPECT_NEAR(walker->getPositionX(), 250, 2);
    walker->frozenWithTime(10);
    battle.wait(0.8);
    EXPECT_NEAR(walker->getPositionX(), 250, 2);
    // The freeze takes one of these five seconds and the slow runs out meanwhile, leaving four at
    // full pace. 750 - 400 = 350 pixels remain: 150 to the first corner, 200 to the second and 50
    // back to the left, hence index 2 and the flip.
    battle.wait(4.2);
    EXPECT_EQ(walker->pathIndex, 2);
    EXPECT_NEAR(walker->getRemainingDistance(), 350, 12);
    EXPECT_TRUE(walker->isFlipped());
}

TEST(Marching, AUnitWithoutSpeedOrPathStaysPut) {
    TestBattle battle;
    Strong<VU5UnitLayer> stuck = battle.standMonster(unit::Cateran, {100, 300});
    // With an empty path there is no next point to look up, and the call must cope with that.
    stuck->setNearPoint();
    EXPECT_EQ(stuck->getPositionAfterTime(1), stuck->getPosition());
    stuck->path = {{300, 300}, {500, 300}};
    // The bonus cancels the model's speed exactly, so the unit has a path but a pace of zero.
    stuck->speedBonus = -stuck->model.getSpeed();
    stuck->march();
    battle.wait(0.5);
    EXPECT_EQ(stuck->getPosition(), (Point{100, 300}));
}

TEST(Slows, OnlyAStrongerOrLongerOneReplacesAnother) {
    TestBattle battle;
    VU5UnitLayer* bandit = battle.standMonster(unit::Cateran, {100, 300});
    const struct {
        int strength, time, rateAfter, timeAfter;
    } slows[] = {{40, 100, 40, 100}, {30, 500, 40, 100}, {40, 150, 40, 150}, {60, 10, 60, 10}};
    for (const auto& slow : slows) {
        bandit->slowBy(slow.strength, slow.time);
        EXPECT_EQ(bandit->slowRate, slow.rateAfter);
        EXPECT_EQ(bandit->slowTime, slow.timeAfter);
    }
    bandit->meleeSlowBy(70, 10);
    // The melee slow is kept apart and added: 0.6 + 0.7 = 1.3, capped at 0.99 so that some speed
    // is left.
    EXPECT_FLOAT_EQ(bandit->getTotalSlowRate(), 0.99f);
}

TEST(Freezing, HalvesEachTimeUnlessItIsFull) {
    TestBattle battle;
    VU5UnitLayer* bandit = battle.standMonster(unit::Cateran, {100, 300});
    // Ordinary freezes last 100, 50, 25 and then nothing. The full ones last their whole time and
    // do not move that count on, as the 50 after the first of them shows.
    for (const auto& [full, lasts] :
         {std::pair{false, 100}, {true, 100}, {false, 50}, {false, 25}, {false, 0}, {true, 100}}) {
        bandit->frozenWithTime(100, full);
        EXPECT_EQ(bandit->frozenTime, lasts);
        EXPECT_EQ(bandit->cantAction(), lasts > 0);
        // Thawing clears the time but not the count of earlier freezes, otherwise each row would
        // start at 100 again.
        bandit->unFrozen();
    }
}

TEST(Fainting, StopsAWalkerOnlyByForceAndLeavesAStandingUnitStanding) {
    TestBattle battle;
    const Strong<VU5UnitLayer> walker = walkerIn(battle);
    walker->faint(5);
    // Without force, a faint does not take hold of a unit on the march.
    EXPECT_FALSE(walker->cantAction());
    walker->faint(10, true);
    battle.wait(0.8);
    EXPECT_EQ(walker->getPositionX(), 100);
    battle.wait(1.2);
    // Of the two seconds since the faint, one was spent unconscious and one walking.
    EXPECT_NEAR(walker->getPositionX(), 200, 12);

    VU5UnitLayer* sentry = battle.standMonster(unit::Cateran, {100, 300});
    sentry->faint(10, true);
    // Waking must not set a unit walking that stood still before it fainted.
    sentry->unFaint();
    EXPECT_TRUE(sentry->stationary);
}

TEST(Poison, StacksToItsLimitAndThenOnlyLasts) {
    TestBattle battle;
    VU5UnitLayer* bandit = battle.standMonster(unit::Cateran, {100, 300});
    // The first argument limits the stacks, so three hits of 10 make 30 and the fourth adds no
    // damage. It still lengthens the time to 9, and the last, with 2, does not shorten it.
    for (const int time : {5, 5, 5, 9, 2})
        bandit->poisonedBy(3, time, 10);
    EXPECT_EQ(bandit->poisonDemage, 30);
    EXPECT_EQ(bandit->poisonTime, 9);

    bandit->unPoison();
    bandit->immunePoison = true;
    EXPECT_EQ(bandit->poisonedBy(3, 5, 10), 0);
    // The final argument gets the poison past the immunity, and poison given that way cannot be
    // cleansed.
    EXPECT_EQ(bandit->poisonedBy(3, 5, 10, 0, true), 1);
    EXPECT_FALSE(bandit->canBeCleaned());
}

TEST(Cleansing, LiftsOneAfflictionAtATime) {
    TestBattle battle;
    VU5UnitLayer* minister = battle.placeTower(unit::Minister, {5, 3});
    VU5UnitLayer* patient = battle.placeTower(unit::Fighter, {4, 3});
    // The counter is set back by a multiple of this: three times 20 after poison, once after a
    // slow. It is set anew, not added up, as -60 is followed by -20.
    minister->cleanCountMax = 20;
    patient->poisonedBy(1, 5, 1);
    patient->slowBy(30, 100);
    patient->faint(100);

    // All three afflictions are present, so the order of the calls shows the priority: poison,
    // then slow, then faint.
    minister->clean(patient);
    EXPECT_EQ(patient->poisonCount, 0);
    EXPECT_EQ(minister->cleanCount, -60);
    minister->clean(patient);
    EXPECT_FALSE(patient->isSlow());
    EXPECT_TRUE(patient->fainted);
    EXPECT_EQ(minister->cleanCount, -20);
    minister->clean(patient);
    EXPECT_FALSE(patient->canBeCleaned());
}

TEST(Taunting, DrawsAWalkerToTheNearestPlaceAndLetsItGoOn) {
    TestBattle battle;
    const Strong<VU5UnitLayer> walker = walkerIn(battle);
    const Strong<VU5UnitLayer> guard = battle.standMonster(unit::Blank, {250, 300});
    guard->taunt(walker);
    battle.wait(1);
    // The walker comes from the left and stops 80 pixels short of the guard, on its own side.
    EXPECT_NEAR(walker->getPosition().distance({170, 300}), 0, 1);
    EXPECT_FALSE(guard->isAroundFree());

    guard->freeAllTaunted();
    EXPECT_TRUE(guard->isAroundFree());
    guard->taunt(walker);
    // Released in the same moment, before any time passes, the walker must not stay bound to a
    // place it was going to.
    guard->freeAllTaunted();
    EXPECT_FALSE(walker->cantAction()) << "released before it arrived";
    battle.wait(1);
    // From x = 170 a second of marching takes it past the guard at 250.
    EXPECT_GT(walker->getPositionX(), 250);
    guard->taunt(walker);
    EXPECT_FALSE(walker->canBeTaunted());
}

TEST(MindControl, AlwaysEndsOnTheOriginalSide) {
    TestBattle battle;
    VU5UnitLayer* archer = battle.placeTower(unit::Archer, {5, 3});
    for (const int times : {1, 2}) {
        for (int count = 0; count < times; ++count)
            archer->mindControlBegin();
        // A second control turns the archer back, so after two it is not among the enemies.
        EXPECT_EQ(battle->getFriendArray(EnemySide).contains(archer), times == 1);
        // Ending restores the original side and does not just swap: after two controls a swap
        // would leave the archer with the enemy.
        archer->mindControlEnd();
        EXPECT_TRUE(battle->getFriendArray(OwnSide).contains(archer));
        EXPECT_FALSE(battle->getFriendArray(EnemySide).contains(archer));
    }
}

TEST(Copies, JoinTheSideAndLeaveItAgain) {
    TestBattle battle;
    VU5UnitLayer* archer = battle.placeTower(unit::Archer, {5, 3});
    archer->copyBegin(0.5f);
    // The copies count as friends but are marked to be disregarded, so they are told apart from
    // the archer itself.
    EXPECT_EQ(archer->friends().countIf([](auto* other) { return other->isCopy && other->isDisregard(); }), 2);
    EXPECT_FALSE(archer->canBeCopy());
    archer->copyEnd();
    EXPECT_EQ(archer->friends().size(), 1);
    // The cell must still belong to the original once the copies are gone.
    EXPECT_EQ(battle.cell({5, 3}).tower.get(), archer);
}
