/*
 * Checks what the roster knows about units: prices, unlocked towers, equipment slots, skins and
 * dragons, and beside it the formations of player duels and the popups for new units. Price tables
 * are asked through static functions, while ownership and slots live in shared objects that a test
 * changes step by step, so later expectations build on earlier calls. Ids and slots out of range
 * are passed in on purpose and have to be ignored or answered with a neutral value.
 */
#include "model/pvp/VU5PVPInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/unit/VU5Skin.h"
#include "support/TestModels.h"
#include "support/TestScreen.h"

#include <gtest/gtest.h>

using Roster = VU5TowerInfo;

TEST(Roster, PricesLevelsAndGrades) {
    const struct {
        int unitId, level, stones;
    } needs[] = {{2, 1, 1},  {2, 10, 0},    {7, 3, 100}, {34, 10, 190}, {42, 0, 10},
                 {43, 0, 0}, {67, 10, 200}, {60, 11, 0}, {70, 0, 0},    {-1, 0, 0}};
    // Works without TestModels, so these tables must not depend on loaded models. The answer is 0
    // for the unit id -1 and for level 11 of unit 60.
    for (const auto& [unitId, level, stones] : needs)
        EXPECT_EQ(Roster::getStoneNeed(unitId, level), stones) << unitId;

    // From grade 10 to 34 the cost rises by 8 a grade on average (108 + 24 * 8 = 300), then by 5
    // up to grade 44.
    for (const auto& [grade, exp] :
         {std::pair{-1, 10000}, {9, 100}, {10, 108}, {34, 300}, {44, 350}, {45, 360}, {500, 880}})
        EXPECT_EQ(Roster::getHeroUpgradeNumber(grade), exp);

    EXPECT_EQ(Roster::getTowerUpgradeStuffs(10).front(), (ItemAmounts{{item::Gold, 500}, {50005, 2}, {50011, 1}}));
    EXPECT_EQ(Roster::getTowerUpgradeStuffs(29).back(), (ItemAmounts{{item::Gold, 50000}, {50008, 50}, {50039, 2}}));
    EXPECT_EQ(Roster::getTowerUpgradeStuffs(62)[7],
              (ItemAmounts{{item::Gold, 20000}, {50006, 35}, {50019, 5}, {50027, 1}}));
    EXPECT_TRUE(Roster::getTowerUpgradeStuffs(35).empty() && Roster::getTowerUpgradeStuffs(68).empty());
}

TEST(Roster, ListsWhatIsOwnedAndIgnoresUnknownUnits) {
    TestModels models;
    Roster& roster = towerInfo();
    EXPECT_TRUE(roster.canUnlock(unit::Pirate));
    EXPECT_FALSE(roster.canUnlock(unit::Stalker));
    for (int unitId : {0, 34, 10, 56, 66, 67, 73, -1})
        roster.setTowerLevel(unitId, 1);
    EXPECT_TRUE(roster.canUnlock(unit::Stalker));
    // 67 was set after 34, 10 and 56 but comes first, so the order is not that of the calls.
    EXPECT_EQ(roster.getUnlockTowerArray(), (std::vector{67, 10, 34, 56}));
    EXPECT_EQ(roster.getUnlockTankUnit(), (std::vector{10, 34}));
    EXPECT_EQ(roster.getTowerLevel(73), 0);

    VU5TowerStruct& guard = *roster.getTowerStruct(unit::Guard);
    guard.setTowerSkills(2, 4);
    guard.setTowerSkills(101, 1);
    EXPECT_EQ(guard.skills, (SkillLevels{{1, 0}, {2, 4}, {100, 0}, {101, 1}}));
}

TEST(Roster, MovesAPieceBetweenSpecialSlots) {
    TestModels models;
    Roster& roster = towerInfo();
    roster.chooseEquip(60, 0, piece(0, "a"));
    roster.chooseEquip(60, 2, piece(15000, "b"));
    roster.chooseEquip(60, 5, piece(15000, "nowhere"));
    // equipChange only answers what the slots would become, with -1 for an empty one; the stored
    // slots stay as they are, as getEquipString shows at the end. Moving b from slot 2 to slot 3
    // empties slot 2.
    EXPECT_EQ(roster.equipChange(60, 3, piece(15000, "b")), "a,-1,-1,b,-1");
    EXPECT_EQ(roster.equipChange(60, 1, piece(15000, "b")), "a,b,b,-1,-1");
    EXPECT_EQ(roster.equipChange(60, 7, piece(15000, "b")), "a,-1,b,-1,-1");
    EXPECT_EQ(roster.getEquipString(60), "a,,b,,");

    for (VU5ItemStruct* owned : {piece(0, "a"), piece(1, "a"), piece(12345, "c"), piece(2, "d")})
        roster.addEquipToTower(60, owned);
    // Removal goes by the text id, not by resID: of the two pieces called a, the one with resID 0
    // goes and the one with resID 1 stays.
    roster.removeEquipFromTower(60, piece(9, "a"));
    ASSERT_EQ(roster.getEquipsCanUse(60).size(), 1);
    EXPECT_EQ(roster.getEquipsCanUse(60)[0]->resID, 1);
}

TEST(Skins, BelongToAHeroAndAJob) {
    TestModels models;
    // The two lookups run in opposite directions, skin to index and index to skin, and both answer
    // -1 when there is no match.
    EXPECT_EQ(Roster::getSkinIndexOfTower(60, 9), 3);
    EXPECT_EQ(Roster::getSkinIndexOfTower(60, 4), -1);
    EXPECT_EQ(Roster::getSkinIdOfIndex(61, 2), 11);
    EXPECT_EQ(Roster::getSkinIdOfIndex(61, 3), -1);
    EXPECT_TRUE(Roster::isTowerSkinValid(8, 14));
    EXPECT_FALSE(Roster::isTowerSkinValid(1, 9));
    EXPECT_EQ(VU5Skin::getTitle(7), "白皇后-龙之领主");
    EXPECT_EQ(VU5Skin::getDescribe2(50), "");
}

