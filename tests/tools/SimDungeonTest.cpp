#include "support/SimRun.h"

namespace {

TEST(SimDungeon, AShortRunComesToItsResultAndRepeatsItsCourse) {
    const rapidjson::Document run = parseLine(runSim("dungeon --floors 3 --seed 5"));
    ASSERT_TRUE(run.IsObject());
    EXPECT_STREQ(run["result"].GetString(), "win");
    EXPECT_EQ(run["floors"].GetInt(), 3);
    EXPECT_GT(run["kills"].GetInt(), 0);
    EXPECT_GT(run["cards_played"].GetInt(), 0);

    const rapidjson::Document again = parseLine(runSim("dungeon --floors 3 --seed 5"));
    ASSERT_TRUE(again.IsObject());
    EXPECT_STREQ(again["checksum"].GetString(), run["checksum"].GetString());
    EXPECT_EQ(again["game_seconds"].GetDouble(), run["game_seconds"].GetDouble());
    const rapidjson::Document other = parseLine(runSim("dungeon --floors 3 --seed 6"));
    ASSERT_TRUE(other.IsObject());
    EXPECT_STRNE(other["checksum"].GetString(), run["checksum"].GetString());
}

/// Forty floors with roles, cards and events drawn by the seed, among them floors whose gems double the monsters.
TEST(SimDungeon, StrongPlayerClearsEveryFloor) {
    const rapidjson::Document run = parseLine(runSim("dungeon --seed 2"));
    ASSERT_TRUE(run.IsObject());
    EXPECT_STREQ(run["result"].GetString(), "win");
    EXPECT_EQ(run["floors"].GetInt(), 40);
    EXPECT_GT(run["hp"].GetInt(), 0);
}

TEST(SimDungeon, IdlePlayerLosesItsRun) {
    const rapidjson::Document run = parseLine(runSim("dungeon --player none"));
    ASSERT_TRUE(run.IsObject());
    EXPECT_STREQ(run["result"].GetString(), "lose");
    EXPECT_EQ(run["hp"].GetInt(), 0);
}

} // namespace
