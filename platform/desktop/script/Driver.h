#pragma once

#include "engine/core/Geometry.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace desktop {

class Host;
class ScriptLine;

/// Plays the game from a script as a person would, through the real touch dispatch. docs/scripts.md has the commands.
class Driver {
public:
    explicit Driver(Host& host) : host(host) {}

    /// Each returns a report on the first line that fails, or none when all went well.
    /// `file` names the script in the report, and included files are found beside it.
    std::optional<std::string> run(std::istream& script, const std::filesystem::path& file);
    std::optional<std::string> runFile(const std::filesystem::path& file);

    void wait(double seconds);
    void tap(engine::Point location);
    void drag(engine::Point from, engine::Point to);

private:
    /// Where something is now, or none while it is not to be seen.
    using Target = std::function<std::optional<engine::Point>()>;
    using Condition = std::function<bool()>;

    void play(std::istream& script, const std::filesystem::path& file);
    void playFile(const std::filesystem::path& file);
    /// Reads a whole command and returns what it does, so that a malformed line does nothing at all.
    std::function<void()> parseCommand(ScriptLine& line, const std::filesystem::path& folder);
    static Target parseTarget(ScriptLine& line);
    Condition parseCondition(ScriptLine& line) const;
    Condition parseRequest(ScriptLine& line) const;

    void waitUntil(const Condition& condition);
    void type(const std::string& text);
    void pressBack();
    void failOnDefects() const;

    Host& host;
    /// The files and lines being played, outermost first.
    std::vector<std::string> places;
};

} // namespace desktop
