#include "support/SimRun.h"

namespace {

struct RunLine {
    std::string result, checksum;
    int floors = -1, kills = -1, hp = -1, cardsPlayed = -1;
    double gameSeconds = -1;
};

/// Plays a run of the dungeon and reads its line; a line that is missing reads as nothing.
RunLine playRun(const std::string& options) {
    const rapidjson::Document line = parseLine(runSim("dungeon " + options));
    if (!line.IsObject())
        return {};
    return {line["result"].GetString(),      line["checksum"].GetString(), line["floors"].GetInt(),
            line["kills"].GetInt(),          line["hp"].GetInt(),          line["cards_played"].GetInt(),
            line["game_seconds"].GetDouble()};
}

TEST(SimDungeon, AShortRunComesToItsResultAndRepeatsItsCourse) {
    const RunLine run = playRun("--floors 3 --seed 5");
    EXPECT_EQ(run.result, "win");
    EXPECT_EQ(run.floors, 3);
    EXPECT_GT(run.kills, 0);
    EXPECT_GT(run.cardsPlayed, 0);

    const RunLine again = playRun("--floors 3 --seed 5");
    EXPECT_EQ(again.checksum, run.checksum);
    EXPECT_EQ(again.gameSeconds, run.gameSeconds);
    EXPECT_NE(playRun("--floors 3 --seed 6").checksum, run.checksum);
}

/// Forty floors with roles, cards and events drawn by the seed, among them floors whose gems double the monsters.
TEST(SimDungeon, StrongPlayerClearsEveryFloor) {
    const RunLine run = playRun("--seed 2");
    EXPECT_EQ(run.result, "win");
    EXPECT_EQ(run.floors, 40);
    EXPECT_GT(run.hp, 0);
}

TEST(SimDungeon, IdlePlayerLosesItsRun) {
    const RunLine run = playRun("--player none");
    EXPECT_EQ(run.result, "lose");
    EXPECT_EQ(run.hp, 0);
}

} // namespace
