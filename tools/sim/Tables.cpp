/*
 * Prints the stages' waves and the maps' cells to standard output as one JSON object. The entry
 * builders return ready-made fragments, "key":value members or bracketed arrays, which printTables
 * joins with commas inside literal braces. No JSON library checks the result, so every fragment
 * has to be valid by itself.
 */
#include "sim/Commands.h"
#include "tables/maps/MapLayout.h"
#include "tables/maps/VU5Map.h"
#include "tables/waves/VU5MonsterData.h"
#include "tables/waves/scripts/ChapterScripts.h"

#include <CLI/App.hpp>
#include <fmt/format.h>

namespace sim {
namespace {

using Entries = std::vector<std::string>;

/// A wave keeps only the numbers that names stand for, so its first cell is taken from the script.
std::string wavesJson(int difficulty, int stageKey) {
    VU5Group* group = make<VU5Group>();
    VU5MonsterData::getGroup(group, difficulty, stageKey);
    const std::vector<std::string> rows = split(scripts::blockOf(difficulty, stageKey), "\n");
    // The waves' rows are the last ones of the block, so counting back from its end skips whatever
    // stands before them. Row and wave then advance together, which needs one row per wave in the
    // same order.
    auto row = rows.end() - group->waveCount();
    Entries waves;
    for (const auto& wave : group->waves)
        waves.push_back(fmt::format(R"(["{}",{},{}])", split(*row++, " ").front(), wave->power, wave->count));
    return fmt::format("[{}]", fmt::join(waves, ","));
}

// Keys run from 0 up to the first empty block, separately for each difficulty, so a gap would end
// the listing there. With ten stages to a chapter, key 23 would become chapter 2, stage 3.
Entries allStages() {
    Entries stages;
    for (int difficulty : {difficulties::Normal, difficulties::Elite, difficulties::Hell})
        for (int key = 0; !scripts::blockOf(difficulty, key).empty(); ++key)
            stages.push_back(fmt::format(R"("{}/{}/{}":{})", difficulty, key / chapters::StagesEach,
                                         key % chapters::StagesEach, wavesJson(difficulty, key)));
    return stages;
}

std::string cellsJson(const GridPath& cells) {
    Entries pairs;
    for (const auto [col, row] : cells)
        pairs.push_back(fmt::format("[{},{}]", col, row));
    return fmt::format("[{}]", fmt::join(pairs, ","));
}

Entries allMaps() {
    Entries maps;
    for (const MapLayout* layout : MapLayout::all()) {
        VU5Map* map = make<VU5Map>();
        map->init(layout->index);
        maps.push_back(fmt::format(R"("{}":{{"path":{},"tower_cells":{}}})", map->mapIndex, cellsJson(map->path),
                                   cellsJson(map->towerPositions)));
    }
    return maps;
}

void printTables() {
    fmt::print("{{\"waves\":{{\n{}\n}},\"maps\":{{\n{}\n}}}}\n", fmt::join(allStages(), ",\n"),
               fmt::join(allMaps(), ",\n"));
    shutDown();
}

} // namespace

void addTablesCommand(CLI::App& app) {
    // CLI11 runs the callback while parsing the command line.
    app.add_subcommand("tables", "Print every stage's waves and every map's cells as JSON")->callback(printTables);
}

} // namespace sim
