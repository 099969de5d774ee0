/*
 * Sets up small battles and checks the state kept on the grid: talents taken from tower levels,
 * groups of touching cells, front lines, what a cell accepts, and flooding along the road. Those
 * tests call the battle, a side or a cell directly and read the result at once. The furnace and
 * temple tests differ: they stand units at positions and let battle.wait run the cells' timed
 * work, so their waits have to match the durations involved. Cells are named by column first, then
 * row.
 */
#include "support/TestBattle.h"

#include "battle/stage/VU5Tree.h"
#include "model/unit/VU5UnitModel.h"
#include "tables/maps/VU5Map.h"

// A tower level of 5 gives a gift level of 4, so the flag for level 4 is set and the one for level
// 5 is not. gift4L1 holds a number rather than a flag.
TEST(BattleSide, TalentsComeOneLevelAfterTheTowers) {
    TestBattle battle{{.towerLevel = 5}};
    const VU5BattleData& side = *battle->ownSide;
    EXPECT_EQ(side.getGiftLevel(unit::Warlock), 4);
    EXPECT_TRUE(side.gift21L1 && side.gift21L4);
    EXPECT_FALSE(side.gift21L5);
    EXPECT_EQ(side.gift4L1, 3);
    EXPECT_EQ(side.getGiftLevel(unit::Cateran), 0);
    EXPECT_FALSE(battle->enemySide->gift21L1);

    // The gift level stops at one below the type's maximum, even when the level was set to 99.
    battle->ownSide->unitBasicData[unit::Warlock].setLevel(99);
    EXPECT_EQ(side.getGiftLevel(unit::Warlock), VU5UnitModel::getMaxLevel(unit::Warlock) - 1);
}

TEST(BattleSide, TouchingCellsUnite) {
    TestBattle battle;
    VU5BattleData& side = *battle->ownSide;
    // The order matters: {1, 1} and {3, 1} start as separate groups, {4, 2} meets {3, 1} only at a
    // corner and stays alone, and {2, 1} comes last to bridge the first two into a group of three.
    for (GridPos place : {GridPos{1, 1}, {3, 1}, {4, 2}, {2, 1}})
        side.addToConnects(&battle.cell(place));
    EXPECT_EQ(side.getConnects(&battle.cell({1, 1}))->size(), 3);
    EXPECT_EQ(battle.cell({3, 1}).getConnectNumber(), 3);
    EXPECT_EQ(battle.cell({4, 2}).getConnectNumber(), 1);

    // Taking the bridge out splits the group again, leaving three groups of one cell each.
    side.removeFromConnects(&battle.cell({2, 1}));
    EXPECT_EQ(side.connectGroups.size(), 3u);
    EXPECT_EQ(battle.cell({3, 1}).getConnectNumber(), 1);
    EXPECT_EQ(side.getConnects(&battle.cell({2, 1})), nullptr);
}

TEST(BattleSide, TheFrontLineIsHeldByRealUnitsAndAfterImages) {
    TestBattle battle;
    battle.forgetProps();
    VU5BattleData& side = *battle->enemySide;
    // With nobody on the field the lines rest at their defaults, column 8 on the left and 3 on the
    // right.
    EXPECT_EQ(side.getLeftFrontLine(), 8);
    EXPECT_EQ(side.getRightFrontLine(), 3);

    const auto stand = [&](int col) {
        VU5UnitLayer* fighter = battle.standMonster(unit::Cateran, battle.cell({col, 2}).getUnitPosition());
        side.changeFieldTo(fighter, nullptr, &battle.cell({col, 2}));
        return fighter;
    };
    VU5UnitLayer* rear = stand(7);
    VU5UnitLayer* front = stand(6);
    // The phantom in column 4, the exhausted unit in column 3 and the tree baby in column 2 all
    // stand further left than column 6, yet none of them moves the line.
    stand(4)->phantom = true;
    stand(3)->exhausted = true;
    side.changeFieldTo(battle.standMonster(unit::TreeBaby, battle.cell({2, 3}).getUnitPosition()), nullptr,
                       &battle.cell({2, 3}));
    EXPECT_EQ(side.getLeftUnit(), front);
    EXPECT_EQ(side.getRightUnit(), rear);
    EXPECT_EQ(side.getLeftFrontLine(), 6);
    // An extra front field counts without a unit on it, so column 5 now beats the fighter in
    // column 6.
    side.extraFrontFields.add(&battle.cell({5, 3}));
    EXPECT_EQ(side.getLeftFrontLine(), 5);
}

TEST(BattleField, WhatLiesOnACellDecidesWhatItTakes) {
    const struct {
        const char* state;
        void (*apply)(VU5Field&);
        bool tree, spade, device;
    } cases[] = {
        {"free", [](VU5Field&) {}, true, true, true},
        {"dug", [](VU5Field& cell) { cell.isSpaded = true; }, true, false, true},
        {"scenery", [](VU5Field& cell) { cell.tree = make<VU5Tree>(); }, false, false, true},
        {"the last way through", [](VU5Field& cell) { cell.isBanned = true; }, true, true, false},
        {"fog", [](VU5Field& cell) { cell.isFogged = true; }, false, false, false},
        {"water", [](VU5Field& cell) { cell.isWaterCell = true; }, false, false, false},
        {"water at sea", [](VU5Field& cell) { cell.isWaterCell = true, currentBattle()->chapter = chapters::Sea; },
         true, true, true},
    };
    TestBattle battle;
    // The last row switches the battle itself to the sea chapter and nothing switches it back, so
    // a water row placed after it would give other answers.
    for (const auto& [state, apply, tree, spade, device] : cases) {
        VU5Field& cell = *make<VU5Field>(1, 1);
        cell.canBuild = true;
        apply(cell);
        EXPECT_EQ(std::tuple(cell.canTree(), cell.canSpade(), cell.canCraftsManBuild()),
                  std::tuple(tree, spade, device))
            << state;
    }
}

