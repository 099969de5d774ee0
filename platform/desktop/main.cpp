/*
 * Runs the game from its options, either until the director has ended or until a script is
 * through, and turns the outcome into an exit status. A failure travels as text, returned by play
 * or caught as a std::runtime_error, and main prints it in one place.
 */
#include "app/Engine.h"
#include "desktop/Host.h"
#include "desktop/script/Driver.h"

#include <iostream>

namespace {

/// Returns what went wrong, if anything did.
std::optional<std::string> play(const desktop::Options& options) {
    desktop::Host host{options};
    host.launch();
    if (options.script.empty()) {
        while (!director().hasEnded())
            host.tick();
    } else {
        desktop::Driver driver{host};
        if (auto failure = options.script == "-" ? driver.run(std::cin, "-") : driver.runFile(options.script))
            return failure;
    }
    // A script's own failure has returned before this, so it takes precedence over defects. Of
    // several defects, the first is reported.
    if (const auto defects = takeDefects(); options.strict && !defects.empty())
        return defects.front();
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    const auto parsed = desktop::parseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed))
        return *exitCode;

    std::optional<std::string> failure;
    try {
        failure = play(std::get<desktop::Options>(parsed));
    } catch (const std::runtime_error& error) {
        failure = error.what();
    }
    if (failure)
        std::cerr << "vastmach: " << *failure << '\n';
    return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}
