/*
 * Checks that the tables of units, enemies, skills, equipment, items and technologies load whole
 * and agree with one another. Each test first makes its own TestModels and then reads the tables
 * through global(), techInfo() or static lookups. Many checks compare two sources of one fact,
 * such as a written record and the model built from it. Two tests end by expecting takeDefects()
 * to return nothing, so that defects gathered on the way fail them too.
 */
#include "model/equip/VU5EquipModel.h"
#include "model/item/VU5ItemInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/skill/VU5SkillModel.h"
#include "model/tech/VU5TechInfo.h"
#include "model/unit/VU5Gift.h"
#include "model/unit/VU5UnitModel.h"
#include "model/unit/VU5Upgrade.h"
#include "support/TestModels.h"
#include "tables/data/EquipRecords.h"
#include "tables/data/ItemNames.h"
#include "tables/data/SkinRecords.h"

#include <gtest/gtest.h>

TEST(DefinitionTables, LoadWholeAndInIdOrder) {
    TestModels models;
    // The rows hold references, so no list is copied. An entry's id must be its index plus
    // firstId: enemy 1000 is at index 0 and enemy 1213 at index 213.
    const struct {
        const std::vector<VU5UnitModel>& list;
        int firstId, count;
    } tables[] = {{global().modelList, 0, 73}, {global().jobList, 0, 13}, {global().enemyList, 1000, 214}};
    for (const auto& [list, firstId, count] : tables) {
        // A wrong size ends the test here, because the loop below indexes up to count.
        ASSERT_EQ(list.size(), count);
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(list[i].type, firstId + i);
            EXPECT_FALSE(list[i].name.empty()) << list[i].image;
        }
    }
    ASSERT_EQ(global().skillList.size(), 199);
    for (int id = 0; id < 199; ++id)
        EXPECT_EQ(global().getSkillModel(id)->skillId, id);
    EXPECT_EQ(global().equipList.size(), 261);
    EXPECT_EQ(itemNames().size(), 391);

    // These are the nearest misses: units take ids 0 to 72 and enemies 1000 to 1213, so each must
    // give null and not a neighbour's model.
    for (int unknown : {-1, 73, 999, 1214})
        EXPECT_EQ(global().getModel(unknown), nullptr);
    for (int unknown : {-1, 13})
        EXPECT_EQ(global().getJob(unknown), nullptr);
    for (int unknown : {-1, 199})
        EXPECT_EQ(global().getSkillModel(unknown), nullptr);
    EXPECT_EQ(takeDefects(), std::vector<std::string>{});
}

TEST(DefinitionTables, EveryWrittenEquipmentStatReachesItsDefinition) {
    TestModels models;
    for (auto table : {weaponRecords(), armourRecords(), ringRecords(), otherEquipRecords()}) {
        for (const EquipRecord& record : table) {
            SCOPED_TRACE(record.name);
            const int id = VU5ItemInfo::getItemIndex(record.name);
            const VU5EquipModel* model = global().getEquipMod(id);
            ASSERT_NE(model, nullptr);
            // Each word of the written stats must end up as either a counted stat or an effect; a
            // dropped word would leave the left side one short.
            EXPECT_EQ(model->getCount() + model->effects.count(), split(record.stats, " ").size());
            EXPECT_FALSE(model->users.empty());
            EXPECT_FALSE(model->getBodyString().empty());
            EXPECT_EQ(VU5ItemInfo::getItemName(id), record.name);
            EXPECT_FALSE(VU5ItemInfo::getItemDescribe(id).empty());
            EXPECT_EQ(VU5EquipModel::userLimit(id).empty(), record.onlyUsers.empty());
            // The check runs both ways: a contract has a basic bonus of zero, and other equipment
            // must not.
            EXPECT_EQ(VU5ItemInfo::getBonusBasic(id) == 0, VU5ItemInfo::isContract(id));
            EXPECT_FALSE(model->getEffectIntroduce().ends_with(":"));
        }
    }
}

