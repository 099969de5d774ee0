/*
 * Checks the fixed knowledge about units: how attack and hp grow, which traits a type number has,
 * which skills and jobs a kind can take, and which units are on offer for a stage. Traits and
 * skill lists follow from numbers alone and are tested without loaded models, mostly by sweeping a
 * whole range of types against written-out lists. Jobs, upgrades and the units on offer also
 * depend on research, cleared stages and the current battle, so those tests set up this state in
 * steps and ask again after each one.
 */
#include "battle/VU5BattleLayer.h"
#include "engine/core/Strings.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/tech/VU5TechInfo.h"
#include "model/unit/VU5StaffList.h"
#include "model/unit/VU5UnitModel.h"
#include "model/unit/VU5Upgrade.h"
#include "support/TestModels.h"

#include <gtest/gtest.h>

using Ids = std::vector<int>;

namespace {

// Takes the first list by value, so appending leaves the caller's table row untouched.
Ids concat(Ids first, const Ids& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

TEST(UnitModel, GrowsByLevelAndGrade) {
    TestModels models;
    // From level 0 to its cap the attack of LightBlade grows 4.5 times (56 to 252) and its hp 11.8
    // times (980 to 11564). A level beyond the cap has to give the value at the cap.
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
                // A new model for each type, so that no trait of the previous one can linger. The
                // parentheses around model.*trait are needed because a call binds tighter than the
                // member pointer operator.
                M model;
                model.initWithType(type);
                EXPECT_EQ((model.*trait)(), expected) << type;
            }
        }
    }
}

namespace {

/// The kinds named by a list such as "0, 10..14, 35..39".
bool listed(std::string_view kinds, int type) {
    // Splits exactly at a comma followed by a space. "10..14" is cut at the dots into 10 and 14,
    // both included; a piece without dots is a range of one. Pieces may overlap and stand in any
    // order, but a piece that does not begin with a number makes stoi throw.
    for (const std::string& piece : split(kinds, ", ")) {
        const std::size_t dots = piece.find("..");
        const int first = std::stoi(piece.substr(0, dots));
        const int last = dots == std::string::npos ? first : std::stoi(piece.substr(dots + 2));
        if (type >= first && type <= last)
            return true;
    }
    return false;
}

} // namespace

