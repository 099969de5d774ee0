/*
 * Plays the iron door of chapter 1, stage 11 through its timed phases, first as a plain stage and
 * then in Endless mode, where the door is shut a second time. Each test starts the animation,
 * looks at what holds at once, then moves the clock with battle.wait and looks again at the flags,
 * the gunners and the two door pictures. The waits add up, so each later check depends on the ones
 * before it.
 */
#include "support/TestBattle.h"

#include "tables/maps/VU5Map.h"

namespace {

constexpr int MachineLevel = 150;

// Keeps weak handles because the gunners are replaced later: a weak handle tests false once its
// unit is destroyed, where a raw pointer would dangle.
std::vector<Weak<VU5UnitLayer>> gunnersOf(const TestBattle& battle) {
    std::vector<Weak<VU5UnitLayer>> gunners;
    for (VU5UnitLayer* gunner : battle->ironDoorParts)
        gunners.emplace_back(gunner);
    return gunners;
}

} // namespace

TEST(IronDoor, OpensOnFourGunnersAndSendsTheRoadOutOfTheFortress) {
    TestBattle battle{{.chapter = 1, .stage = 11}};
    battle->ironDoorAnimate(MachineLevel);
    EXPECT_TRUE(battle->hellT01Flag && battle->winHeld && battle->ironDoorMoving);
    ASSERT_EQ(battle->ironDoorParts.size(), 4);
    for (const VU5UnitLayer* gunner : battle->ironDoorParts) {
        EXPECT_EQ(gunner->bossPower, MachineLevel);
        EXPECT_TRUE(gunner->stunned && gunner->concealed && gunner->fixedZOrder);
        EXPECT_FALSE(gunner->dropsJobStone);
    }
    EXPECT_EQ(battle->map->path.front(), (GridPos{6, 6}));
    EXPECT_EQ(battle->map->path.back(), (GridPos{-1, 3}));
    EXPECT_EQ(battle->map->path2.back(), (GridPos{14, 3}));

    // The camera has panned after ten seconds; the door halves have slid away four seconds later.
    battle.wait(10.2);
    EXPECT_FALSE(battle->ironDoorFlag || battle->ironDoorMoving);
    // The gunners outlast the camera pan still stunned; they are released during the next four
    // seconds, about 14.2 s after the start.
    EXPECT_TRUE(battle->ironDoorParts.front()->stunned);
    battle.wait(4);
    for (const VU5UnitLayer* gunner : battle->ironDoorParts)
        EXPECT_FALSE(gunner->stunned || gunner->concealed);
    EXPECT_FALSE(battle->ironDoorImage || battle->ironDoorSprite);
}

TEST(IronDoor, InTheChallengeEveryMachineShutsItOnFreshGunners) {
    TestBattle battle{{.mode = battleMode::Endless, .chapter = 1, .stage = 11}};
    battle->ironDoorAnimate(MachineLevel);
    EXPECT_FALSE(battle->winHeld || battle->ironDoorFlag);
    const std::vector<Weak<VU5UnitLayer>> first = gunnersOf(battle);
    EXPECT_TRUE(first.front()->dropsJobStone);
    EXPECT_FALSE(first.back()->dropsJobStone);
    battle.wait(10.2);
    EXPECT_FALSE(battle->ironDoorImage);

    // The doubled level tells the new gunners (300) from the old ones (150).
    battle->ironDoorAnimateAgain(2 * MachineLevel);
    EXPECT_TRUE(battle->ironDoorImage && battle->ironDoorSprite);
    battle.wait(3.1);
    // A gunner counts as gone whether it was destroyed or merely marked as removed, and the null
    // test must come first.
    for (const Weak<VU5UnitLayer>& gone : first)
        EXPECT_TRUE(!gone || gone->removed);
    ASSERT_EQ(battle->ironDoorParts.size(), 4);
    const VU5UnitLayer* fresh = battle->ironDoorParts.front();
    EXPECT_EQ(fresh->bossPower, 2 * MachineLevel);
    EXPECT_TRUE(fresh->dropsJobStone && fresh->stunned);
    EXPECT_FALSE(fresh->fixedZOrder) << "drawn by where it stands";
    battle.wait(4.1);
    EXPECT_FALSE(battle->ironDoorParts.front()->stunned);
    EXPECT_FALSE(battle->ironDoorImage);
}
