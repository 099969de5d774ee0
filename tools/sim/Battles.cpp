// Plays stages without a window. Each stage of a campaign has a process of its own, so a crash costs only that stage.

#include "app/VU5Global.h"
#include "battle/VU5BattleLayer.h"
#include "battle/results/VU5ResultPanel.h"
#include "desktop/Host.h"
#include "desktop/Paths.h"
#include "framework/BaseScene.h"
#include "sim/Commands.h"
#include "sim/Player.h"

#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

namespace sim {
namespace {

// Measured in game time, not wall time; a battle that has reported no outcome by then is printed
// as stuck.
constexpr double LongestBattleSeconds = 3600;
/// By difficulty.
constexpr int chapterCounts[] = {11, 11, 7};

// The options of both commands. When a world boss and endless waves are both given, play() takes
// the world boss.
struct Plan {
    int difficulty = 0, chapter = 0, stage = 0;
    int worldBoss = 0;    ///< 0 for a stage of the story
    int endlessWaves = 0; ///< 0 for a stage of the story
    unsigned seed = 1;
    Strength strength = Strength::Strong;
    std::string screenshot;
    double screenshotAt = 0;
    int jobs = 1;
};

// The process id in the name keeps stages that run side by side out of each other's data. The
// folder goes when its owner leaves scope.
struct ScratchFolder {
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / fmt::format("vastmach-sim-{}", getpid());
};

/// The arena is fought in rounds, and its fighters fall without passing through the stage's kill count: the rounds
/// are the arena's own count, and a fighter that leaves the enemy side has fallen.
class Tally {
public:
    // Holds a reference, so the battle must outlive the tally.
    explicit Tally(const VU5BattleLayer& battle) : battle{battle} {}

