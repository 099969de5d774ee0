#pragma once

#include <vector>

/// The side of a map cell, in pixels.
constexpr int CellSize = 100;

/// A place in the grid of a battle map: columns count from the left, rows from the bottom. Paths begin and end
/// just outside the grid.
struct GridPos {
    int col = 0;
    int row = 0;

    bool operator==(const GridPos&) const = default;
};

using GridPath = std::vector<GridPos>;
