/*
 * Checks how skills turn formulas into numbers for each level, and what changes those numbers: the
 * owner's gifts, a craftsman, or a charge shared by a whole side. The first tests work on models
 * and single skills without a battle. The later ones put two equal towers into a test battle,
 * teach a skill to one of them and compare it with the other or with a fixed bound.
 */
#include "battle/VU5BattleLayer.h"
#include "battle/ball/VU5Ball.h"
#include "battle/field/VU5BattleData.h"
#include "battle/unit/VU5UnitLayer.h"
#include "model/skill/VU5Skill.h"
#include "model/skill/VU5SkillModel.h"
#include "support/TestBattle.h"
#include "support/TestModels.h"

#include <gtest/gtest.h>

namespace {

VU5Skill* makeSkill(int id, int level = 1, VU5UnitLayer* owner = nullptr) {
    VU5Skill* made = make<VU5Skill>();
    // Without an owner the numbers are those of the skill alone; an owner brings in its gifts.
    made->initWithModel(*global().getSkillModel(id));
    made->setLevel(level);
    made->owner = owner;
    return made;
}

} // namespace

TEST(SkillFormulas, ExpandToAValueForEachLevel) {
    // A linear formula gives a start and a step, so 29:-1 makes 29, 28, 27. A stepped one names
    // the levels at which the value changes: 1:5|3:6|4:7 holds 5 for levels 1 and 2, 6 for level 3
    // and 7 from level 4 on. An unknown kind yields no values, but its scale is still read.
    const struct {
        const char* formula;
        int count;
        std::vector<int> values;
        int scale;
    } cases[] = {
        {"线性,29:-1", 3, {29, 28, 27}, 0},
        {"线性,十进位,18:3", 2, {18, 21}, 1},
        {"线性,百进位,100:15", 0, {}, 2},
        {"离散,1:5|3:6|4:7", 5, {5, 5, 6, 7, 7}, 0},
        {"离散,1:5|3:6|5:7", 2, {5, 5, 6, 6}, 0},
        {"其他,十进位,1:1", 3, {}, 1},
        {"线性", 3, {}, 0},
    };
    for (const auto& [formula, count, values, scale] : cases) {
        VU5Number number;
        VU5SkillModel::setNumbers(formula, number, count);
        EXPECT_EQ(number.valueList, values) << formula;
        EXPECT_EQ(number.displayScale, scale) << formula;
    }
}

TEST(Skill, CostsMoreGoldAtEachLevelUnlessItCannotBeRaised) {
    TestModels models;
    const VU5SkillModel& chop = *global().getSkillModel(skill::ChopBlade);
    EXPECT_EQ(chop.getGoldCost(0), 1000);
    EXPECT_EQ(chop.getGoldCost(11), 5500);
    EXPECT_EQ(chop.getBookCost(5), 1);
    EXPECT_EQ(chop.getDescribe(2), "");
    EXPECT_EQ(global().getSkillModel(skill::FrostBall)->getGoldCost(1), 0);
}

TEST(Skill, FillsItsNumbersIntoTheDescriptionAndKeepsThem) {
    TestModels models;
    VU5Skill* interest = makeSkill(skill::Interest, 3);
    EXPECT_EQ(interest->getDescribe(), "神偷精通生财之道,每14.0秒自动获得6金币");
    interest->setLevel(10);
    EXPECT_EQ(interest->getNumber1(), 140);
    EXPECT_EQ(interest->getNumber3(), 0);
    EXPECT_EQ(makeSkill(skill::ChopBlade, 0)->getNumber1(), 135);
    EXPECT_EQ(makeSkill(skill::ChopBlade, 15)->getNumber1(), 450);
}