TEST(UnitModel, EachFamilyAndRaceHoldsExactlyItsKinds) {
    using M = VU5UnitModel;
    // This list and the next serve two rows each: sneaking kinds are the rogues plus five more,
    // soulless ones the machines plus some others. Changing a list here changes what both traits
    // are expected to hold.
    constexpr std::string_view rogues = "4, 30..34, 55, 56, 58, 59, 66, 67";
    constexpr std::string_view machines = "16, 41, 1029..1032, 1035, 1094..1096";
    const struct {
        bool (M::*trait)() const;
        // A string and not a view, since some rows are joined at run time and need an owner for
        // their text.
        std::string kinds;
    } cases[] = {
        {&M::isFighter, "0, 10..14, 35..39, 60, 61, 64, 65"},
        {&M::isStrDemage, "0, 10..14, 35..39, 60, 61, 64, 65"},
        {&M::isUnite, "0, 10..14, 35..39, 60, 61, 64, 65"},
        {&M::isArcher, "1, 15..19, 40..44, 62, 72, 1129"},
        {&M::isRange, "1, 15..19, 40..44, 62, 72, 1129"},
        {&M::isMage, "2, 20..24, 45..49, 63, 68, 1165"},
        {&M::isPriest, "3, 25..29, 50..54, 71"},
        {&M::isRogue, std::string{rogues}},
        {&M::isSneak, std::string{rogues} + ", 1001, 1014, 1107, 1173, 1197"},
        {&M::isHeal, "3, 25, 27, 50, 52, 71"},
        {&M::isDexDemage, "1, 4, 15..19, 30..33, 40..44, 55, 56, 58, 59, 62, 66, 67"},
        {&M::isIntDemage, "2, 20..24, 26, 28, 29, 45..49, 63"},
        {&M::isKnight, "11, 36, 61, 65"},
        {&M::isCarom, "10, 35, 60"},
        {&M::isPoison, "17, 42, 62"},
        {&M::isSoulSorb, "63"},
        {&M::isHeroCurrent, "60, 61, 62"},
        {&M::isWatcher, "66, 1128..1130"},
        {&M::isFly, "71, 1036, 1048, 1054, 1088"},
        {&M::isMachine, std::string{machines}},
        {&M::isForgeTableDevice, "1094..1096"},
        {&M::isBeast, "1019, 1048, 1049, 1087, 1088, 1090"},
        {&M::isCatern, "1000..1008"},
        {&M::isSkeleton, "1009..1014, 1017, 1018, 1137, 1138"},
        {&M::isUndead, "1009..1018, 1137, 1138"},
        {&M::isGoblin, "1022..1027, 1035, 1150, 1151"},
        {&M::isTreeMan, "1037..1043, 1047, 1050, 1166, 1167"},
        {&M::isFogDemon, "1052..1060"},
        {&M::isPirate, "1061, 1065..1071, 1190, 1191"},
        {&M::isFish, "1073..1083, 1085, 1187"},
        {&M::isNoSoul, std::string{machines} + ", 1062..1064, 1098, 1164"},
        {&M::isWolf, "1106, 1107, 1110..1112, 1211, 1212"},
        {&M::isSpider, "1120..1127"},
        {&M::isDragon, "1140..1143, 1152"},
        {&M::isSnowMan, "1154..1162"},
        {&M::isDemon, "1169..1182"},
        {&M::isGhostMonster, "1194..1198"},
        {&M::hasEquip, "10..1300"},
        {&M::hasLevel, "0..4, 10..1300"},
        {&M::isPlist, "-5..1020, 1022..1032, 1037..1043, 1045..1048, 1052..1059, 1061..1071, 1073..1086, "
                      "1100..1130, 1135..1162, 1165..1182, 1186..1212, 1214..1300"},
    };
    for (const auto& [trait, kinds] : cases) {
        // Tries 1306 types for each trait, so a kind too many fails just as one missing does.
        // Where a list begins at -5 or ends at 1300, that is the edge of this sweep and says
        // nothing about types beyond it.
        for (int type = -5; type <= 1300; ++type) {
            M model;
            model.initWithType(type);
            EXPECT_EQ((model.*trait)(), listed(kinds, type)) << kinds << " " << type;
        }
    }
}

TEST(UnitModel, OnlyFiguresWithLimbsAreHumanShaped) {
    constexpr std::string_view shapeless = "1045..1049, 1051..1060, 1062..1064, 1099, 1114, 1213, 1131, 1132, 1134";
    for (int type = -5; type <= 1300; ++type) {
        VU5UnitModel model;
        model.initWithType(type);
        // Type 1162 is the one snowman with a human shape. The expectation leans on five other
        // traits, so a mistake in one of them can show up here as well. The list above may repeat
        // kinds that a trait already rules out, such as the beast 1048.
        const bool creature = model.isTreeMan() || model.isBeast() || model.isMachine() || model.isSpider() ||
                              (model.isSnowMan() && type != 1162);
        EXPECT_EQ(model.isHumanShape(), !creature && !listed(shapeless, type)) << type;
    }
}

TEST(UnitModel, ACopyLeavesTheHandbookTextsBehind) {
    TestModels models;
    VU5UnitModel copy;
    // Name and speed come along, while attributes stay empty and appearance stays -1; code that
    // needs those two has to ask the original model.
    copy.copyFromModel(*global().getModel(unit::Cateran));
    EXPECT_EQ(copy.name, "强盗");
    EXPECT_EQ(copy.getSpeed(), 55);
    EXPECT_TRUE(copy.attributes.empty());
    EXPECT_EQ(copy.appearance, -1);
}

TEST(Upgrades, GiftsReplaceSkills) {
    EXPECT_EQ(VU5Upgrade::getNormalSkillList(11, 7), (Ids{4, 5, 6}));
    // The new skill takes the very place of the old one: 195 stands where 4 stood.
    EXPECT_EQ(VU5Upgrade::getNormalSkillList(11, 8), (Ids{195, 5, 6}));
    EXPECT_EQ(VU5Upgrade::getAllSkillList(19, 8), (Ids{37, 38, 39, 196}));
    EXPECT_EQ(VU5Upgrade::getAllSkillList(35, 0), Ids{});
}

