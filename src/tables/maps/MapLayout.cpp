/*
 * Finds map layouts by index and turns their text into grid data. Cell lists become paths, and the
 * plan becomes rows of terrain counted from the bottom. Nothing is cached, so each call parses its
 * text again.
 */
#include "tables/maps/MapLayout.h"

#include "engine/core/Strings.h"
#include "tables/maps/layouts/Layouts.h"

namespace {

/// With it, a grid of 11 by 6 fills the screen.
constexpr engine::Size Margin{36, 40};

GridPos parseCell(const std::string& text) {
    // Reading a number stops at the first character that does not fit, so a whole run such as
    // "-1,3>3,3" yields its first cell.
    return {std::stoi(text), std::stoi(text.substr(text.find(',') + 1))};
}

GridPos stepTowards(GridPos from, GridPos to) {
    return {from.col + std::clamp(to.col - from.col, -1, 1), from.row + std::clamp(to.row - from.row, -1, 1)};
}

} // namespace

std::vector<const MapLayout*> MapLayout::all() {
    std::vector<const MapLayout*> found;
    for (const auto* group : layouts::groups)
        for (const MapLayout& layout : *group)
            found.push_back(&layout);
    std::ranges::sort(found, {}, &MapLayout::index);
    return found;
}

const MapLayout* MapLayout::find(int index) {
    for (const auto* group : layouts::groups)
        if (const auto found = std::ranges::find(*group, index, &MapLayout::index); found != group->end())
            return &*found;
    return nullptr;
}

// "-1,3>3,3>3,1" gives seven cells: -1,3 to 3,3 along the row, then 3,2 and 3,1. The first corner
// equals the start and adds nothing.
GridPath MapLayout::cellsOf(std::string_view list) {
    GridPath cells;
    for (const std::string& run : engine::split(list, " ")) {
        cells.push_back(parseCell(run));
        for (const std::string& corner : engine::split(run, ">"))
            for (const GridPos goal = parseCell(corner); cells.back() != goal;)
                cells.push_back(stepTowards(cells.back(), goal));
    }
    return cells;
}

std::vector<std::vector<Terrain>> MapLayout::terrain() const {
    std::vector<std::vector<Terrain>> rows;
    for (const std::string& line : engine::split(plan, "\n")) {
        std::vector<Terrain> row;
        for (char sign : line)
            if (sign != ' ')
                row.push_back(Terrain{sign});
        // The plan is written from the top down, so inserting in front makes the last line row 0.
        if (!row.empty())
            rows.insert(rows.begin(), std::move(row));
    }
    return rows;
}

GridPath MapLayout::cellsWith(Terrain wanted) const {
    const auto rows = terrain();
    GridPath cells;
    for (int row = 0; row < std::ssize(rows); ++row)
        for (int col = 0; col < std::ssize(rows[row]); ++col)
            if (rows[row][col] == wanted)
                cells.push_back({col, row});
    return cells;
}

engine::Size MapLayout::size() const {
    if (pictureSize.width > 0)
        return pictureSize;
    const auto rows = terrain();
    // A grid of 11 by 6 gives 1136 by 640. The plan must have at least one row.
    return {rows.front().size() * CellSize + Margin.width, rows.size() * CellSize + Margin.height};
}