TEST(Dragons, TakeTheirMoodFromTheirDiet) {
    using namespace dragonMood;
    TestModels models;
    const struct {
        ItemAmounts eaten;
        int mood, kind;
    } cases[] = {
        {{}, 0, Ordinary},
        {{{50005, 60}, {50007, 10}}, 0, Furious},
        {{{50005, 4}, {50010, 1}}, 0, Angry}, // exactly four fifths is not enough
        {{{50007, 5}, {50040, 5}}, 0, Brave},
        {{{50009, 50}, {50008, 30}}, 0, Lazy},
        {{{50009, 10}, {50008, 10}}, 0, Gentle},
        {{{50010, 10}}, 0, Ordinary},
        {{{50005, 60}}, -1, Hungry},
    };
    for (const auto& [eaten, mood, kind] : cases) {
        // One dragon serves all cases, so its meals and its mood are both set anew each time. A
        // mood of -1 wins over the diet: 60 of 50005 alone then counts as Hungry.
        towerInfo().getDragonStruct(unit::FireDragon)->feedings = eaten;
        towerInfo().setDragonMood(unit::FireDragon, mood);
        EXPECT_EQ(towerInfo().getDragonMoodType(unit::FireDragon), kind);
    }
}

TEST(Dragons, CostMoreAndReachHigherWithEachLevel) {
    TestModels models;
    Roster& roster = towerInfo();
    EXPECT_EQ(roster.getDragonUpgradeStuffs(unit::FrostDragon), (ItemAmounts{{40026, 1}}));
    roster.setDragonLevel(unit::FrostDragon, 3);
    EXPECT_EQ(roster.getDragonUpgradeStuffs(unit::FrostDragon),
              (ItemAmounts{{item::Gold, 15000}, {40008, 15}, {40023, 10}, {40026, 2}}));
    roster.setDragonLevel(unit::FrostDragon, 5);
    EXPECT_TRUE(roster.getDragonUpgradeStuffs(unit::FrostDragon).empty());
    EXPECT_EQ(roster.getDragonMaxGrade(unit::FrostDragon), 70);
    EXPECT_EQ(roster.getDragonMaxGrade(unit::WhiteDragon), 30);
    // Grade 69 still has a price and 70 has none, in line with the maximum of 70 that the dragon
    // reaches at level 5.
    for (const auto& [grade, exp] : {std::pair{-1, 0}, {19, 15600}, {33, 67600}, {39, 85800}, {69, 91000}, {70, 0}})
        EXPECT_EQ(Roster::getDragonUpgradeExp(grade), exp);
}

TEST(PvpState, KeepsFormationsAndCapsTheOpponentsBuffs) {
    TestModels models;
    VU5PVPInfo& pvp = pvpInfo();
    // The flag picks the team: false is the opponent's, true the player's own, in the setter as in
    // the getter.
    pvp.setTeamGrid(false, 8, unit::Assassin, 3, 2, 0, {piece(3000, "a"), piece(5000, "b"), piece(3205, "c")}, {});
    pvp.setTeamGrid(true, 0, unit::Fighter, 1, 0, 0, {}, {{1, 2}});
    pvp.setTeamGrid(true, 9, unit::Fighter, 1, 0, 0, {}, {});
    EXPECT_EQ(pvp.getUnitIndex(false, 8), unit::Assassin);
    EXPECT_EQ(pvp.getUnitIndex(true, 8), -1);
    EXPECT_TRUE(pvp.enemyTeam[8].IsDoubleDagger());
    EXPECT_EQ(pvp.ownTeam[0].equips.size(), 5);
    pvp.cleanTeam(false);
    EXPECT_EQ(pvp.getUnitIndex(false, 8), -1);
    EXPECT_EQ(pvp.getUnitIndex(true, 0), unit::Fighter);

    pvp.setEnemyBuff(0, 2.5f);
    pvp.setEnemyBuff(2, 5);
    // What is read back is not what was put in: 2.5 becomes 10 and 5 becomes 12.
    EXPECT_EQ(pvp.getEnemyBuff(0), 10);
    EXPECT_EQ(pvp.getEnemyBuff(2), 12);
}

TEST(UnlockPopup, StackedPopupsCloseOneByOne) {
    TestScreen screen;
    global().initInfo();
    // Compares whole texts, so a unit's name is not found inside a longer sentence that contains
    // it.
    const auto shows = [&](const std::string& text) { return std::ranges::count(screen.texts(), text) > 0; };
    Roster::updateUnlockPanel(unit::Longbow, false, nullptr, 700, true);
    Roster::updateUnlockPanel(unit::LightBlade, true, nullptr, 700, true);
    Roster::updateUnlockPanel(500, true, nullptr, 700, true);
    screen.wait(1);
    EXPECT_TRUE(shows("已拥有该角色,转化为10个光辉剑士灵魂石"));

    // The popup opened later closes first. Two taps clear the screen after three calls, so the
    // call with 500 leaves no popup of its own to close.
    screen.tap({100, 100});
    EXPECT_FALSE(shows("光辉剑士"));
    EXPECT_TRUE(shows("长弓手"));
    EXPECT_FALSE(shows("已拥有该角色,转化为300金币"));
    screen.tap({100, 100});
    EXPECT_TRUE(screen.texts().empty());
}
