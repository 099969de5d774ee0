/*
 * Plays a script line by line: each line is split into words, parsed in full into a closure,
 * checked for leftovers and only then run against the host. Time in the game passes only while
 * wait() ticks the host, so every input is followed by a wait for the game to take it in. A
 * failure at any depth is thrown as a ScriptError up to run(), which turns it into the report.
 * Nested scripts share the stack of places, where each open script has one entry for its current
 * line.
 */
#include "desktop/script/Driver.h"

#include "app/Engine.h"
#include "desktop/Host.h"
#include "desktop/script/Screen.h"
#include "desktop/script/ScriptLine.h"

#include <fmt/format.h>

#include <fstream>

namespace fs = std::filesystem;

namespace desktop {
namespace {

// How long the finger stays down in a tap, and how long it rests at the end of a drag.
constexpr double PressSeconds = 0.05;
/// After an input, long enough for a request to be answered and a scene to change.
constexpr double SettleSeconds = 0.05;
constexpr double PatienceSeconds = 20 * 60;
// Compared with the number of places, one for each open script. With 15 open an include still
// works, and the sixteenth script cannot include another.
constexpr std::size_t DeepestInclude = 16;

void require(bool holds, const std::string& complaint) {
    if (!holds)
        throw ScriptError{complaint};
}

// Targets are asked when the command runs, not when it is parsed, so a node is found where it is
// at that moment.
Point locate(const auto& target) {
    const std::optional<Point> location = target();
    require(location.has_value(), "the target is not visible");
    return *location;
}

} // namespace

std::optional<std::string> Driver::run(std::istream& script, const fs::path& file) {
    // An exception skips the pops in play(), which leaves the failing places for the report. They
    // must go before the next run.
    places.clear();
    try {
        play(script, file);
        return std::nullopt;
    } catch (const ScriptError& error) {
        return fmt::format("{}\n{}\nvisible texts: {}", fmt::join(places, "\n"), error.what(),
                           fmt::join(screen::texts(), " | "));
    }
}

std::optional<std::string> Driver::runFile(const fs::path& file) {
    std::ifstream script{file};
    if (!script)
        return fmt::format("cannot read the script {}", file.string());
    return run(script, file);
}

// Throws where runFile() returns a report, so that the failure also names the line that holds the
// include.
void Driver::playFile(const fs::path& file) {
    std::ifstream script{file};
    require(script.good(), "cannot read " + file.string());
    require(places.size() < DeepestInclude, "scripts include each other without end");
    play(script, file);
}

void Driver::play(std::istream& script, const fs::path& file) {
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        // What is typed may be a password, so it stays out of the report.
        const bool typing = text.find("type ") == text.find_first_not_of(" \t");
        // The place goes on before the line is split, because an unclosed quote throws already
        // there. Blank lines and comments are counted too, so the number is that of the line in
        // the file.
        places.push_back(fmt::format("{}:{}: {}", file.string(), ++number, typing ? "type ..." : text));
        if (ScriptLine line{text}; !line.atEnd()) {
            require(!director().hasEnded(), "the game has quit");
            const auto command = parseCommand(line, file.parent_path());
            line.expectEnd();
            command();
            failOnDefects();
        }
        places.pop_back();
    }
}

// The arguments are taken in the captures of each closure, so they are read and checked here,
// while the closure's body runs later.
std::function<void()> Driver::parseCommand(ScriptLine& line, const fs::path& folder) {
    const std::string name = line.takeWord("a command");
    if (name == "wait")
        return [this, seconds = line.takeNumber("seconds")] { wait(seconds); };
    if (name == "until")
        return [this, condition = parseCondition(line)] { waitUntil(condition); };
    if (name == "expect")
        return [condition = parseCondition(line)] { require(condition(), "the condition does not hold"); };
    if (name == "tap")
        return [this, target = parseTarget(line)] { tap(locate(target)); };
    if (name == "drag") {
        // Words can be taken only in the order written, so the start must be read before the end.
        const Target from = parseTarget(line);
        return [this, from, to = parseTarget(line)] { drag(locate(from), locate(to)); };
    }
    if (name == "type")
        return [this, text = line.takeWord("a text")] { type(text); };
    if (name == "key") {
        require(line.takeWord("a key") == "back", "the only key is \"back\"");
        return [this] { pressBack(); };
    }
    if (name == "screenshot")
        return [this, file = line.takeWord("a file")] { require(host.saveScreenshot(file), "cannot write " + file); };
    if (name == "tree")
        return [] { fmt::print("{}", screen::describeTree()); };
    if (name == "background" || name == "foreground")
        return [this, hidden = name == "background"] {
            host.setInBackground(hidden);
            wait(SettleSeconds);
        };
    // An absolute name replaces the folder when the two are joined.
    if (name == "include")
        return [this, file = folder / line.takeWord("a file")] { playFile(file); };
    throw ScriptError{fmt::format("unknown command \"{}\"", name)};
}

