/*
 * Pins down what stages, boxes, pouches and dungeon floors hand out, by calling the static
 * functions of the loot class. Draws that depend on chance are repeated many times and their
 * shares compared within a margin, while fixed rewards are compared entry by entry, order
 * included. Tests that clear stages, flip global switches or raise tech levels do so between
 * expectations, so the order of statements inside them matters.
 */
#include "model/item/VU5ItemInfo.h"
#include "model/loot/VU5LootData.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/tech/VU5TechInfo.h"
#include "support/TestModels.h"

#include <gtest/gtest.h>

#include <set>
#include <span>

using Loot = VU5LootData;

namespace {

/// In what percentage of many rolls each id turns up.
std::map<int, double> chances(const std::function<ItemAmounts()>& roll) {
    constexpr int Rolls = 10'000;
    std::map<int, double> percent;
    // Each entry adds 0.01 whatever its amount, so an id listed twice in one roll counts twice. An
    // id that never turns up gets no key at all.
    for (int i = 0; i < Rolls; ++i)
        for (const ItemAmount& entry : roll())
            percent[entry.id] += 100.0 / Rolls;
    return percent;
}

void expectChances(const std::function<ItemAmounts()>& roll, std::map<int, double> expected) {
    for (const auto& [id, percent] : chances(roll)) {
        // The margin shrinks with the chance: 0.6 for an expected 2, but 1.5 for 25, where the
        // quarter would allow 6.35. An id missing from the expected map reads as 0, so it may turn
        // up in about 10 of the 10'000 rolls before it fails.
        EXPECT_NEAR(percent, expected[id], std::min(1.5, 0.1 + expected[id] / 4)) << id;
        expected.erase(id);
    }
    // Ids that were drawn have been erased, which is why the map comes in by value; what is left
    // was expected but never seen.
    EXPECT_TRUE(expected.empty());
}

} // namespace

TEST(LootDraws, GoByWeight) {
    TestModels models;
    EXPECT_EQ(Loot::processLoot({}), -1);
    EXPECT_EQ(Loot::getFinalLoot({}, 2), ItemAmounts{});
    // The weight of 0 rules out 5, and the second argument becomes the amount. The expected list
    // needs its parentheses, or the macro would split it at the commas.
    EXPECT_EQ(Loot::getFinalLoot({{5, 0}, {6, 10}}, 3), (ItemAmounts{{6, 3}}));
    expectChances([] { return Loot::getFinalLoot({{1, 1}, {2, 0}, {3, 3}}, 1); }, {{1, 25}, {3, 75}});
    // With 2 the negative id comes out positive with that amount; with 0 it keeps its sign and
    // gets an amount of 1.
    EXPECT_EQ(Loot::transformToString({20005, -20010}, 2), "20005:1,20010:2");
    EXPECT_EQ(Loot::transformToString({-20010}, 0), "-20010:1");
}

TEST(StageLoot, DropsByDifficultyOnceTheFirstStagesAreCleared) {
    TestModels models;
    const auto drops = [](int difficulty, int chapter, int stage, bool firstClear = false) {
        return [=] { return Loot::getFinalLootList(difficulty, chapter, stage, 2, firstClear); };
    };
    expectChances(drops(0, 0, 1), {{50005, 70}});

    for (int stage = 0; stage < 3; ++stage)
        chapterInfo().setChapter(0, 0, stage, 3);
    expectChances(drops(0, 2, 1), {{50005, 70}, {501, 97}, {100700, 3}});
    expectChances(drops(1, 0, 1), {{50011, 50}, {20000, 25}, {500, 38}, {100700, 2}});
    // A first clear doubles the last two chances from 38 and 2 to 76 and 4, and 20000 no longer
    // drops.
    expectChances(drops(1, 0, 1, true), {{50011, 50}, {500, 76}, {100700, 4}});

    global().legendDrops = true;
    expectChances(drops(0, 0, 1), {{50005, 70}, {100700, 100}});
    expectChances(drops(2, 6, 1), {{50045, 50}, {700, 80}});
}