TEST(DefinitionTables, SkillDescriptionsHaveAPlaceForEachValue) {
    using namespace skill;
    TestModels models;
    for (const VU5SkillModel& model : global().skillList) {
        SCOPED_TRACE(model.imageName);
        size_t values = 0;
        for (const VU5Number* number : {&model.number1, &model.number2, &model.number3, &model.number4}) {
            if (!number->valueList.empty()) {
                ++values;
                EXPECT_EQ(number->valueList.size(), model.levelLimit);
                EXPECT_GT(std::ranges::min(number->valueList), 0);
            }
        }
        const bool showsNoValue = isOneOf(model.skillId, BattleFlag, PoetCloud, ChangeJob, SoulAbility, SoulSiphon,
                                          SoulTriple, Morte, ForgeTable, DragonBlood) ||
                                  isBetween(model.skillId, UpFighter, BatteryUpgrade) ||
                                  isBetween(model.skillId, QiRun, QiRecover);
        // A description is stored as the pieces around its values, so two filled numbers need
        // three pieces. The skills picked out above have a single piece even where their numbers
        // are filled.
        EXPECT_EQ(model.describeList.size(), showsNoValue ? 1 : values + 1);
    }
}

TEST(DefinitionTables, UnitsHaveTheirUltimateSkillsAndATextForEveryGift) {
    TestModels models;
    for (int type = 0; type < unit::TowerCount; ++type) {
        for (int gift : {0, 10})
            for (int id : VU5Upgrade::getAllSkillList(type, gift))
                EXPECT_EQ(global().getSkillModel(id)->isUltra(), VU5Upgrade::isUltraSkill(type, id, gift)) << id;
        if (!VU5TowerInfo::canUseInThisVersion(type))
            continue;
        // The gift texts of heroes are filed under the type less 25. A unit with a maximum level
        // of 5 needs both texts for gifts 0 to 3.
        const int key = VU5UnitModel::isHero(type) ? type - 25 : type;
        for (int gift = 0; gift < VU5UnitModel::getMaxLevel(type) - 1; ++gift)
            EXPECT_FALSE(VU5Gift::getDescribe1(key, gift).empty() || VU5Gift::getDescribe2(key, gift).empty()) << type;
    }
}

TEST(DefinitionTables, TechnologyPagesAddUp) {
    TestModels models;
    const struct {
        size_t entries;
        int width, points;
    } pages[] = {{11, 5, 603}, {9, 4, 425}, {9, 4, 353}, {15, 8, 394}, {6, 4, 120}, {1, 1, 50}, {10, 4, 300}};
    for (int page = 0; page < VU5TechInfo::PageCount; ++page) {
        int points = 0;
        for (const VU5TechModel& technology : techInfo().techPages[page]) {
            // Only the first cost of a technology counts towards the page's points; at() throws on
            // an empty list, so a technology without a cost fails the test.
            points += technology.costList.at(0);
            for (int prerequisite : technology.prerequisiteList)
                EXPECT_NE(techInfo().getTechModel(prerequisite), nullptr);
        }
        EXPECT_EQ(techInfo().techPages[page].size(), pages[page].entries);
        EXPECT_EQ(techInfo().maxColumns[page], pages[page].width);
        EXPECT_EQ(points, pages[page].points);
    }
    // Setting a level on an unknown id must leave no trace, so it still reads 0.
    for (int unknown : {-5, 14, 7011}) {
        techInfo().setTechLevel(unknown, 1);
        EXPECT_EQ(techInfo().getTechLevel(unknown), 0);
    }
    EXPECT_FALSE(techInfo().isFormulaOpen(19050));
    techInfo().setTechLevel(6061, 1);
    EXPECT_TRUE(techInfo().isFormulaOpen(19050));
}

TEST(DefinitionTables, EveryUnitSkillAndItemHasAPicture) {
    TestModels models;
    std::vector<std::string> pictures;
    for (const auto* list : {&global().modelList, &global().jobList, &global().enemyList})
        for (const VU5UnitModel& model : *list)
            pictures.push_back(model.image + "_idle1.png");
    for (const SkinRecord& skin : skinRecords())
        pictures.push_back(std::string{skin.image} + "_idle1.png");
    for (const VU5SkillModel& model : global().skillList)
        pictures.push_back("button" + model.imageName + ".png");
    for (const ItemName& entry : itemNames())
        pictures.push_back(VU5ItemInfo::getImagePath(entry.id));
    for (int type = 0; type < unit::TowerCount; ++type)
        pictures.push_back(VU5ItemInfo::getItemPicture(item::soulStoneOf(type)));
    // The loop relies on Gold being a negative id: adding it steps down through its multiples
    // until WorldCoin.
    for (int currency = item::Gold; currency >= item::WorldCoin; currency += item::Gold)
        pictures.push_back(VU5ItemInfo::getItemPicture(currency));

    // The sprites are dropped at once; a picture that cannot be loaded has to show in
    // takeDefects() below.
    for (const std::string& picture : pictures)
        make<Sprite>(picture);
    EXPECT_EQ(takeDefects(), std::vector<std::string>{});
}
