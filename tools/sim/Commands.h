#pragma once

namespace CLI {
class App;
}

/// Each subcommand has a file of its own, which adds it to the command line with its options and its callback.
namespace sim {

/// Prints the parsed wave scripts and map layouts as JSON.
void addTablesCommand(CLI::App& app);

} // namespace sim
