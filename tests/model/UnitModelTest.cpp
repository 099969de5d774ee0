#include "battle/VU5BattleLayer.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/tech/VU5TechInfo.h"
#include "model/unit/VU5StaffList.h"
#include "model/unit/VU5UnitModel.h"
#include "model/unit/VU5Upgrade.h"
#include "support/TestModels.h"

#include <gtest/gtest.h>

using Ids = std::vector<int>;

TEST(UnitModel, GrowsByLevelAndGrade) {
    TestModels models;
    const struct {
        int type, level, grade, attack, hp;
    } cases[] = {
        {unit::Fighter, 3, 0, 36, 670},       {unit::Fighter, 20, 5, 45, 900},       // capped at level 6, and no grades
        {unit::LightBlade, 0, 2, 56, 980},    {unit::LightBlade, 20, 2, 252, 11564}, // capped at level 11
        {unit::ShadowSong, 11, 0, 88, 11190},                                        // its factors end at level 7
        {unit::Swordman, 5, 5, 37, 680},
    };
    for (const auto& [type, level, grade, attack, hp] : cases) {
        EXPECT_EQ(global().getModel(type)->getModelDemage(level, grade), attack) << type;
        EXPECT_EQ(global().getModel(type)->getModelHP(level, grade), hp) << type;
    }
}

TEST(UnitModel, KnowsTheTraitsOfItsKind) {
    using M = VU5UnitModel;
    const struct {
        bool (M::*trait)() const;
        Ids with, without;
    } cases[] = {
        {&M::isRogue, {4, 34, 55, 59, 67}, {57, 35, 1001}},
        {&M::isSneak, {4, 1001, 1197}, {57, 1000}},
        {&M::isNoSoul, {16, 41, 1062, 1164}, {1061}},
        {&M::isHumanShape, {0, 1162, 1133, 1000}, {16, 1161, 1019, 1050, 1134, 1213}},
        {&M::isPlist, {0, 1020, 1086, 1100}, {1021, 1087, 1099, 1185}},
        {&M::isSkeleton, {1009, 1017, 1138}, {1015, 1016}},
    };
    for (const auto& [trait, with, without] : cases) {
        for (bool expected : {true, false}) {
            for (int type : expected ? with : without) {
                M model;
                model.initWithType(type);
                EXPECT_EQ((model.*trait)(), expected) << type;
            }
        }
    }
}

TEST(UnitModel, ACopyLeavesTheHandbookTextsBehind) {
    TestModels models;
    VU5UnitModel copy;
    copy.copyFromModel(*global().getModel(unit::Cateran));
    EXPECT_EQ(copy.name, "强盗");
    EXPECT_EQ(copy.getSpeed(), 55);
    EXPECT_TRUE(copy.attributes.empty());
    EXPECT_EQ(copy.appearance, -1);
}

TEST(Upgrades, GiftsReplaceSkills) {
    EXPECT_EQ(VU5Upgrade::getNormalSkillList(11, 7), (Ids{4, 5, 6}));
    EXPECT_EQ(VU5Upgrade::getNormalSkillList(11, 8), (Ids{195, 5, 6}));
    EXPECT_EQ(VU5Upgrade::getAllSkillList(19, 8), (Ids{37, 38, 39, 196}));
    EXPECT_EQ(VU5Upgrade::getAllSkillList(35, 0), Ids{});
}

TEST(Upgrades, DependOnResearchAndOnTheBattle) {
    TestModels models;
    EXPECT_EQ(VU5Upgrade::getJobList(60, -1), Ids{0});
    techInfo().setTechLevel(tech::AwakenDarkBlade, 1);
    EXPECT_EQ(VU5Upgrade::getJobList(60, -1), (Ids{0, 1}));
    EXPECT_EQ(VU5Upgrade::getJobList(60, 0), Ids{});
    global().infiniteAwakening = true;
    EXPECT_EQ(VU5Upgrade::getJobList(67, -1), (Ids{11, 12}));
    EXPECT_EQ(VU5Upgrade::getJobList(65, -1), Ids{10});
    EXPECT_EQ(VU5Upgrade::getUpgradeList(0), (Ids{35, 36, 37, 39}));
    EXPECT_EQ(VU5Upgrade::getUpgradeList(59), Ids{34});
    EXPECT_EQ(VU5Upgrade::getUpgradeList(57), Ids{});
    EXPECT_EQ(VU5StaffList::getStaffList(0, 0, 0, 4).size(), 62);

    const Strong battle = make<VU5BattleLayer>();
    global().currentBattleLayer = battle;
    battle->isTeachBattle = battle->arenaStage = true;
    battle->chapter = 0;
    battle->stage = 5;
    EXPECT_EQ(VU5Upgrade::getJobList(60, -1), Ids{0});
    EXPECT_EQ(VU5Upgrade::getUpgradeList(4), (Ids{56, 55, 32, 58, 59}));
    EXPECT_EQ(VU5StaffList::getStaffList(0, 0, 0, 4), (Ids{52, 38, 50, 51, 52, 3, 40, 15, 2, 45, 20, 35, 10, 0, 1}));
    EXPECT_EQ(VU5StaffList::getStaffList(0, 1, 0, 2).size(), 62);
}

TEST(StaffList, GrowsWithEachClearedStageOfTheEighthChapter) {
    TestModels models;
    chapterInfo().setChapter(0, 7, 0, 3);
    chapterInfo().setChapter(0, 7, 2, 3);
    EXPECT_EQ(VU5StaffList::getStaffList(0, 2, 7, 5),
              (Ids{0, 1, 2, 3, 4, 60, 65, 39, 14, 45, 20, 52, 27, 50, 25, 38, 13, 58, 33, 47, 22, 61}));
}
