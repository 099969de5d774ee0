#include "battle/VU5BattleLayer.h"
#include "model/roster/VU5TowerInfo.h"
#include "scenes/guide/VU5GuideComponent.h"
#include "support/TestGame.h"

namespace {

/// The stored tutorial progress of the player who is signed in.
int storedProgress() {
    return loadGuideProgress();
}

/// Where the first run stands once the fourth stage has begun.
void expectTheFourthStage() {
    const VU5BattleLayer* battle = currentBattle();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->chapter, 0);
    EXPECT_EQ(battle->stage, 3);
    EXPECT_EQ(storedProgress(), guideProgress::Finished);
    const VU5TowerStruct& hero = *towerInfo().getTowerStruct(unit::LightBlade);
    EXPECT_EQ(hero.getGrade(), 1);
    EXPECT_EQ(hero.getTowerSkillLevel(2), 1);
    EXPECT_GE(towerInfo().getTowerLevel(unit::Bishop), 1) << "the chest's new unit";
}

TEST(Tutorial, TheFirstRunLeadsByTapsAloneToTheFourthStage) {
    TestGame game;
    game.launch();
    ASSERT_TRUE(game.run("include first-run.txt"));
    expectTheFourthStage();
    EXPECT_EQ(game.requests("l_draw").size(), 1u);
}

/// Plays the scripts of tests/scenarios, in order.
std::string scripts(std::initializer_list<std::string_view> names) {
    std::string lines;
    for (std::string_view name : names)
        lines += fmt::format("include tutorial-{}.txt\n", name);
    return lines;
}

/// A first run quit at a step of the tutorial, and what a new start a minute later plays to reach the fourth stage.
struct Interruption {
    std::string name;
    int stored;
    std::string before, after;
};

const std::string Battles = scripts({"first-battle", "second-battle", "third-battle"});

const Interruption interruptions[] = {
    {"InTheFirstBattle", 0, "until visible \"dialog_closeBtn.png\"\n", Battles + scripts({"camp"})},
    {"InTheSecondBattle", 0, scripts({"first-battle"}) + "tap stage1\n wait 2\n tap btn1\n wait 5\n",
     scripts({"second-battle", "third-battle", "camp"})},
    {"AfterTheBattles", guideProgress::TeachingBattlesWon, Battles, scripts({"hero", "chest", "fourth-stage"})},
    {"OnTheMap", guideProgress::LeftChapter, Battles + "tap backBtn\n wait 3\n",
     scripts({"hero", "chest", "fourth-stage"})},
    {"InTheCamp", guideProgress::LeftMap, Battles + scripts({"back-to-camp"}),
     scripts({"hero", "chest", "fourth-stage"})},
    // The lesson comes again, and goes on to the skill without asking for a second grade.
    {"BetweenGradeAndSkill", guideProgress::LeftMap, Battles + scripts({"back-to-camp", "hero-open", "hero-grade"}),
     scripts({"hero-open", "hero-skill", "chest", "fourth-stage"})},
    {"AfterTheHero", guideProgress::HeroTrained, Battles + scripts({"back-to-camp", "hero"}),
     scripts({"chest", "fourth-stage"})},
    {"AfterTheChest", guideProgress::ChestDrawn, Battles + scripts({"back-to-camp", "hero", "chest"}),
     scripts({"fourth-stage"})},
    // Once the tutorial is over, the daily prize comes first.
    {"AtTheEnd", guideProgress::Finished, Battles + scripts({"camp"}),
     "until visible 7daysPanel\n tap closeBtn\n wait 1\n" + scripts({"fourth-stage"})},
};

void PrintTo(const Interruption& interruption, std::ostream* out) {
    *out << interruption.name;
}

class QuitTutorial : public testing::TestWithParam<Interruption> {};

TEST_P(QuitTutorial, ANewStartGoesOnFromTheStoredStep) {
    const auto& [name, stored, before, after] = GetParam();
    TestGame game;
    game.launch();
    ASSERT_TRUE(game.run("include first-start.txt\n" + before));
    EXPECT_EQ(storedProgress(), stored);
    game.restart();
    game.launch();
    ASSERT_TRUE(game.run("include next-start.txt\n wait 3\n" + after));
    expectTheFourthStage();
}

INSTANTIATE_TEST_SUITE_P(Tutorial, QuitTutorial, testing::ValuesIn(interruptions),
                         [](const auto& info) { return info.param.name; });

} // namespace
