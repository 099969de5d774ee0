/*
 * Binds each command-line flag to a field of an Options value, so a field keeps its default unless
 * its flag is given. Values that need more than a plain conversion go through the small functions
 * above parseOptions. What parseSize and parseChannel throw is a CLI::ParseError too, so it ends
 * in the same catch as CLI11's own errors and becomes an exit code.
 */
#include "desktop/Options.h"

#include "desktop/Paths.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace desktop {
namespace {

engine::Size parseSize(const std::string& text) {
    constexpr int Smallest = 160;
    constexpr int Largest = 8192;
    int width = 0, height = 0;
    char extra = 0;
    // The trailing %c catches leftover text: "800x600" fills two values and passes, "800x600p"
    // fills three and is refused. At most five characters are read for each number, so neither can
    // overflow an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 || std::min(width, height) < Smallest ||
        std::max(width, height) > Largest)
        throw CLI::ValidationError{"--size", "expected WIDTHxHEIGHT, each from 160 to 8192"};
    return {width, height};
}

// An empty result means that "none" was asked for. It differs from leaving the flag out, which
// keeps DefaultChannel.
std::optional<int> parseChannel(const std::string& text) {
    if (text == "none")
        return std::nullopt;
    int channel = 0;
    if (!CLI::detail::lexical_cast(text, channel))
        throw CLI::ValidationError{"--channel", "expected a number or \"none\""};
    return channel;
}

// CLI11 takes an empty string from a check as success and any other as the error to show.
std::string checkAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://") ? "" : "expected an http or https address";
}

} // namespace

std::variant<Options, int> parseOptions(int argc, const char* const* argv) {
    Options options{.dataFolder = defaultDataFolder()};
    CLI::App app{"A tower-defence role-playing game.", "vastmach"};
    auto* script = app.add_option("--script", options.script, "Play the commands of a file, or of standard input")
                       ->type_name("FILE|-");
    // Without --script, CLI11 refuses --headless as an error.
    app.add_flag("--headless", options.headless, "Run without a window, on virtual time")->needs(script);
    app.add_option("--seed", options.seed, "Make the run repeatable");
    app.add_option("--data-dir", options.dataFolder, "Where saves and settings are kept")->type_name("DIR");
    app.add_option("--resources", options.resources, "A folder of art and sound that replaces the built-in")
        ->check(CLI::ExistingDirectory);
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = parseSize(text); }, "The window in pixels")
        ->type_name("WxH");
    app.add_option("--server", options.server, "The login address of another server")->check(checkAddress, "URL");
    app.add_option("--fixed-key", options.fixedKey, "The key shared with the server")->type_name("KEY");
    app.add_option_function<std::string>(
           "--channel", [&](const std::string& text) { options.channel = parseChannel(text); },
           "The channel's type; \"none\" shows the account forms")
        ->type_name("N|none");
    app.add_option("--user", options.user, "Whom the channel logs in")->type_name("ID");
    app.add_flag("--strict", options.strict, "Fail on a missing layout, node, picture or text");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as an exception, but with exit code 0.
        return app.exit(error);
    }
    return options;
}

} // namespace desktop
