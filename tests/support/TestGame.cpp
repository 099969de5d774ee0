/*
 * Runs the whole game with its local server for a test, filling in the options that the test left
 * open. The host lives in an optional so that restart() can destroy it and build another from the
 * same options, which keeps the data folder. Scripts and inspection of the server go through
 * whichever host is running.
 */
#include "support/TestGame.h"

#include "desktop/Paths.h"
#include "server/ledger/Ledger.h"

#include <sstream>

TestGame::TestGame(desktop::Options chosen) : options(std::move(chosen)) {
    options.headless = true;
    options.seed = options.seed.value_or(1);
    if (options.dataFolder.empty())
        options.dataFolder = folder.path();
    if (options.resources.empty())
        options.resources = desktop::projectFolder() / "tests/resources";
    running.emplace(options);
}

void TestGame::restart() {
    options.startTime = wallClock().now() + 60;
    running.reset();
    running.emplace(options);
}

testing::AssertionResult TestGame::run(const std::string& script) {
    std::istringstream lines{script};
    const auto failure = driver().run(lines, desktop::projectFolder() / "tests/scenarios/(test)");
    // Defects are collected only in strict mode, and they fail the run even when every command of
    // the script succeeded.
    const auto defects = strict ? takeDefects() : std::vector<std::string>{};
    if (!failure && defects.empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << failure.value_or("") << fmt::format("\n{}", fmt::join(defects, "\n"));
}

std::vector<server::SeenRequest> TestGame::requests(std::string_view action) const {
    auto seen = running->requests();
    std::erase_if(seen, [&](const server::SeenRequest& request) { return request.action != action; });
    return seen;
}

void TestGame::withLedger(const std::function<void(server::Ledger&)>& function) {
    server().withWorld([&](server::World& world) {
        // The first role is taken without a check, so one must exist already, for instance after a
        // sign-in.
        server::Ledger ledger{*world.roles().front()};
        function(ledger);
    });
}