TEST(Upgrades, EachKindHasItsSkillsBeforeAndFromTheEighthGift) {
    const struct {
        int type;
        // Three rows differ from the eighth gift on: 11 swaps 4 for 195, 19 swaps its ultra skill
        // 40 for 196, and 28 swaps 79 for 197. The order inside a row counts too, as in 34, where
        // 99 comes after 104.
        Ids normal, normalFromGift8, ultra, ultraFromGift8;
    } kinds[] = {
        {10, {0, 1, 2}, {0, 1, 2}, {3}, {3}},
        {11, {4, 5, 6}, {195, 5, 6}, {7}, {7}},
        {12, {8, 9, 10}, {8, 9, 10}, {11}, {11}},
        {13, {16, 17}, {16, 17}, {19}, {19}},
        {14, {12, 13, 14}, {12, 13, 14}, {15}, {15}},
        {15, {20, 21}, {20, 21}, {22}, {22}},
        {16, {23, 24, 25}, {23, 24, 25}, {26}, {26}},
        {17, {27, 28, 29}, {27, 28, 29}, {30}, {30}},
        {18, {31, 32, 33}, {31, 32, 33}, {36}, {36}},
        {19, {37, 38, 39}, {37, 38, 39}, {40}, {196}},
        {20, {41, 42, 43}, {41, 42, 43}, {44}, {44}},
        {21, {45, 46, 47}, {45, 46, 47}, {48}, {48}},
        {22, {49, 50, 51, 52}, {49, 50, 51, 52}, {53}, {53}},
        {23, {54, 55, 56}, {54, 55, 56}, {57}, {57}},
        {24, {58, 59, 60}, {58, 59, 60}, {61}, {61}},
        {25, {62, 63, 64}, {62, 63, 64}, {65}, {65}},
        {26, {66, 67, 68}, {66, 67, 68}, {69}, {69}},
        {27, {70, 71, 72}, {70, 71, 72}, {73}, {73}},
        {28, {78, 79, 80}, {78, 197, 80}, {81}, {81}},
        {29, {74, 75, 76}, {74, 75, 76}, {77}, {77}},
        {30, {86, 87, 88}, {86, 87, 88}, {89}, {89}},
        {31, {82, 83, 84}, {82, 83, 84}, {85}, {85}},
        {32, {94, 95, 96}, {94, 95, 96}, {97}, {97}},
        {33, {90, 91, 92}, {90, 91, 92}, {93}, {93}},
        {34, {98, 100, 101, 102, 103, 104, 99, 105}, {98, 100, 101, 102, 103, 104, 99, 105}, {106}, {106}},
        {60, {108, 109, 110}, {108, 109, 110}, {111}, {111}},
        {61, {112, 113, 114}, {112, 113, 114}, {115}, {115}},
        {62, {116, 117, 118}, {116, 117, 118}, {119}, {119}},
        {63, {120, 121}, {120, 121}, {122}, {122}},
        {64, {133, 134, 135}, {133, 134, 135}, {136}, {136}},
        {65, {145, 146, 147}, {145, 146, 147}, {148}, {148}},
        {66, {142, 143, 144}, {142, 143, 144}, {}, {}},
        {67, {191, 192, 193}, {191, 192, 193}, {194}, {194}},
        {1027, {169, 170}, {169, 170}, {}, {}},
        {1090, {34}, {34}, {}, {}},
        {1094, {137, 138, 139, 140}, {137, 138, 139, 140}, {}, {}},
        {1095, {141}, {141}, {}, {}},
        {1140, {149, 150, 151, 152}, {149, 150, 151, 152}, {}, {}},
        {1141, {153, 154, 155, 156, 157, 158}, {153, 154, 155, 156, 157, 158}, {}, {}},
        {1142, {159, 160, 161, 162, 163, 164}, {159, 160, 161, 162, 163, 164}, {}, {}},
        {1143, {179, 180, 181, 182, 183, 184}, {179, 180, 181, 182, 183, 184}, {}, {}},
        {1152, {185, 190, 186, 187, 188, 189}, {185, 190, 186, 187, 188, 189}, {}, {}},
    };
    for (const auto& [type, normal, normalFromGift8, ultra, ultraFromGift8] : kinds) {
        // Gift levels below 8, even a negative one, give the earlier lists, and 10 gives the same
        // as 8. The full list is the normal skills followed by the ultra ones.
        for (int gift : {-3, 0, 7})
            EXPECT_EQ(VU5Upgrade::getAllSkillList(type, gift), concat(normal, ultra)) << type;
        for (int gift : {8, 10})
            EXPECT_EQ(VU5Upgrade::getAllSkillList(type, gift), concat(normalFromGift8, ultraFromGift8)) << type;
        EXPECT_EQ(VU5Upgrade::getUltraSkillList(type, 8), ultraFromGift8) << type;
    }
    // Kinds without skills, some of them right next to kinds that have them: 9 before 10, 1026
    // before 1027, 1153 after 1152.
    for (int type : {0, 4, 5, 9, 35, 59, 68, 72, 1000, 1026, 1091, 1153})
        EXPECT_EQ(VU5Upgrade::getAllSkillList(type, 0), Ids{}) << type;
}

