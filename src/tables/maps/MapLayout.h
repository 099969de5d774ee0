#pragma once

#include "engine/core/Geometry.h"
#include "tables/maps/GridPos.h"

#include <array>
#include <string_view>

/// What a map's plan shows on a cell.
enum class Terrain : char {
    Tower = 'o',
    Road = '#',
    Trail = ':', ///< becomes a road during the battle, or carries a rail
    Water = '~',
    Pit = 'x',
    Clearing = '_', ///< kept free for a boss or a prop of the stage
    Wild = '.',
};

/// The fixed shape of one battle map.
///
/// The plan shows the grid from above, a sign for each cell. Everything that has an order is a cell list:
/// "-1,3>3,3>3,1" runs straight from each cell to the next and takes in all cells between them, and a blank
/// jumps to the next cell without doing so.
struct MapLayout {
    int index = 0;
    std::string_view plan;
    std::array<std::string_view, 4> paths; ///< on a maze map, the first lists all ground that enemies can walk on
    std::string_view otherRoad = {};       ///< road that belongs to no path
    std::string_view trails = {};
    std::string_view towerOrder = {}; ///< the plan's tower cells, where they are not listed row by row
    std::string_view mazeWater = {};
    GridPos mazeStart = {};
    GridPos mazeGoal = {};
    engine::Size pictureSize = {}; ///< where it is not the grid and the usual margin
    bool isOpenField = false;      ///< enemies come from anywhere, so there is no road to see

    /// Null for an index that has no layout.
    static const MapLayout* find(int index);
    static std::vector<const MapLayout*> all();
    /// Spells out a cell list.
    static GridPath cellsOf(std::string_view list);

    /// The terrain by row, from the bottom, and column.
    std::vector<std::vector<Terrain>> terrain() const;
    GridPath cellsWith(Terrain wanted) const;
    GridPath towerCells() const { return towerOrder.empty() ? cellsWith(Terrain::Tower) : cellsOf(towerOrder); }
    /// The size of the map's picture, from which the battle takes its grid.
    engine::Size size() const;
    bool isMaze() const { return !mazeWater.empty(); }
};
