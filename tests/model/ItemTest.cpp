/*
 * Checks the rules for items: what an id stands for, names and prices, equipment properties and
 * wearers, the rolling of random pieces, and how loot enters the bag. Apart from the plain id
 * checks, each test first makes a TestModels. The rules read shared state through towerInfo,
 * techInfo and bagInfo, so a level or capacity has to be set before the call that should feel it.
 * Random results are checked over many rolls, by share or by range.
 */
#include "model/equip/VU5EquipInfo.h"
#include "model/equip/VU5EquipManager.h"
#include "model/equip/VU5EquipModel.h"
#include "model/item/VU5ItemInfo.h"
#include "model/player/VU5BagInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/tech/VU5TechInfo.h"
#include "support/TestModels.h"
#include "tables/data/EquipRecords.h"

#include <gtest/gtest.h>

#include <set>

using Info = VU5ItemInfo;
using Ids = std::vector<int>;

// Most cases sit on the edges of an id range, such as 19999 and 20000 for equipment. Kinds are not
// exclusive: 40003 is both stone and goods, 40007 is both goods and a piece, and 40008 stacks but
// still takes space. Code must therefore not infer from one answer that another is false.
TEST(ItemCatalogue, TellsKindsByIdAlone) {
    const struct {
        bool (*is)(int);
        Ids yes, no;
    } cases[] = {
        {Info::isEquip, {0, 19999}, {-1, 20000}},
        {Info::isStone, {20000, 40000, 40003}, {40001}},
        {Info::isGoods, {40002, 40003, 40007}, {40001, 40021, 50000}},
        {Info::isPiece, {40007, 100200, 199999}, {100199, 200000}},
        {Info::isLegendHighEquip, {201, 15246}, {200, 401}},
        {Info::isTowerSource, {-20000, -20010}, {-20005, -20066, -30000, 20010}},
        {Info::isStackable, {20010, 40008, 40021, 50000, -70000}, {0, -20010, 40001}},
        {Info::isTakeSpace, {0, 40008, 50000}, {20010, 40007, 40021}},
    };
    for (const auto& [is, yes, no] : cases) {
        for (int id : yes)
            EXPECT_TRUE(is(id)) << id;
        for (int id : no)
            EXPECT_FALSE(is(id)) << id;
    }
}

// A piece's id is that of its item plus 100000, so 100700 borrows the name and picture of 700. The
// second of a pair, 701, also uses the picture of 700. Unknown ids give an empty name, but still a
// picture name.
TEST(ItemCatalogue, NamesDescribesAndPicturesEveryKind) {
    TestModels models;
    const struct {
        int id;
        const char *name, *picture;
    } cases[] = {
        {701, "镜影双锋·极", "itemPic700.png"},
        {100700, "镜影双锋碎片", "itemPic700.png"},
        {20010, "大剑士灵魂石", "itemPic20010.png"},
        {20999, "", "new_res_icon9.png"},
        {40000, "灵魂宝钻", "itemPic40000.png"},
        {40007, "炽热之魂", "itemPic40007.png"},
        {140021, "传说百宝袋碎片", "itemPic40021.png"},
        {-10000, "金币", "new_res_icon1.png"},
        {77777, "", "itemPic77777.png"},
    };
    for (const auto& [id, name, picture] : cases) {
        EXPECT_EQ(Info::getItemName(id), name);
        EXPECT_EQ(Info::getItemPicture(id), picture);
    }
    EXPECT_EQ(Info::getItemDescribe(20000), "用来解锁和强化战士");
    // The number of pieces in the next description is reckoned with this technology, so it has to
    // be set first.
    techInfo().setTechLevel(tech::LegendPieces, 1);
    EXPECT_EQ(Info::getItemDescribe(100200), "收集31枚碎片可以合成战火重燃");
    // Asking about unknown ids, such as 77777, is allowed and must not be recorded as a defect.
    EXPECT_EQ(takeDefects(), std::vector<std::string>{});
}