TEST(Skill, GainsFromItsOwnersGifts) {
    TestModels models;
    // createForDisplay gets one more than the gift level meant, so gift 7 is passed as 8.
    const auto owner = [](int type, int giftLevel) { return VU5UnitLayer::createForDisplay(type, giftLevel + 1); };
    EXPECT_EQ(makeSkill(skill::ArcaneLight, 1, owner(unit::Arcanist, 6))->getNumber1(), 270);
    // One gift level makes the difference here: 270 at level 6, 234 at level 7.
    EXPECT_EQ(makeSkill(skill::ArcaneLight, 1, owner(unit::Arcanist, 7))->getNumber1(), 234);
    EXPECT_EQ(makeSkill(skill::Furnace, 1, owner(unit::DwarfCreater, 8))->getNumber3(), 25);
    EXPECT_EQ(makeSkill(skill::Furnace, 1, owner(unit::DwarfCreater, 8))->getNumber1(), 85);

    VU5Skill* casting = makeSkill(skill::UpFighter, 1, owner(unit::ForgeTable, 0));
    casting->setForgeLevel(5);
    EXPECT_EQ(casting->getCost(), 9600);
    casting->owner->craftsman = owner(unit::DwarfCreater, 3);
    // The cost is worked out at the time of the call, so a craftsman added later still lowers it
    // by a tenth: 9600 * 0.9 = 8640.
    EXPECT_EQ(casting->getCost(), 8640);
    casting->owner->craftsman->equipManager.setEffect(equipEffect::TechCore);
    casting->setForgeLevel(40);
    EXPECT_EQ(casting->getCost(), 5000);
}

TEST(Skill, APublicOneChargesForItsWholeSide) {
    TestModels models;
    const Strong battle = make<VU5BattleLayer>();
    // The skills are made without an owner, so this global is their link to the battle; set it
    // before anything is added to them.
    global().currentBattleLayer = battle;
    battle->ownSide = make<VU5BattleData>();
    VU5Skill* shared = makeSkill(skill::BigWind);
    VU5Skill* held = makeSkill(skill::BigWind);
    shared->side = held->side = true;
    held->sharedInstance = shared;

    shared->add(199);
    // held answers with the count of the skill it shares. At 199 neither it nor the side's flag is
    // ready, at 200 both are.
    EXPECT_EQ(held->getCount(), 199);
    EXPECT_FALSE(held->isReady() || battle->ownSide->druidStormReady);
    shared->add(1);
    EXPECT_TRUE(held->isReady() && battle->ownSide->druidStormReady);

    VU5Skill* loan = makeSkill(skill::Loan);
    loan->side = true;
    loan->sharedInstance = loan;
    EXPECT_TRUE(loan->isReady());
    battle->ownSide->setThiefPayMoney(1);
    EXPECT_FALSE(loan->isReady());
}

/// Two towers of a kind side by side, the second of which has learned a skill.
struct WithAndWithoutSkill {
    // battle is declared ahead of the two pointers and therefore built first; moved below them, it
    // would be used for placing towers before it exists.
    WithAndWithoutSkill(int type, int skillId)
        : plain(battle.placeTower(type, {4, 2})), skilled(battle.placeTower(type, {6, 2})) {
        VU5Skill* learned = skilled->getSkill(skillId);
        // ASSERT cannot be used in a constructor, so a missing skill is reported here and the
        // check that follows keeps the null pointer from being written through.
        EXPECT_NE(learned, nullptr);
        if (learned)
            learned->learned = true;
        battle->processLearnSkill(skilled, skillId, 1);
    }

    TestBattle battle;
    VU5UnitLayer* plain;
    VU5UnitLayer* skilled;
};

TEST(SkillNumbers, QuickChargeGathersLightningFasterThanPlainWaiting) {
    WithAndWithoutSkill conjurers{unit::Conjurer, skill::QuickCharge};
    // Both start from 0, so the comparison after one second is between what each has gained.
    conjurers.plain->lightingPoints = conjurers.skilled->lightingPoints = 0;
    conjurers.skilled->chargeEnergy();
    conjurers.battle.wait(1);
    EXPECT_GT(conjurers.skilled->lightingPoints, conjurers.plain->lightingPoints * 1.4f);
}

TEST(SkillNumbers, CritEnhanceMakesTheLoyalBowsCriticalHitsHarder) {
    WithAndWithoutSkill bows{unit::LoyalBow, skill::CritEnhance};
    const float plainPower = bows.plain->createBallWithType(bows.plain->getBallType())->critPower;
    EXPECT_GT(bows.skilled->createBallWithType(bows.skilled->getBallType())->critPower, plainPower);
}

TEST(SkillNumbers, ABackstabStrikesHarderThanAPlainBlowFromTheFirstLevel) {
    WithAndWithoutSkill assassins{unit::Assassin, skill::BackstabEnhance};
    EXPECT_EQ(assassins.skilled->getSkillLevel(skill::BackstabEnhance), 1);
    EXPECT_GT(assassins.skilled->backstabRate, 1);
}
