#pragma once

namespace CLI {
class App;
}

/// Each of these adds subcommands to the command line, with their options and callbacks.
namespace sim {

/// Prints the parsed wave scripts and map layouts as JSON.
void addTablesCommand(CLI::App& app);
/// "battle" plays one stage and "campaign" all of them; each prints a line of JSON for a stage.
void addBattleCommands(CLI::App& app);
/// "dungeon" plays a run of the card dungeon and prints a line of JSON for it.
void addDungeonCommand(CLI::App& app);

} // namespace sim
