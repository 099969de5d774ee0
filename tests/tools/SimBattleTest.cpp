#include "app/ids/BattleIds.h"
#include "desktop/Paths.h"
#include "support/SimRun.h"

namespace {

std::string playStage(int difficulty, int chapter, int stage, const std::string& more = {}) {
    return runSim(fmt::format("battle --difficulty {} --chapter {} --stage {} {}", difficulty, chapter, stage, more));
}

TEST(SimBattle, OneSeedGivesOneCourse) {
    const std::string first = playStage(0, 1, 3, "--seed 7");
    const rapidjson::Document stage = parseLine(first);
    ASSERT_TRUE(stage.IsObject());
    EXPECT_EQ(stage["chapter"].GetInt(), 1);
    EXPECT_STREQ(stage["result"].GetString(), "win");
    EXPECT_GT(stage["kills"].GetInt(), 0);

    const rapidjson::Document again = parseLine(playStage(0, 1, 3, "--seed 7"));
    EXPECT_STREQ(again["checksum"].GetString(), stage["checksum"].GetString());
    EXPECT_EQ(again["game_seconds"].GetDouble(), stage["game_seconds"].GetDouble());
    const rapidjson::Document other = parseLine(playStage(0, 1, 3, "--seed 8"));
    EXPECT_STRNE(other["checksum"].GetString(), stage["checksum"].GetString());
}

struct Stage {
    int chapter, stage;
    int difficulty = difficulties::Normal;
};

void PrintTo(const Stage& stage, std::ostream* out) {
    *out << "difficulty " << stage.difficulty << " chapter " << stage.chapter << " stage " << stage.stage;
}

/// Each stage is a test of its own, so that they are played side by side.
class StrongPlayer : public testing::TestWithParam<Stage> {};

TEST_P(StrongPlayer, WinsTheStage) {
    const Stage& stage = GetParam();
    const rapidjson::Document line = parseLine(playStage(stage.difficulty, stage.chapter, stage.stage));
    ASSERT_TRUE(line.IsObject());
    EXPECT_STREQ(line["result"].GetString(), "win");
}

std::string stageName(const testing::TestParamInfo<Stage>& info) {
    return fmt::format("Difficulty{}Chapter{}Stage{}", info.param.difficulty, info.param.chapter, info.param.stage);
}

/// A stage of each chapter, among them the brambles against the clock, the bonfire in the frost, the apostles around
/// the circle and the ghosts with their lesson.
INSTANTIATE_TEST_SUITE_P(EveryChapter, StrongPlayer,
                         testing::Values(Stage{0, 0}, Stage{1, 5}, Stage{2, 5}, Stage{3, 3}, Stage{4, 1}, Stage{5, 0},
                                         Stage{6, 8}, Stage{7, 1}, Stage{8, 3}, Stage{9, 0}, Stage{10, 0}),
                         stageName);

std::vector<Stage> bossStages() {
    std::vector<Stage> stages;
    for (int chapter = 0; chapter < chapters::Count; ++chapter)
        stages.push_back({chapter, chapters::LastStage});
    return stages;
}

/// The last stage of a chapter holds its boss; the one of the werewolves is the game of masks.
INSTANTIATE_TEST_SUITE_P(EveryBoss, StrongPlayer, testing::ValuesIn(bossStages()), stageName);

/// Stages of a single life: the strong player wants every hero it has, guards on the road against the officers' gold
/// armour, and where each class may stand only once, another class for a fighter that can no longer break armour.
INSTANTIATE_TEST_SUITE_P(OneLife, StrongPlayer,
                         testing::Values(Stage{6, 11, difficulties::Elite}, Stage{6, 9, difficulties::Hell},
                                         Stage{5, 11, difficulties::Hell}),
                         stageName);

/// In hell the treasury lends only thieves and priests, too few for its waves: the prisoners that keys set free must
/// fight as well.
TEST(SimBattle, StrongPlayerFreesThePrisonersOfTheTreasury) {
    const rapidjson::Document line = parseLine(playStage(difficulties::Hell, 1, 5));
    ASSERT_TRUE(line.IsObject());
    EXPECT_STREQ(line["result"].GetString(), "win");
}

/// The arena is fought in three rounds of five, and its fighters fall outside the stage's own kill count.
TEST(SimBattle, TheArenaReportsItsRoundsAndItsFallen) {
    const rapidjson::Document line = parseLine(playStage(difficulties::Elite, 6, 8));
    ASSERT_TRUE(line.IsObject());
    EXPECT_STREQ(line["result"].GetString(), "win");
    EXPECT_EQ(line["waves"].GetInt(), 3);
    EXPECT_EQ(line["kills"].GetInt(), 15);
}

/// A new account's units, its gold and what it earns are enough for the first stages of the campaign.
class FairPlayer : public testing::TestWithParam<int> {};

TEST_P(FairPlayer, WinsAnEarlyStage) {
    const rapidjson::Document line = parseLine(playStage(0, 0, GetParam(), "--player fair"));
    ASSERT_TRUE(line.IsObject());
    EXPECT_STREQ(line["result"].GetString(), "win");
}

INSTANTIATE_TEST_SUITE_P(FirstSix, FairPlayer, testing::Range(0, 6));

TEST(SimBattle, WorldBossesAndEndlessWavesComeToTheirResults) {
    for (int boss = 1; boss <= 3; ++boss) {
        const rapidjson::Document fight = parseLine(runSim(fmt::format("battle --world-boss {}", boss)));
        ASSERT_TRUE(fight.IsObject());
        EXPECT_STRNE(fight["result"].GetString(), "stuck") << "boss " << boss;
        EXPECT_GT(fight["damage"].GetInt64(), 0) << "boss " << boss;
    }
    const rapidjson::Document endless = parseLine(runSim("battle --endless 20"));
    ASSERT_TRUE(endless.IsObject());
    EXPECT_STREQ(endless["result"].GetString(), "win");
    EXPECT_EQ(endless["waves"].GetInt(), 20);
}

TEST(SimBattle, IdlePlayerReachesAVerdict) {
    const rapidjson::Document stage = parseLine(playStage(2, 0, 0, "--player none"));
    ASSERT_TRUE(stage.IsObject());
    EXPECT_STREQ(stage["result"].GetString(), "lose");
    EXPECT_EQ(stage["hp"].GetInt(), 0);
}

TEST(SimBattle, RefusesAChapterThatTheDifficultyLacks) {
    const std::string command = fmt::format("'{}' battle --difficulty 2 --chapter 9 >/dev/null 2>&1",
                                            (desktop::buildFolder() / "bin/vastmach-sim").string());
    EXPECT_NE(std::system(command.c_str()), 0);
}

} // namespace