TEST(ItemPrices, FollowKindAndQuality) {
    TestModels models;
    // The argument is an item id for most functions, but not for the wash and magic costs, where 6
    // is past the last charged step and costs 0. Goods without an experience value, such as 40008,
    // also give 0 rather than an error.
    const struct {
        int (*price)(int);
        int argument, expected;
    } cases[] = {
        {Info::getItemCostByGold, 100200, 7000}, {Info::getItemCostByGold, 40007, 12000},
        {Info::getItemCostByPCoin, 20005, 2500}, {Info::getItemCostByPCoin, 20010, 140},
        {Info::getItemCostByPCoin, 50044, 500},  {Info::getItemCostByPCoin, 4700, 1600},
        {Info::getItemCostByBCoin, -30000, 15},  {Info::getGoodsSellPrice, 20009, 700},
        {Info::getGoodsSellPrice, 50000, 120},   {Info::getGoodsSellPrice, 50045, 1000},
        {Info::getItemExpValue, 40027, 1500},    {Info::getItemMoodValue, 50010, 8},
        {Info::getItemExpValue, 40008, 0},       {Info::getStuffMoodType, 50034, 3},
        {Info::getEquipWashCostGold, 1, 20},     {Info::getEquipMagicCostDiamond, 5, 150},
        {Info::getEquipMagicCostDiamond, 6, 0},
    };
    for (const auto& [price, argument, expected] : cases)
        EXPECT_EQ(price(argument), expected) << argument;

    EXPECT_EQ(Info::getEquipResolveSuffs(4), (ItemAmounts{{40017, 20}, {40018, 10}, {40019, 5}, {40007, 4}}));
    EXPECT_EQ(Info::getSellPrice(*piece(0)), 100);
    // At this level the same wash falls from 20 to 18, a tenth less. It comes after the table so
    // that the full price is checked first.
    towerInfo().setTowerLevel(unit::Fighter, 4);
    EXPECT_EQ(Info::getEquipWashCostGold(1), 18);
}

TEST(ItemRecord, SortsByHowWellItFitsTheHerosGrade) {
    TestModels models;
    const auto pointsAtGrade = [](int grade) {
        towerInfo().setTowerHeroGrade(unit::LightBlade, grade, 0);
        return piece(6001)->reckonEquipPoint(unit::LightBlade); // level 4
    };
    // The piece has level 4, so a hero of grade 4 fits best. Higher grades can still use it but
    // gain less the further they are above it, and grade 3, below the piece, comes last.
    EXPECT_GT(pointsAtGrade(4), pointsAtGrade(5));
    EXPECT_GT(pointsAtGrade(5), pointsAtGrade(15));
    EXPECT_GT(pointsAtGrade(15), pointsAtGrade(3));
}

TEST(ItemRecord, PicksOutItsEnchantments) {
    TestModels models;
    VU5ItemStruct* record = piece(0);
    record->processMagicAddition("6:120");
    EXPECT_FALSE(record->hasMagic);
    // Only the parts marked with m, are kept, without the mark and joined again by a bar. The
    // plain 6:120 is left out and does not make the piece magic.
    record->processMagicAddition("6:120|m,2:30|m,23:8");
    EXPECT_EQ(record->magicAddition, "2:30|23:8");
    EXPECT_TRUE(record->hasMagic);
}

TEST(Equipment, IsReadFromItsRecord) {
    TestModels models;
    const VU5EquipModel& guard = *global().getEquipMod(item::SwordGuard);
    EXPECT_EQ(guard.getProperValue(property::Remit), 50);
    EXPECT_EQ(guard.getEffectIndex(), 34);
    EXPECT_EQ(guard.users, (Ids{10, 13, 60}));
    EXPECT_EQ(VU5EquipModel::userLimit(211), Ids{13});
    EXPECT_EQ(VU5EquipModel::userLimit(19000), (Ids{15, 16, 17, 18, 19, 40, 41, 42, 43, 44, 62, 72}));
    EXPECT_EQ(global().getEquipMod(15000)->users.size(), 60);
    // Rates are held in tenths of a percent, so 55 is written as 5.5%.
    EXPECT_EQ(VU5EquipModel::getEquipProperDescribe(23, 55), "暴击率 +5.5%");
    EXPECT_TRUE(VU5EquipInfo::getEquipSource(503).ends_with("第2关"));

    // A record full of oddities. The unknown body part gives -1, and users keep the order of the
    // text. The unknown property, the unknown effect and the property without a value are dropped,
    // and the repeated attack keeps its last value, so a single property of 3 remains.
    const VU5EquipModel odd =
        VU5EquipInfo::analyse({"木剑", "别的", "萨满,战士", 0, "", "攻击:1 错字:5 特效:没有 攻击:3 生命"});
    EXPECT_EQ(odd.users, (Ids{29, 0}));
    EXPECT_EQ(odd.body, -1);
    EXPECT_EQ(odd.getCount(), 1);
    EXPECT_EQ(odd.getProperValue(property::Attack), 3);
    EXPECT_TRUE(odd.effects.none());
}