TEST(Tide, FloodedCellsJoinByTheirSides) {
    TestBattle battle;
    // {1, 1} and {2, 2} meet only at a corner and form sets 0 and 1. {2, 1} shares a side with
    // both, so the sets merge and {2, 2} takes index 0.
    battle->turnToWater(&battle.cell({1, 1}), false);
    battle->turnToWater(&battle.cell({2, 2}), false);
    EXPECT_EQ(battle.cell({2, 2}).waterSetIndex, 1);
    battle->turnToWater(&battle.cell({2, 1}), false);
    EXPECT_EQ(battle->waterSet.size(), 1u);
    EXPECT_EQ(battle.cell({2, 2}).waterSetIndex, 0);
}

TEST(Tide, AdvancesUpTheRoadUntilAllOfItIsWater) {
    TestBattle battle;
    const GridPath road = battle->map->waterCells;
    ASSERT_FALSE(road.empty());
    battle->turnToWater(&battle.cell(road.back()), true);
    battle->waterBridge();
    EXPECT_EQ(battle->getTideGrids().size(), 1) << "no pirate yet";

    battle->waterBridgeOn = true;
    // The flood starts at the road's last cell and each call adds one cell. The flag is read
    // before each call, so it must stay false until the final cell is under water.
    for (int flooded = 2; flooded <= std::ssize(road); ++flooded) {
        EXPECT_FALSE(battle->ownSide->waterFlag);
        battle->waterBridge();
        ASSERT_EQ(battle->getTideGrids().size(), flooded);
    }
    EXPECT_EQ(battle->getTideGrids().front()->getGridPos(), road.back());
    EXPECT_TRUE(battle->ownSide->waterFlag);
}

TEST(Furnace, BurnsTheFirstEnemyOnItsCellThatIsNoBossAndOpensReadyForTheNext) {
    TestBattle battle;
    battle.forgetProps();
    VU5UnitLayer* furnace = battle.placeTower(unit::Furnace, {3, 3});
    furnace->furnaceBurnDuration = 20;
    furnace->furnaceBurnRate = 0.5f;
    furnace->furnaceInterval = 50;
    // The cell's work runs every 0.1 s, so a burn of 20 runs takes 2 s and ends within the waits
    // below.
    battle.cell({3, 3}).schedule(&VU5Field::eventThread, 0.1f);

    const Point door = battle.cell({3, 3}).getUnitPosition();
    // The boss arrives first, so the furnace has to pass over him to reach the fuel.
    const Strong<VU5UnitLayer> boss = battle.standMonster(unit::Cateran, door);
    boss->isBoss = true;
    const Strong<VU5UnitLayer> fuel = battle.standMonster(unit::Cateran, door);
    battle.wait(0.25);
    EXPECT_EQ(furnace->furnaceVictim.get(), fuel.get());
    EXPECT_TRUE(battle.cell({3, 3}).isBurning);

    const float full = fuel->hp;
    battle.wait(2.1);
    EXPECT_FALSE(battle.cell({3, 3}).isBurning);
    EXPECT_FALSE(furnace->furnaceVictim);
    // A burn rate of 0.5 costs half of the maximum hit points, with 1 allowed for rounding.
    EXPECT_NEAR(fuel->hp, full - fuel->getHpMax() / 2, 1);
    EXPECT_FALSE(furnace->furnaceVictims.contains(boss.get()));
    EXPECT_TRUE(furnace->isFurnaceReadyToBurn()) << "only a gifted smith's furnace rests";
}

TEST(Temple, TakesOneHumanAtATimeOnItsCellOrOnHisWayThere) {
    TestBattle battle{{.stage = 9}};
    battle.forgetProps();
    VU5Field& temple = battle.cell({6, 3});
    ASSERT_EQ(temple.itemType, cellItem::Temple);
    const Strong<VU5UnitLayer> walker = battle.standMonster(unit::Cateran, battle.cell({1, 1}).getUnitPosition());
    ASSERT_TRUE(walker->isHumanShape());
    // The walker stands far off at {1, 1}; having the temple as his target is enough for it to
    // take him.
    walker->moveTargetField = &temple;
    const Strong<VU5UnitLayer> second = battle.standMonster(unit::Cateran, temple.getUnitPosition());
    battle.wait(0.15);
    EXPECT_TRUE(walker->removed && walker->noDeathEffect);
    EXPECT_FALSE(second->removed) << "one at a time";
    EXPECT_TRUE(temple.isRecovering);

    // About 18 s later the first comes out on our side, and the temple takes the next.
    battle.wait(18.2);
    // Only the first human has come back by now, hence a single reborn cell, while the second is
    // already inside.
    EXPECT_EQ(battle->fields.countIf([](const VU5Field* cell) { return cell->isRebornCell; }), 1);
    EXPECT_TRUE(second->removed);
}
