#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace desktop {

/// How the game is to be run.
struct Options {
    static constexpr int DefaultChannel = 1;

    /// No window and no sound; time is virtual.
    bool headless = false;
    /// A file of driver commands, or "-" for standard input.
    std::string script;
    std::optional<std::uint32_t> seed;
    /// With none, nothing is stored.
    std::filesystem::path dataFolder;
    /// Resources that win over the built-in ones.
    std::filesystem::path resources;
    engine::Size size{1136, 640};
    /// The login address of another server; with none, the local server is started.
    std::string server;
    std::string fixedKey;
    /// The channel SDK's type; with none, the game's own account forms are used.
    std::optional<int> channel = DefaultChannel;
    /// Whom the channel logs in.
    std::string user = "player";
    /// A defect in the game's content fails the run.
    bool strict = false;
    /// Where virtual time begins, in seconds since 1970. By default a seeded run begins at a fixed noon, another now.
    std::optional<std::int64_t> startTime;
};

/// The options of a command line, or the exit code after help or an error has been printed.
std::variant<Options, int> parseOptions(int argc, const char* const* argv);

} // namespace desktop