// An empty list means that no wearer is named, which also holds for ids that are no equipment,
// such as -1 and 99999. Pairs often share their wearers, but 400, 3400 and 19000 are restricted
// while the next id is not. Heroes, numbered from 60, also stand in the lists of their class, as
// 63 and 68 do among the mages.
TEST(Equipment, RestrictedPiecesNameTheirOnlyWearers) {
    TestModels models;
    const Ids heroes{60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72};
    const Ids mages{20, 21, 22, 23, 24, 45, 46, 47, 48, 49, 63, 68};
    const Ids priests{25, 26, 27, 28, 29, 50, 51, 52, 53, 54, 71};
    const Ids rogues{30, 31, 32, 33, 34, 55, 56, 58, 59, 66, 67};
    const Ids archers{15, 16, 17, 18, 19, 40, 41, 42, 43, 44, 62, 72};
    const struct {
        Ids items, wearers;
    } cases[] = {
        {{2205, 2206, 15205, 15206, 15210, 15211}, heroes},
        {{205, 206}, {60}},
        {{210, 211}, {13}},
        {{400}, {10, 60}},
        {{2700, 2701}, mages},
        {{2710, 2711, 5705, 5706}, priests},
        {{5200, 5201}, rogues},
        {{5205, 5206, 19000}, archers},
        {{2715, 2716}, {63}},
        {{2720, 2721}, {23}},
        {{2725, 2726, 15230, 15231}, {27}},
        {{2730, 2731}, {26}},
        {{3205, 3206}, {30}},
        {{3210, 3211}, {32}},
        {{3400}, {67}},
        {{6705, 6706}, {61}},
        {{7705, 7706}, {17, 62}},
        {{9700, 9701}, {31}},
        {{9705, 9706}, {33}},
        {{10700, 10701}, {24}},
        {{10705, 10706}, {21}},
        {{11200, 11201}, {29}},
        {{11205, 11206}, {25}},
        {{0, 200, 201, 401, 3401, 19001, 15200, 15232, -1, 99999}, {}},
    };
    for (const auto& [items, wearers] : cases)
        for (int id : items)
            EXPECT_EQ(VU5EquipModel::userLimit(id), wearers) << id;
}

TEST(WornEquipment, SumsTheSlotsThatTheUnitCanUse) {
    TestModels models;
    VU5EquipManager worn;
    // The first piece gives 15 and its addition 5, the second 5 and its magic 3, which makes 28.
    // Property 99 and the unreadable part add nothing to it. The third piece does not count for
    // this unit; its 100 would show at once.
    worn.setEquips({piece(item::WarFire, "", "0:5|99:1|junk"), piece(1, "", "m,0:3|1:-7"), piece(12345, "", "0:100"),
                    piece(item::StormHand)},
                   unit::HeavySwordman, 0);
    EXPECT_EQ(worn.getValue(property::Attack), 15 + 5 + 5 + 3);
    EXPECT_EQ(worn.getValue(property::Defense), 2);
    EXPECT_FALSE(worn.hasEffect(equipEffect::FlyingHammer));

    worn.replaceEquipEmpty(0);
    // The sums and effects are reckoned anew after the slot has been emptied; the 20 of the first
    // piece are then gone.
    worn.setValue();
    EXPECT_EQ(worn.getValue(property::Attack), 8);
    EXPECT_TRUE(worn.hasEffect(equipEffect::FlameSlash));
    worn.cleanEffects();
    EXPECT_FALSE(worn.hasEffect(equipEffect::FlameSlash));
}

TEST(EquipRolls, QualityFollowsSourceDifficultyAndResearch) {
    TestModels models;
    // Set once for all cases, but it only matters for the spear, where 3 points move from quality
    // 2 to quality 3.
    towerInfo().setTowerLevel(unit::Cavalry, 4);
    const struct {
        int id, source, difficulty, extra, tech;
        std::array<int, 6> percent;
    } cases[] = {
        {0, lootSource::Battle, 0, -1, 0, {33, 30, 30, 7}},
        {500, lootSource::Battle, 0, -1, 0, {33, 30, 27, 10}}, // a spear, with the cavalry's gift
        {0, lootSource::Battle, 1, -1, tech::TreasureHunter, {0, 25, 60, 15}},
        {0, lootSource::QuickBattle, 2, -1, tech::TreasureRaider, {0, 31, 55, 14}},
        {0, lootSource::Opened, -1, openedBox::OneEquip, 0, {38, 30, 25, 7}},
        {0, lootSource::Opened, -1, openedBox::OneStone, 0, {100}},
        {0, lootSource::Granted, -1, -1, 0, {0, 0, 50, 50}},
        {701, lootSource::None, -1, -1, 0, {0, 0, 0, 0, 100}},
        {400, lootSource::Battle, 0, -1, 0, {0, 0, 0, 0, 0, 100}},
        {12000, lootSource::Granted, -1, -1, 0, {100}},
    };
    constexpr int Rolls = 20'000;
    for (const auto& [id, source, difficulty, extra, technology, percent] : cases) {
        // Resets all technologies, so that one case's research does not change the shares of the
        // next.
        techInfo().initTechModels();
        techInfo().setTechLevel(technology, 1);
        std::array<int, 6> counts{};
        for (int i = 0; i < Rolls; ++i)
            ++counts.at(Info::setItemQuality(id, source, difficulty, extra));
        for (int quality = 0; quality < 6; ++quality)
            EXPECT_NEAR(100.0 * counts[quality] / Rolls, percent[quality], 0.9) << id << " from " << source;
    }
}