    // Must be called on every step: a fighter that came and went between two calls would not be
    // counted. Outside the arena it does nothing, as the battle's own counts serve there.
    void watch() {
        if (!battle.arenaStage)
            return;
        // Counts before the list is renewed. If a, b and c stood at the last call and b, c and d
        // stand now, one kill is added for a, and d is compared from the next call on.
        arenaKills += static_cast<int>(std::ranges::count_if(
            standing, [&](const VU5UnitLayer* unit) { return !battle.enemySide->units.contains(unit); }));
        standing.clear();
        for (const VU5UnitLayer* unit : battle.enemySide->units)
            standing.push_back(unit);
    }
    int waves() const { return battle.arenaStage ? battle.getArenaWave() : battle.getWave(); }
    int kills() const { return battle.arenaStage ? arenaKills : battle.getKill(); }

private:
    const VU5BattleLayer& battle;
    std::vector<const VU5UnitLayer*> standing; ///< compared, never followed: a fallen fighter may be gone
    int arenaKills = 0;
};

// The result depends on the order of the values as well as on the values. The cast to 32 bits
// keeps a negative number from spreading its sign over the upper half of the checksum.
void mixInto(std::uint64_t& checksum, std::initializer_list<int> values) {
    for (const int value : values)
        checksum = (checksum ^ static_cast<std::uint32_t>(value)) * 0x100000001b3;
}

/// Prints the stage's line. False when no verdict was reached.
bool play(const Plan& plan) {
    // Started before the host is made, so the wall time includes setting up the game.
    const auto began = std::chrono::steady_clock::now();
    // Declared before the host and so destroyed after it: the data folder is deleted only once the
    // host is gone.
    const ScratchFolder folder;
    desktop::Options options;
    options.headless = true;
    options.seed = plan.seed;
    options.dataFolder = folder.path;
    desktop::Host host{options};
    global().initInfo();
    Player player{plan.strength};
    player.equip(chapters::stageKey(plan.chapter, plan.stage));
    const Strong<VU5BattleLayer> battle = VU5BattleLayer::createInScene();
    if (plan.worldBoss > 0)
        battle->initModeWorld(plan.worldBoss);
    else if (plan.endlessWaves > 0)
        battle->initEndless(-1, -1, &towerInfo());
    else
        battle->initModeStage(battleMode::Story, plan.difficulty, plan.chapter, plan.stage, &towerInfo());
    BaseScene::getInstance()->setCurrentScene(battle->getBattleScene(), SCENE_SET_MODE::First);

    std::uint64_t checksum = 0xcbf29ce484222325;
    bool pictureWanted = !plan.screenshot.empty();
    Tally tally{*battle};
    // The game advances in the loop's own increment, so the early continue still steps it. The
    // player moves about once per game second, from second 1 on.
    for (double nextMove = 1; !battle->outcomeReported && host.seconds() < LongestBattleSeconds; host.tick()) {
        tally.watch();
        if (host.seconds() < nextMove)
            continue;
        ++nextMove;
        // The flag is cleared only once the time has come, so one picture is saved. It is taken on
        // a move: with --at 12.5 that is the move at second 13, and a battle that ends earlier
        // leaves no picture.
        if (host.seconds() >= plan.screenshotAt && std::exchange(pictureWanted, false))
            host.saveScreenshot(plan.screenshot);
        // The endless fight goes on until the base falls, or the player gives up once enough waves are over.
        if (plan.endlessWaves > 0 && battle->getWave() >= plan.endlessWaves && !battle->isWaveRunning)
            battle->surrenderConfirm();
        else
            player.act(*battle);
        // Mixed in after the move, once per game second, so two runs can be compared by their
        // whole course and not just by their result.
        mixInto(checksum, {tally.waves(), tally.kills(), battle->getHP(), battle->getGold(), battle->balls.size()});
    }

    // A world boss is fought until the clock runs out, and what counts is the damage done. The endless fight is won
    // when its waves are over before the base falls.
    const bool won =
        plan.worldBoss > 0 || plan.endlessWaves > 0 ? battle->getHP() > 0 : battle->resultPanel->getData().isWin;
    // Having no outcome is tested first, so an unfinished battle is never printed as won or lost.
    const char* result = !battle->outcomeReported ? "stuck" : won ? "win" : "lose";
    // Each fragment ends in a comma because it goes straight after the opening brace of the line;
    // a story stage adds nothing.
    const std::string mode = plan.worldBoss > 0      ? fmt::format(R"("world_boss":{},"damage":{},)", plan.worldBoss,
                                                                   battle->getWorldBossDemageCount())
                             : plan.endlessWaves > 0 ? fmt::format(R"("endless":{},)", plan.endlessWaves)
                                                     : "";
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    // Doubled braces print as one, so a fight with world boss 2 begins {"world_boss":2,"damage":
    // and goes on from there. The checksum is a string, since many JSON readers cannot hold 64
    // bits exactly in a number.
    fmt::print(R"({{{}"difficulty":{},"chapter":{},"stage":{},"result":"{}","waves":{},"kills":{},"hp":{},)"
               R"("game_seconds":{:.0f},"wall_seconds":{:.2f},"checksum":"{:016x}"}})"
               "\n",
               mode, plan.difficulty, plan.chapter, plan.stage, result, tally.waves(), tally.kills(), battle->getHP(),
               host.seconds(), took.count(), checksum);
    // Flushed before the host is torn down on return, so a crash in the teardown does not lose the
    // line.
    std::fflush(stdout);
    return battle->outcomeReported;
}

// The copy of the plan serves as the loop counters, so each entry keeps the common seed and player
// strength. The chapters come to 11 + 11 + 7 = 29, each with all its stages.
std::vector<Plan> everyStage(Plan plan) {
    std::vector<Plan> stages;
    for (plan.difficulty = 0; plan.difficulty < std::ssize(chapterCounts); ++plan.difficulty)
        for (plan.chapter = 0; plan.chapter < chapterCounts[plan.difficulty]; ++plan.chapter)
            for (plan.stage = 0; plan.stage < chapters::StagesEach; ++plan.stage)
                stages.push_back(plan);
    return stages;
}

/// False when a stage crashed or got stuck.
bool playCampaign(const Plan& common) {
    desktop::checkBuiltInResources(); // once, not in every stage
    const std::vector<Plan> stages = everyStage(common);
    std::map<pid_t, Plan> running;
    int done = 0, failed = 0;
    // Waits for whichever child ends first and finds its plan by process id. Call it only while
    // something is running, or there is no entry to take out.
    const auto awaitOne = [&] {
        int status = 0;
        const Plan plan = running.extract(wait(&status)).mapped();
        // The status is nonzero both for an exit code of 1 and for death by a signal, so stuck and
        // crashed stages both count.
        failed += status != 0;
        // Progress goes to stderr, which leaves stdout to the stages' JSON lines. The signal is
        // tested first, because a crash would also pass the test for a plain failure.
        fmt::print(stderr, "{}/{} difficulty {} chapter {} stage {}{}\n", ++done, stages.size(), plan.difficulty,
                   plan.chapter, plan.stage,
                   WIFSIGNALED(status) ? " CRASHED"
                   : status != 0       ? " FAILED"
                                       : "");
    };
    for (const Plan& plan : stages) {
        // Makes room before forking: with --jobs 4, the fifth stage waits until one of the first
        // four has ended.
        if (std::ssize(running) >= common.jobs)
            awaitOne();
        const pid_t child = fork();
        if (child < 0)
            throw std::runtime_error{"cannot start another process"};
        // The child must exit here, or it would carry on with the parent's loop and fork stages
        // itself. By then play() has returned and removed its scratch folder, which std::exit
        // would not do for live locals.
        if (child == 0)
            std::exit(play(plan) ? 0 : 1);
        running.emplace(child, plan);
    }
    // The loop above waits only when it needs room, so the last stages are still running here.
    while (!running.empty())
        awaitOne();
    return failed == 0;
}

CLI::App* addCommand(CLI::App& app, const char* name, const char* purpose, const std::shared_ptr<Plan>& plan,
                     bool (*run)(const Plan&)) {
    const std::map<std::string, Strength> strengths{
        {"strong", Strength::Strong}, {"fair", Strength::Fair}, {"none", Strength::None}};
    CLI::App* command = app.add_subcommand(name, purpose);
    command->add_option("--seed", plan->seed);
    command->add_option("--player", plan->strength)
        ->transform(CLI::CheckedTransformer{strengths})
        ->option_text("strong|fair|none");
    // The options write into the plan during parsing, and the callback runs after that. Its copy
    // of the shared pointer keeps the plan alive once addBattleCommands has returned.
    return command->callback([=] {
        if (!run(*plan))
            throw CLI::RuntimeError{1};
    });
}

} // namespace

void addBattleCommands(CLI::App& app) {
    const auto plan = std::make_shared<Plan>();
    CLI::App* battle = addCommand(app, "battle", "Play one stage", plan, [](const Plan& stage) {
        // The range check on --chapter cannot know the difficulty, so the pair is checked here,
        // once both are parsed. Difficulty 2 has 7 chapters, so chapter 7 is refused.
        if (stage.chapter >= chapterCounts[stage.difficulty])
            throw std::runtime_error{"that difficulty has no such chapter"};
        return play(stage);
    });
    // The range also keeps the difficulty a valid index into chapterCounts.
    battle->add_option("--difficulty", plan->difficulty, "0 normal, 1 elite, 2 hell")->check(CLI::Range(0, 2));
    battle->add_option("--chapter", plan->chapter, "From 0")->check(CLI::Range(0, chapters::Count - 1));
    battle->add_option("--stage", plan->stage, "From 0")->check(CLI::Range(0, chapters::LastStage));
    // The check applies only to a value that is given, so the default of 0 still means no world
    // boss.
    battle->add_option("--world-boss", plan->worldBoss, "Fight world boss 1, 2 or 3 in place of a stage")
        ->check(CLI::Range(1, 3));
    battle->add_option("--endless", plan->endlessWaves, "Play the endless mode for so many waves in place of a stage")
        ->check(CLI::PositiveNumber);
    battle->add_option("--screenshot", plan->screenshot, "Save a frame in this file");
    battle->add_option("--at", plan->screenshotAt, "The game time of the screenshot, in seconds");
    // The campaign shares the plan but offers only seed, player and jobs, so the other fields keep
    // their defaults until everyStage() sets difficulty, chapter and stage.
    addCommand(app, "campaign", "Play all stages", plan, playCampaign)
        ->add_option("--jobs", plan->jobs)
        ->check(CLI::PositiveNumber);
}

} // namespace sim