TEST(StageLoot, FirstClearsPayAndUnlock) {
    TestModels models;
    const struct {
        int chapter, stage, difficulty, gold, diamonds;
        ItemAmounts goods;
    } cases[] = {
        {0, 0, 0, 1000, 50, {{40008, 1}, {50005, 3}}},
        {0, 6, 0, 1000, 500, {{40008, 1}, {50011, 1}}},
        {0, 11, 0, 1000, 50, {{40008, 1}, {50011, 1}}},
        {10, 6, 0, 50000, 50, {{40008, 1}, {50045, 1}}},
        {4, 7, 0, 1000, 50, {{40008, 1}, {50019, 1}, {40007, 3}}},
        {3, 2, 1, 2000, 80, {{40008, 1}, {50010, 1}, {20013, 1}}},
        {2, 8, 2, 1000, 50, {{40008, 1}, {50017, 1}, {50035, 1}}},
        {3, 2, 3, 0, 0, {{40008, 1}}},
    };
    for (const auto& [chapter, stage, difficulty, gold, diamonds, goods] : cases) {
        EXPECT_EQ(Loot::getFirstGold(chapter, stage, difficulty), gold);
        EXPECT_EQ(Loot::getFirstDiamond(chapter, stage, difficulty), diamonds);
        EXPECT_EQ(Loot::getFirstGoods(chapter, stage, difficulty), goods);
    }
    EXPECT_EQ(Loot::getTowerUnlock(11), std::vector{13});
    EXPECT_EQ(Loot::getTowerUnlock(5), (std::vector{4, 56}));
    EXPECT_TRUE(Loot::getTowerUnlock(3).empty());
    EXPECT_EQ(Loot::getShowLootList(2, 2, 4), (ItemAmounts{{2004, 100}, {50017, 50}}));
    EXPECT_EQ(Loot::getShowLootList(2, 7, 0), ItemAmounts{});
    EXPECT_EQ(Loot::getShowLootList(0, 0, 12), ItemAmounts{});
}

TEST(Boxes, HoldOnlyKnownItemsInTheirProportions) {
    TestModels models;
    for (int level = 0; level <= 12; ++level)
        for (const ItemAmounts& table :
             {Loot::getBoxNormalLootList(level), Loot::getShopNormalLootList(level), Loot::getBoxStuffLootList(level)})
            for (const ItemAmount& entry : table)
                EXPECT_FALSE(VU5ItemInfo::getItemNameBasic(entry.id).empty()) << entry.id;
    EXPECT_EQ(Loot::getBoxLegendPieceLootList().size(), 42);
    EXPECT_EQ(Loot::getPouchLegendLootList().size(), 48);
    EXPECT_TRUE(Loot::getShopNormalLootList(7).empty());

    const struct {
        int box;
        bool (*kind)(int);
        double percent;
    } cases[] = {
        {Loot::StuffBox, VU5ItemInfo::isStuffs, 85.5}, {Loot::StuffBox, VU5ItemInfo::isStone, 13},
        {Loot::EquipBox, VU5ItemInfo::isTools, 19},    {Loot::EquipBox, VU5ItemInfo::isPiece, 4.6},
        {Loot::StoneBox, VU5ItemInfo::isStone, 94},    {Loot::StoneBox, VU5ItemInfo::isDragonEgg, 4.1},
    };
    // Of 5000 drawn ids, the matches divided by 50 are a percentage: 4275 of them make 85.5.
    for (const auto& [box, kind, percent] : cases)
        EXPECT_NEAR(std::ranges::count_if(Loot::getBoxList(box, 5000), kind) / 50.0, percent, 1.5) << box;
}

TEST(Boxes, PouchAndTutorialDrawKeepTheirPromises) {
    TestModels models;
    for (int i = 0; i < 50; ++i) {
        const ItemAmounts pouch = Loot::getSoulStonePouchLootList();
        // An ASSERT, because taking the first 8 of a shorter span would be undefined.
        ASSERT_EQ(pouch.size(), 10);
        std::set<int> units;
        for (const ItemAmount& stones : std::span{pouch}.first(8)) {
            const int unitId = stones.id - item::SoulStoneBase;
            EXPECT_TRUE(VU5TowerInfo::canUseInThisVersion(unitId) && VU5TowerInfo::getTowerMaxGrade(unitId) > 0);
            units.insert(unitId);
        }
        EXPECT_EQ(units.size(), 8);

        const ItemAmounts cards = Loot::getGuideBoxLoot(Loot::StoneBox);
        EXPECT_EQ(cards.size(), 10);
        EXPECT_EQ(std::ranges::count(cards, 20020, &ItemAmount::id), 4);
    }
}

TEST(DungeonLoot, AddsUpOverTheFloors) {
    TestModels models;
    // The first nine floors pay 300 each on average, the tenth adds 500 and the thirty-first 1000.
    for (const auto& [floors, gold] : {std::pair{0, 0}, {9, 2700}, {10, 3200}, {30, 16500}, {31, 17500}, {45, 26500}})
        EXPECT_EQ(Loot::getDungeonLootGoldFinal(floors), gold);
    techInfo().setTechLevel(tech::DungeonGold, 1);
    // One level of the tech adds a tenth: 2700 becomes 2970.
    EXPECT_EQ(Loot::getDungeonLootGoldFinal(9), 2970);
    EXPECT_EQ(Loot::getDungeonLootDiamondFinal(15), 100);
    // Equal goods are not merged: 40019 stands in four entries of its own.
    EXPECT_EQ(Loot::getDungeonLootGoodsFinal(20),
              (ItemAmounts{{40019, 1}, {40019, 1}, {40023, 1}, {40019, 1}, {40008, 1}, {140021, 1}, {40019, 1}}));
}
