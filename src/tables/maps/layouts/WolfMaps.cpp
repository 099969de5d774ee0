/*
 * Holds layouts 59 to 70 as plain data, in order of index. Apart from 64, the grids have 11
 * columns and 6 rows, and their '#' cells are exactly those that the paths cross, so a route
 * cannot be moved in one place alone. In 59, "2,4>2,2" is the '#' in the third column of the
 * second, third and fourth rows from the top, since y counts up from the bottom.
 */
#include "tables/maps/layouts/Layouts.h"

// Layout 64 differs from its neighbours: it is an open field of 12 columns and 7 rows without any
// '#', and its path names the cell 7,3 twice. Its pictureSize of 1200 by 700 comes to 100 for each
// column and row, so a change to the grid's size affects that too. Its towerOrder lists the nine
// 'o' cells row by row from the top. Several layouts have two routes with a common part: those of
// 62 enter from left and right and join at 5,1, while those of 70 split at 5,1 and join again at
// 5,4.
const std::vector<MapLayout> layouts::wolfMaps = {
    {.index = 59,
     .plan = R"(
        o o o o o o o o . . .
        # # # o # # # # o o .
        o o # o # o o # o o o
        o o # # # o _ # # # #
        . o o o o o o o o o o
        . . o o o . o o . o .
     )",
     .paths = {"-1,4>2,4>2,2>4,2>4,4>7,4>7,2>11,2"}},
    {.index = 60,
     .plan = R"(
        o # o o o o o o o . .
        o # o o # # # # o o o
        o # o o # o o # # # #
        o # o o # o _ o o o o
        o # # # # o o . . o .
        o o o o o o . . . o .
     )",
     .paths = {"1,6>1,1>4,1>4,4>7,4>7,3>11,3"}},
    {.index = 61,
     .plan = R"(
        . . o o o o o . o # o
        . o o # # # o . o # o
        o o o # o # o o o # o
        # # # # o # o o o # o
        o o o _ o # # # # # o
        . o . . o o o o o o .
     )",
     .paths = {"-1,2>3,2>3,4>5,4>5,1>9,1>9,6"}},
    {.index = 62,
     .plan = R"(
        . . . . o # o . . . .
        . o . o o # o o o o o
        o o o o o # o o o o o
        # # # o o # o o # # #
        o o # # # # # # # o o
        o o o o o o o o o o o
     )",
     .paths = {"-1,2>2,2>2,1>5,1>5,6", "11,2>8,2>8,1>5,1>5,6"}},
    {.index = 63,
     .plan = R"(
        o o o o o o . . . . .
        o # # # # o . . o . .
        o # o o # o o o o o o
        o # o o # o o # # # o
        o # o o # # # # o # o
        o # o o o o o o o # o
     )",
     .paths = {"1,-1>1,4>4,4>4,1>7,1>7,2>9,2>9,-1"}},
    {.index = 64,
     .plan = R"(
        . _ _ _ _ _ _ _ _ _ _ .
        . _ _ _ _ _ _ _ _ _ _ .
        . _ _ o o o _ _ _ _ _ .
        . _ _ o o o _ _ _ _ _ .
        . _ _ o o o _ _ _ _ _ .
        . _ _ _ _ _ _ _ _ _ _ .
        . _ _ _ _ _ _ _ _ _ _ .
     )",
     .paths = {"7,3 7,3"},
     .towerOrder = "3,4>5,4 3,3>5,3 3,2>5,2",
     .pictureSize = {1200, 700},
     .isOpenField = true},
    {.index = 65,
     .plan = R"(
        # # # o o o . . . . .
        o o # # # # _ o o o o
        . o o o o # o o # # #
        o o o o o # # # # o o
        # # # # # # o o o o o
        o o o o o o o o . . .
     )",
     .paths = {"-1,5>2,5>2,4>5,4>5,2>8,2>8,3>11,3", "-1,1>5,1>5,2>8,2>8,3>11,3"}},
    {.index = 66,
     .plan = R"(
        . . _ _ _ _ _ _ _ . .
        . o _ _ _ _ _ _ _ . .
        o o o o o o o o o o .
        # # # o o # # # # o o
        o o # o o # o o # o o
        o o # # # # o o # # #
        . o o o o o o o o o o
     )",
     .paths = {"-1,3>2,3>2,1>5,1>5,3>8,3>8,1>11,1"}},
    {.index = 67,
     .plan = R"(
        . . . o o o o o o o .
        o o o o # # # # # # o
        # # # # # o o o o # o
        o o o o o o o o o # o
        o o o o o . o o o # o
        . . . . o . o o o # o
     )",
     .paths = {"-1,3>4,3>4,4>9,4>9,-1"}},
    {.index = 68,
     .plan = R"(
        . o o . . o o o o . .
        # # # o o # # # # o #
        o o # o o # o o # o #
        . o # o o # o o # o #
        . o # # # # o o # # #
        . . o o o o o o o o o
     )",
     .paths = {"-1,4>2,4>2,1>5,1>5,4>8,4>8,1>10,1>10,4>11,4"}},
    {.index = 69,
     .plan = R"(
        . o . . . o o . o . .
        o o o . o o o o o o o
        # # o o o # # # # # o
        o # o o o # o o o # #
        o # # # # # o o o o o
        o o o o o o o o . o .
     )",
     .paths = {"-1,3>1,3>1,1>5,1>5,3>9,3>9,2>11,2"}},
    {.index = 70,
     .plan = R"(
        . . o o o # o o o . .
        o # # # # # # # # # .
        o # o o o _ o o o # o
        o # o o o o o o o # o
        . # # # # # # # # # o
        . o o o o # o o o o .
     )",
     .paths = {"5,-1>5,1>1,1>1,4>5,4>5,6", "5,-1>5,1>9,1>9,4>5,4>5,6"}},
};
