/*
 * Puts buttons up in a battle's ring and compares what they show with the gold, stones, limits and
 * skills of that battle. The test runs one setup after another, each in a new battle whose gold
 * and job stones are set to zero before the button is made. lookOf then reads the finished button
 * back from its child nodes, and skillFace and firstLearnable supply the expected picture and a
 * skill to try. State has to be set before showButtons, as the look is read straight after it with
 * no time passing in between.
 */
#include "app/ids/JobIds.h"
#include "app/ids/SkillIds.h"
#include "battle/input/VU5Button.h"
#include "model/skill/VU5Skill.h"
#include "model/skill/VU5SkillModel.h"
#include "support/TestBattle.h"
#include "util/CsvTools.h"

#include <gtest/gtest.h>

namespace {

/// What a ring button shows, read off its parts.
struct Look {
    // Picture name of the visible sprite at local z order -1, empty when there is none.
    std::string face;
    bool grey = false;
    std::string price; ///< empty when no price shows
    Color priceColour;
    int litPoints = 0;
};

// Goes through the direct children only and skips hidden ones, so a label that exists but is
// invisible counts as no price.
Look lookOf(const VU5Button& button) {
    Look look;
    for (Node* part : button.getChildren()) {
        if (!part->isVisible())
            continue;
        const auto* sprite = dynamic_cast<Sprite*>(part);
        if (sprite && part->getLocalZOrder() == -1) {
            look.face = sprite->pictureName();
            look.grey = sprite->getColorMode() == ColorMode::Grey;
        }
        if (sprite && sprite->pictureName() == "skillPoint.png")
            ++look.litPoints;
        // The price label is known by its exact position alone. Moving it in the button makes the
        // price read as empty here.
        if (const auto* label = dynamic_cast<Label*>(part); label && part->getPosition() == Point{45, -25}) {
            look.price = label->getString();
            look.priceColour = label->getTextColor();
        }
    }
    return look;
}

// An imageName of Foo with the suffix 4 gives buttonFoo4.png.
std::string skillFace(int skillId, const std::string& suffix = {}) {
    return "button" + global().getSkillModel(skillId)->imageName + suffix + ".png";
}

// Takes the first Plain skill in the order of the tower's list, passing over ids that have no
// model, and gives -1 when none fits.
int firstLearnable(const VU5UnitLayer& tower) {
    for (int skillId : tower.getSkillList())
        if (const VU5SkillModel* model = global().getSkillModel(skillId);
            model && model->useType == VU5SkillModel::Plain)
            return skillId;
    return -1;
}

TEST(RingButtons, ShowWhatTheGoldAndTheTowerAllow) {
    constexpr GridPos Place{3, 3};
    const Color white{255, 250, 255};
    // HeroesFull and GearsPay try build buttons and leave the loop body early. The other four go
    // on to a placed tower and a skill button.
    enum Setup { Unlearned, Learned, NoJobStone, FullBattery, HeroesFull, GearsPay };
    for (const Setup setup : {Unlearned, Learned, NoJobStone, FullBattery, HeroesFull, GearsPay}) {
        SCOPED_TRACE(setup);
        TestBattle battle{{.towerLevel = 11, .skillLevel = 3}};
        battle->setGold(0);
        battle->setJobStone(0);
        VU5Field& cell = battle.cell(Place);
        if (setup == HeroesFull) {
            battle->setHeroLimit(0);
            battle->showButtons({{ringKind::Build, unit::LightBlade}}, &cell);
            const int price = battle->ringButtons[0]->getCost();
            const Look look = lookOf(*battle->ringButtons[0]);
            EXPECT_EQ(look.face, fmt::format("buttonImage{}.png", unit::LightBlade));
            EXPECT_TRUE(look.grey);
            EXPECT_EQ(look.price, std::to_string(price));
            continue;
        }
        if (setup == GearsPay) {
            battle->ownSide->gearPayment = true;
            // The gold is still zero, so the gears carry the whole cost: the price reads 0, and
            // gearShare equals the full cost of the unit.
            battle->ownSide->setGear(5000);
            battle->showButtons({{ringKind::Build, unit::GundamBow}}, &cell);
            VU5Button& button = *battle->ringButtons[0];
            const Look look = lookOf(button);
            EXPECT_FALSE(look.grey);
            EXPECT_EQ(look.price, "0");
            EXPECT_EQ(look.priceColour, (Color{210, 255, 0}));
            EXPECT_EQ(button.gearShare, VU5UnitLayer::getCost(unit::GundamBow));
            continue;
        }
        VU5UnitLayer* tower = battle.placeTower(setup == FullBattery ? unit::Battery : unit::HeavySwordman, Place);
        int skillId = setup == NoJobStone ? skill::ChangeJob : firstLearnable(*tower);
        if (setup == FullBattery) {
            skillId = skill::BatteryUpgrade;
            tower->addSkill(skillId, 1);
            // Only the titan maker's battery grows past four.
            VU5UnitLayer* maker = battle.placeTower(unit::DwarfCreater, {4, 3});
            maker->job = job::TitanCreater;
            // The maker, its job and this link come before the level, since they are what lets the
            // battery reach 5. Level 5 then shows as picture 4 with four lit points.
            tower->craftsman = maker;
            tower->setBatteryLevel(5);
        }
        // getSkill gives null for a skill the tower does not have, in which case there is no flag
        // to set.
        if (VU5Skill* own = tower->getSkill(skillId))
            own->learned = setup == Learned || setup == FullBattery;
        battle->showButtons({{ringKind::Skill, skillId}}, &cell);
        const VU5Button& button = *battle->ringButtons[0];
        const Look look = lookOf(button);
        switch (setup) {
        case Unlearned:
            EXPECT_EQ(look.face, skillFace(skillId));
            EXPECT_TRUE(look.grey);
            EXPECT_EQ(look.price, std::to_string(global().getSkillModel(skillId)->getCost()));
            EXPECT_EQ(look.priceColour, white);
            EXPECT_EQ(look.litPoints, 0);
            break;
        case Learned:
            EXPECT_EQ(look.face, skillFace(skillId));
            EXPECT_FALSE(look.grey);
            EXPECT_EQ(look.price, "");
            EXPECT_EQ(look.litPoints, 1);
            break;
        case NoJobStone:
            EXPECT_TRUE(look.grey);
            // The price label carries a text here instead of a number.
            EXPECT_EQ(look.price, allText(611));
            break;
        case FullBattery:
            EXPECT_EQ(look.face, skillFace(skillId, "4"));
            EXPECT_EQ(look.litPoints, 4);
            break;
        // Both setups have already left through continue. They are named so that the switch covers
        // the whole enum.
        case HeroesFull:
        case GearsPay: break;
        }
    }
}

} // namespace
