#pragma once

#include "support/TestGame.h"

#include <map>
#include <random>

/// Plays the game at random, as a child let loose on a phone would: taps on what looks touchable and anywhere else,
/// drags, the back key, leaving and coming back, and pauses. It writes each event down as a line of a driver script,
/// so that a run that fails can be played again.
///
/// A screen takes no input when a run of events leaves the scene and what is on show unchanged: every tap missed,
/// the back key did nothing, and nothing moved on its own.
class Monkey {
public:
    /// While it lives, a crash prints the script so far.
    Monkey(TestGame& game, std::uint32_t seed);
    Monkey(const Monkey&) = delete;
    ~Monkey();

    /// Plays one event, and says what went wrong, if anything.
    std::optional<std::string> play();
    /// Plays events until one fails or `count` are played.
    std::optional<std::string> play(int count);

    /// What has been played, as a script for `vastmach --headless --script`.
    const std::string& script() const { return lines; }
    /// The scene tags that were running after an event, with the number of such events.
    const std::map<int, int>& scenesSeen() const { return seen; }

    /// Events in a row that may change nothing on the screen before it counts as taking no input.
    static constexpr int PatienceEvents = 400;

private:
    std::string chooseEvent();
    engine::Point anywhere();
    std::string lookOfScreen() const;

    TestGame& game;
    std::mt19937 random;
    std::string lines;
    std::map<int, int> seen;
    std::string lastLook;
    int unchangedEvents = 0;
    bool inBackground = false;
};

/// A number that a long run sets in the environment, such as the number of events or the seed.
inline int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}