TEST(EquipRolls, PropertiesStayWithinThePiecesBudget) {
    TestModels models;
    EXPECT_EQ(Info::getProperPool(equipKind::Instrument, 4200), (Ids{1, 2, 6, 23, 33, 35, 34, 7, 5}));
    EXPECT_EQ(Info::getBonusPoint(0, 1, property::Attack), 25);
    // Quality 0 brings no additional properties; below, quality 1 brings one and quality 3 brings
    // two.
    EXPECT_EQ(Info::packEquip(0, 0, 0, -1, 0)->addition, "");

    std::set<int> hitPoints;
    for (int i = 0; i < 2000; ++i) {
        const auto green = parseAddition(Info::packEquip(3, 0, 0, -1, 1)->addition);
        ASSERT_EQ(green.size(), 1);
        if (green[0].property == property::Hp)
            hitPoints.insert(green[0].value);

        const auto prize = parseAddition(Info::packEquipForTask(0, 3)->addition);
        ASSERT_EQ(prize.size(), 2);
        EXPECT_NE(prize[0].property, prize[1].property);
        // A rate of 10 is 1%, the least that a rate may give; other properties may go down to 1.
        EXPECT_GE(prize[0].value, VU5EquipModel::isRate(prize[0].property) ? 10 : 1);
    }
    // Both ends of the range have to turn up, not merely bound it, which is why so many pieces are
    // rolled.
    EXPECT_EQ(*hitPoints.begin(), 162);
    EXPECT_EQ(*hitPoints.rbegin(), 196);
}

TEST(LootReckoning, MergesStacksAndLeavesOutWhatTheBagCannotTake) {
    TestModels models;
    // Returns what goes into the bag; lastLootText holds the text for all the loot, so the two are
    // compared separately.
    const auto reckon = [](const char* loot, int extra = -1) {
        return itemInfo().reckonLoots(loot, lootSource::Opened, -1, extra);
    };
    bagInfo().capacity = 10;
    // The two lots of 40002 become one stack of 5, the unreadable part is skipped, and the coins
    // are left out because they do not go into the bag. The loot text keeps the coins and both
    // lots, in their order.
    EXPECT_EQ(reckon("-10000:500,40002:3,20010:1,40002:2,junk"), "20010;20;1;1;;0,40002;10;5;1;");
    EXPECT_EQ(itemInfo().lastLootText, "-10000;10;500;1;;0,40002;10;3;1;;0,20010;20;1;1;;0,40002;10;2;1;;0");
    // Equipment does not stack, so a count of 2 makes two entries, each with its own properties
    // and quality.
    EXPECT_EQ(reckon("205:2"), "205;10;1;0;6:100|2:500;4,205;10;1;0;6:100|2:500;4");
    EXPECT_TRUE(reckon("40008:1,12000:1", openedBox::ManyEquips).ends_with(";3"));

    EXPECT_EQ(reckon("20010:5,20011:4", openedBox::OneStone), "20010;20;5;1;;0,20011;20;4;1;;0");
    // The text shows the first stone under its negative id, while the bag still receives it as
    // 20010.
    EXPECT_EQ(itemInfo().lastLootText, "-20010;10;5;1;;0,20011;20;4;1;;0");

    bagInfo().capacity = 0;
    // In a bag without room the equipment is left out but the stackable item still goes in. The
    // text lists both, so it cannot be used to tell what was received.
    EXPECT_EQ(reckon("0:1,40008:1"), "40008;10;1;1;;0");
    EXPECT_EQ(itemInfo().lastLootText, "0;10;1;0;;0,40008;10;1;1;;0");
}