Driver::Target Driver::parseTarget(ScriptLine& line) {
    if (line.nextIsNumber()) {
        const double x = line.takeNumber("X");
        return [location = Point{x, line.takeNumber("Y")}] { return location; };
    }
    // The quotes must be asked about before the word is taken, since takeWord() returns the bare
    // text. So "Play" in quotes is sought by look, and a bare panel/closeBtn by name.
    const auto find = line.nextIsQuoted() ? screen::findByLook : screen::findByName;
    return [find, text = line.takeWord("a target")]() -> std::optional<Point> {
        const Node* node = find(text);
        return node ? std::optional{screen::middleOf(*node)} : std::nullopt;
    };
}

Driver::Condition Driver::parseCondition(ScriptLine& line) const {
    const std::string kind = line.takeWord("a condition");
    if (kind == "scene")
        return [tag = line.takeNumber("a scene tag")] {
            // With no running scene the condition is false, so "until" goes on waiting through the
            // gap.
            const Scene* scene = director().getRunningScene();
            return scene && scene->getTag() == tag;
        };
    // A target given as two numbers always has a location, so "visible" holds for it at once and
    // "hidden" never does.
    if (kind == "visible" || kind == "hidden")
        return [target = parseTarget(line), wanted = kind == "visible"] { return target().has_value() == wanted; };
    if (kind == "request")
        return parseRequest(line);
    throw ScriptError{fmt::format("unknown condition \"{}\"", kind)};
}

Driver::Condition Driver::parseRequest(ScriptLine& line) const {
    require(host.options().server.empty(), "requests can be seen only with the local server");
    const std::string action = line.takeWord("an action");
    std::vector<std::pair<std::string, std::string>> pairs;
    while (!line.atEnd()) {
        const std::string pair = line.takeWord("KEY=VALUE");
        // Only the first "=" divides: a=b=c gives the key a and the value b=c.
        const auto equals = pair.find('=');
        require(equals != pair.npos, "expected KEY=VALUE");
        pairs.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
    }
    // Copies the action and pairs, since the condition outlives this call. Without pairs the
    // action alone decides.
    const auto matches = [=](const server::SeenRequest& request) {
        return request.action == action &&
               std::ranges::all_of(pairs, [&](const auto& pair) { return request.find(pair.first) == pair.second; });
    };
    return [this, matches] { return std::ranges::any_of(host.requests(), matches); };
}

void Driver::wait(double seconds) {
    // Half a step is taken off so that rounding in the clock cannot add a tick. A wait of three
    // steps aims at two and a half and ends with the third; one of zero does not tick.
    const double end = host.seconds() + seconds - StepSeconds / 2;
    while (host.seconds() < end && !director().hasEnded())
        host.tick();
}

// The condition is asked before the clock, so one that already holds costs no time, and one that
// comes true at the last glance still counts.
void Driver::waitUntil(const Condition& condition) {
    constexpr double GlanceSeconds = 0.1;
    const double end = host.seconds() + PatienceSeconds;
    while (!condition()) {
        require(host.seconds() < end, "gave up after 20 minutes");
        // Once the game has ended wait() returns without ticking, so without this check the loop
        // would spin on a clock that stands still.
        require(!director().hasEnded(), "the game has quit");
        wait(GlanceSeconds);
    }
}

void Driver::tap(Point location) {
    input().touchBegan(location);
    wait(PressSeconds);
    input().touchEnded(location);
    wait(SettleSeconds);
}

void Driver::drag(Point from, Point to) {
    constexpr int Moves = 10;
    constexpr double MoveSeconds = 0.03;
    input().touchBegan(from);
    for (int move = 1; move <= Moves; ++move) {
        wait(MoveSeconds);
        // Each point is worked out from the start, so errors do not add up: from 0 to 100 the
        // moves go to 10, 20 and so on up to 100.
        input().touchMoved(from + (to - from) * move / Moves);
    }
    wait(PressSeconds);
    input().touchEnded(to);
    wait(SettleSeconds);
}

void Driver::type(const std::string& text) {
    // Checked when the command runs, so a tap on an earlier line can give the focus.
    require(input().textFocus() != nullptr, "nothing takes text: tap an edit box first");
    input().typeText(text);
    wait(SettleSeconds);
}

void Driver::pressBack() {
    input().pressKey(Key::Back);
    wait(SettleSeconds);
}

// Runs while the line's place is still on the stack, so the report blames the command after which
// the defects were found.
void Driver::failOnDefects() const {
    if (!host.options().strict)
        return;
    const auto defects = takeDefects();
    require(defects.empty(), fmt::format("{}", fmt::join(defects, "\n")));
}

} // namespace desktop
