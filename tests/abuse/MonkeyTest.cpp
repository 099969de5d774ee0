/*
 * Launches a seeded game, runs a start script and lets a Monkey play random events, then checks
 * that no event failed and that the required scenes came up. One seed drives both the game and the
 * monkey, so a failure prints everything needed to replay it.
 */
#include "abuse/Monkey.h"

#include "app/ids/SceneTag.h"
#include "desktop/Paths.h"

namespace {

/// Plays the events of a seeded monkey after a start script, and fails with a script that plays it all again.
void playAtRandom(const std::string& start, int defaultEvents, std::initializer_list<SceneTag> mustReach) {
    const int seed = fromEnvironment("MONKEY_SEED", 1);
    TestGame game{{.seed = static_cast<std::uint32_t>(seed)}};
    game.launch();
    ASSERT_TRUE(game.run(start));
    Monkey monkey{game, static_cast<std::uint32_t>(seed)};
    const int events = fromEnvironment("MONKEY_EVENTS", defaultEvents);
    const auto failure = monkey.play(events);
    ASSERT_FALSE(failure) << *failure << "\nTo play it again: vastmach --headless --seed " << seed
                          << " --resources tests/resources --script FILE, on an empty data folder, with FILE:\n"
                          << start << monkey.script();
    // Only a count that differs from the default prints these figures, so the ordinary run stays
    // quiet.
    if (events != defaultEvents) {
        for (const auto& [tag, count] : monkey.scenesSeen())
            fmt::print("scene {}: {} events\n", tag, count);
        fmt::print("{:.0f} seconds of game time\n", game.host().seconds());
    }
    // Scenes are counted after the monkey's own events, so one passed only during the start script
    // does not satisfy this.
    for (SceneTag tag : mustReach)
        EXPECT_TRUE(monkey.scenesSeen().contains(static_cast<int>(tag))) << "never reached scene " << int(tag);
}

} // namespace

TEST(Monkey, GetsFromTheFirstStartIntoTheTeachingBattle) {
    playAtRandom("", 1500, {SceneTag::StartGame, SceneTag::GameLoad, SceneTag::Battle});
}

TEST(Monkey, PlaysCampMapPanelsAndBattlesAfterTheTutorial) {
    const auto scenarios = desktop::projectFolder() / "tests/scenarios";
    playAtRandom(fmt::format("include {}\n", (scenarios / "first-run.txt").string()), 3000,
                 {SceneTag::Camp, SceneTag::WorldMap, SceneTag::Battle});
}
