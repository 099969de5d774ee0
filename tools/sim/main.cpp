/*
 * Registers the table, battle and dungeon subcommands on one CLI11 app and turns the result of
 * parsing the command line into an exit code.
 */
#include "sim/Commands.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"Runs parts of the game without a window, to test and measure them.", "vastmach-sim"};
    app.require_subcommand(1);
    sim::addTablesCommand(app);
    sim::addBattleCommands(app);
    sim::addDungeonCommand(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help also lands here, and exit returns 0 for it.
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "vastmach-sim: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
