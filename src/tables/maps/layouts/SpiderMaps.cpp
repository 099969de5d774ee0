/*
 * Holds layouts 71 to 82 as plain data, on grids of 11 columns and 6 rows. The '#' cells of a plan
 * are exactly the cells that its paths cross inside the grid, so plan and paths must be changed
 * together. In 71, for example, "-1,4>2,4" covers the "# # #" at the left of the second row from
 * the top, because y counts up from the bottom row. Paths begin and end one cell outside the grid,
 * at x -1 or 11 or at y -1 or 6.
 */
#include "tables/maps/layouts/Layouts.h"

// Separate strings in paths are separate routes, which may share cells. In 77 one comes in at 10,6
// and the other at 11,1; they meet at 8,3 and list the same points from there on, so a change to
// the shared part must be made in both. The two routes of 75 never touch. Where towerOrder is
// given, in 76 and 80, it names each 'o' cell of the plan once, so a changed 'o' needs a change
// there too. Designated initializers must keep the order in which the struct declares its fields,
// and a field left out keeps its default.
const std::vector<MapLayout> layouts::spiderMaps = {
    {.index = 71,
     .plan = R"(
        o o o o . o o o o o .
        # # # o o o # # # # o
        o o # x x x # o o # o
        . o # x x x # o o # #
        . o # # # # # o o o o
        . o o o o o o o . . .
     )",
     .paths = {"-1,4>2,4>2,1>6,1>6,4>9,4>9,2>11,2"}},
    {.index = 72,
     .plan = R"(
        . . o o o . x x o o .
        . # # # # # # # # # #
        o # o o o o o o o # o
        o # o o o o o o o # o
        # # # # # # # # # # o
        . o x x o o o o o o .
     )",
     .paths = {"11,4>1,4>1,1>-1,1", "11,4>9,4>9,1>-1,1"}},
    {.index = 73,
     .plan = R"(
        . . o o o o o o x . .
        . . o # # # # # # o .
        . o o # o o o o # o o
        x o o # # # o o # # #
        o o o o o # o o o o o
        o # # # # # o o o o o
     )",
     .paths = {"11,2>8,2>8,4>3,4>3,2>5,2>5,0>1,0>1,-1"}},
    {.index = 74,
     .plan = R"(
        . . o . o o o o . . .
        . o o o _ _ _ o o o o
        o _ _ # # # # # _ _ o
        # # # # _ _ _ # # # #
        o _ _ o o o o o _ _ o
        o o o o o o . o o o o
     )",
     .paths = {"11,2>7,2>7,3>3,3>3,2>-1,2"}},
    {.index = 75,
     .plan = R"(
        . o o . o o o o o o .
        # # # o # # # # # # #
        . o # # # o x x o o .
        . o o o o o o o o o .
        o o # # # # # # # # #
        # # # x o o o o o o o
     )",
     .paths = {"11,4>4,4>4,3>2,3>2,4>-1,4", "11,1>2,1>2,0>-1,0"}},
    {.index = 76,
     .plan = R"(
        o o # # # # # # # o o
        o _ # _ _ _ _ _ # _ o
        o _ # _ o o o _ # _ o
        o _ # _ o o o _ # _ o
        o _ # _ o o o _ # _ o
        # # # o o o o o # # #
     )",
     .paths = {"11,0>8,0>8,5>2,5>2,0>-1,0"},
     .towerOrder = "4,0>6,0 4,1>6,1 4,2>6,2 4,3>6,3 3,0 7,0 0,1>0,5>1,5 9,5>10,5>10,1"},
    {.index = 77,
     .plan = R"(
        . . . . . . o o # # #
        . o o o o o o o # o o
        o o o o # # # # # o o
        x # # # # o o o # o o
        x # o o o o o o # # #
        o # o o o o . o o o o
     )",
     .paths = {"10,6>10,5>8,5>8,3>4,3>4,2>1,2>1,-1", "11,1>8,1>8,3>4,3>4,2>1,2>1,-1"}},
    {.index = 78,
     .plan = R"(
        o o . . o . . o o o o
        # # o o o o o o o # #
        o # o o # # # # # # o
        o # o o # o o o o o o
        o # # # # o o o o o .
        o o o o o o o . . . .
     )",
     .paths = {"11,4>9,4>9,3>4,3>4,1>1,1>1,4>-1,4"}},
    {.index = 79,
     .plan = R"(
        . # o o o o o o o # .
        o # o # # # # # o # .
        o # o # o # o # o # o
        o # o # o # o # o # o
        . # # # o # o # # # o
        . o o o o # o o o . .
     )",
     .paths = {"1,6>1,1>3,1>3,4>5,4>5,-1", "9,6>9,1>7,1>7,4>5,4>5,-1"}},
    {.index = 80,
     .plan = R"(
        # # # # # # o o o o o
        o _ _ _ _ # _ o o o o
        o o o o _ # _ o o o o
        o o o o _ # _ o o o o
        o o o o _ # _ _ _ _ o
        o o o o o # # # # # #
     )",
     .paths = {"11,0>5,0>5,5>-1,5"},
     .towerOrder = "0,0>3,0 0,1>3,1 0,2>3,2 7,2>10,2 0,3>3,3 7,3>10,3 7,4>10,4 7,5>10,5 0,4 4,0 6,5 10,1"},
    {.index = 81,
     .plan = R"(
        o # o o o o o o o o #
        o # o # # # # o o # #
        o # o # o o # o o # o
        x # # # o o # # # # o
        o o o o o o o o o o .
        . . o . . o o . o . .
     )",
     .paths = {"1,6>1,2>3,2>3,4>6,4>6,2>9,2>9,4>10,4>10,6"}},
    {.index = 82,
     .plan = R"(
        . o . . o o o o _ . .
        _ o o o o # # # # o _
        # # # o o # o o # o o
        o o # o o # o o # # #
        o o # # # # o o o o o
        . o o o _ o o . . o _
     )",
     .paths = {"11,2>8,2>8,4>5,4>5,1>2,1>2,3>-1,3"}},
};