TEST(Upgrades, DependOnResearchAndOnTheBattle) {
    TestModels models;
    EXPECT_EQ(VU5Upgrade::getJobList(60, -1), Ids{0});
    techInfo().setTechLevel(tech::AwakenDarkBlade, 1);
    EXPECT_EQ(VU5Upgrade::getJobList(60, -1), (Ids{0, 1}));
    // Same unit and same research, but 0 in place of -1 leaves no job to offer.
    EXPECT_EQ(VU5Upgrade::getJobList(60, 0), Ids{});
    global().infiniteAwakening = true;
    EXPECT_EQ(VU5Upgrade::getJobList(67, -1), (Ids{11, 12}));
    EXPECT_EQ(VU5Upgrade::getJobList(65, -1), Ids{10});
    EXPECT_EQ(VU5Upgrade::getUpgradeList(0), (Ids{35, 36, 37, 39}));
    EXPECT_EQ(VU5Upgrade::getUpgradeList(59), Ids{34});
    EXPECT_EQ(VU5Upgrade::getUpgradeList(57), Ids{});
    // Asked while no battle is set. The same arguments give 15 entries once the battle below is in
    // place, so this line has to stay ahead of it.
    EXPECT_EQ(VU5StaffList::getStaffList(0, 0, 0, 4).size(), 62);

    const Strong battle = make<VU5BattleLayer>();
    global().currentBattleLayer = battle;
    // The battle outweighs research: with these settings unit 60 is back to job 0 alone, although
    // the tech and infiniteAwakening are still on.
    battle->isTeachBattle = battle->arenaStage = true;
    battle->chapter = 0;
    battle->stage = 5;
    EXPECT_EQ(VU5Upgrade::getJobList(60, -1), Ids{0});
    EXPECT_EQ(VU5Upgrade::getUpgradeList(4), (Ids{56, 55, 32, 58, 59}));
    // 52 appears twice, so the result is a sequence and not a set of distinct kinds. With 1 as the
    // second argument the long list of 62 comes back, even inside this battle.
    EXPECT_EQ(VU5StaffList::getStaffList(0, 0, 0, 4), (Ids{52, 38, 50, 51, 52, 3, 40, 15, 2, 45, 20, 35, 10, 0, 1}));
    EXPECT_EQ(VU5StaffList::getStaffList(0, 1, 0, 2).size(), 62);
}

TEST(StaffList, GrowsWithEachClearedStageOfTheEighthChapter) {
    TestModels models;
    // Chapters count from 0, so 7 is the eighth. Stage 1 is left out between 0 and 2, and the 22
    // expected kinds are compared in exact order.
    chapterInfo().setChapter(0, 7, 0, 3);
    chapterInfo().setChapter(0, 7, 2, 3);
    EXPECT_EQ(VU5StaffList::getStaffList(0, 2, 7, 5),
              (Ids{0, 1, 2, 3, 4, 60, 65, 39, 14, 45, 20, 52, 27, 50, 25, 38, 13, 58, 33, 47, 22, 61}));
}
