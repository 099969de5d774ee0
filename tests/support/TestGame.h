#pragma once

#include "app/Engine.h"
#include "desktop/Host.h"
#include "desktop/script/Driver.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace server {
class Ledger;
}

/// The whole game, headless, seeded and strict, with its local server and a data folder of its own.
///
/// Nothing is launched at first: a test either calls launch() and plays from the logo, or sets up its own scene.
///
///     TestGame game;
///     game.launch();
///     ASSERT_TRUE(game.run("until scene 211\n wait 2\n tap 568 320"));
class TestGame {
public:
    /// `options.headless` is set here, and the seed and the data folder unless they are given. A run is strict unless
    /// allowDefects() is called.
    explicit TestGame(desktop::Options options = {});

    void launch() { running->launch(); }
    /// Ends game and server as a kill would, and sets both up again on the same data folder, a minute later.
    void restart();
    /// For a test that provokes a defect.
    void allowDefects() { strict = false; }

    /// Plays driver commands. "include" finds the files of tests/scenarios.
    testing::AssertionResult run(const std::string& script);
    void wait(double seconds) { driver().wait(seconds); }
    void tap(Point location) { driver().tap(location); }

    desktop::Host& host() { return *running; }
    desktop::Driver driver() { return desktop::Driver{*running}; }
    server::LocalServer& server() { return *running->localServer(); }
    /// Looks at or changes what the server holds of the first role.
    void withLedger(const std::function<void(server::Ledger&)>& function);
    /// The requests with that action so far.
    std::vector<server::SeenRequest> requests(std::string_view action) const;
    /// The options of the next restart.
    desktop::Options options;

private:
    TempFolder folder;
    std::optional<desktop::Host> running;
    bool strict = true;
};
