#include "abuse/Monkey.h"

#include "app/VU5Global.h"
#include "app/ids/BattleIds.h"
#include "app/ids/IdTests.h"
#include "app/ids/SceneTag.h"
#include "desktop/Paths.h"
#include "model/player/VU5ChapterInfo.h"
#include "server/ledger/Ledger.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::filesystem::path scenarios() {
    return desktop::projectFolder() / "tests/scenarios";
}

SceneTag runningSceneTag() {
    const Scene* scene = director().getRunningScene();
    return scene ? SceneTag{scene->getTag()} : SceneTag{};
}

/// A stage result that the player was shown, and so the server had answered.
struct Acknowledged {
    int chapter, stage, score;
};

constexpr int StoryChapters = 2; ///< as far as a run before the kill gets

/// Writes each newly shown stage result to the file, a line each, as "chapter stage score".
class AcknowledgedResults {
public:
    explicit AcknowledgedResults(const std::filesystem::path& file) : file(file, std::ios::app) {}

    void note() {
        for (int chapter = 0; chapter < StoryChapters; ++chapter)
            for (int stage = 0; stage < chapters::StagesEach; ++stage)
                if (const int score = chapterInfo().getChapter(difficulties::Normal, chapter, stage);
                    score > std::exchange(known[chapter][stage], score))
                    file << chapter << ' ' << stage << ' ' << score << std::endl;
    }

private:
    std::ofstream file;
    int known[StoryChapters][chapters::StagesEach] = {};
};

std::vector<Acknowledged> readAcknowledged(const std::filesystem::path& file) {
    std::vector<Acknowledged> results;
    std::ifstream lines{file};
    for (Acknowledged result; lines >> result.chapter >> result.stage >> result.score;)
        results.push_back(result);
    return results;
}

constexpr const char* tutorialScripts[] = {"consent.txt",
                                           "title.txt",
                                           "first-entry.txt",
                                           "tutorial-first-battle.txt",
                                           "tutorial-second-battle.txt",
                                           "tutorial-third-battle.txt",
                                           "tutorial-camp.txt"};

/// What the game does until it is killed: the tutorial, then a monkey, noting each result shown.
[[noreturn]] void playUntilKilled(const std::filesystem::path& dataFolder, const std::filesystem::path& acknowledged,
                                  std::uint32_t seed) {
    TestGame game{{.seed = seed, .dataFolder = dataFolder}};
    game.allowDefects();
    game.launch();
    AcknowledgedResults results{acknowledged};
    for (const char* script : tutorialScripts) {
        game.run(fmt::format("include {}", (scenarios() / script).string()));
        results.note();
    }
    Monkey monkey{game, seed};
    for (;;) {
        monkey.play();
        results.note();
    }
}

/// Kills a game at play after a random time, then starts it again on the same data folder.
void killAndStartAgain(std::uint32_t seed, bool tell) {
    TempFolder scratch;
    const auto dataFolder = scratch / "data";
    const auto acknowledged = scratch / "acknowledged";
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0)
        playUntilKilled(dataFolder, acknowledged, seed);
    std::mt19937 random{seed};
    const int killedAfter = std::uniform_int_distribution{100, 12'000}(random);
    std::this_thread::sleep_for(std::chrono::milliseconds{killedAfter});
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before it was killed, status " << status;

    TestGame game{{.seed = seed, .dataFolder = dataFolder}};
    game.launch();
    const auto results = readAcknowledged(acknowledged);
    if (tell)
        fmt::print("kill {} after {} ms: {} results acknowledged\n", seed, killedAfter, results.size());
    // A player who has played gets into the game by the usual taps, and finds there every result shown before.
    if (!results.empty()) {
        ASSERT_TRUE(game.run(fmt::format("include {}", (scenarios() / "next-start.txt").string()))) << "seed " << seed;
        const auto inGame = [] {
            return isOneOf(runningSceneTag(), SceneTag::Camp, SceneTag::WorldMap, SceneTag::Battle);
        };
        for (int glance = 0; glance < 600 && !inGame(); ++glance)
            game.wait(0.1);
        EXPECT_TRUE(inGame()) << "seed " << seed << ": a player with results never got into the game again, scene "
                              << int(runningSceneTag());
        game.withLedger([&](server::Ledger& ledger) {
            for (const auto& [chapter, stage, score] : results)
                EXPECT_GE(ledger.progress.score(difficulties::Normal, chapter, stage), score)
                    << "seed " << seed << ": the result of stage " << chapter << "-" << stage << " is lost";
        });
    }
    Monkey monkey{game, seed + 1};
    const auto failure = monkey.play(1500);
    ASSERT_FALSE(failure) << "seed " << seed << ": " << *failure << "\nafter the restart:\n" << monkey.script();
}

} // namespace

/// Three kills in the quick run; KILLS=100 for the long one.
TEST(Kills, AGameKilledAtPlayStartsAgainWithEveryAcknowledgedResult) {
    const int kills = fromEnvironment("KILLS", 3);
    for (int kill = 1; kill <= kills; ++kill)
        ASSERT_NO_FATAL_FAILURE(killAndStartAgain(static_cast<std::uint32_t>(kill), std::getenv("KILLS") != nullptr));
}
