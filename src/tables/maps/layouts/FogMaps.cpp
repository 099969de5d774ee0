/*
 * Lists eight layouts, indices 30 to 37, whose plans are all 11 columns by 6 rows. In this grid x
 * runs from 0 to 10 and y from 0 to 5, so a path end at -1, at x 11 or at y 6 lies just outside.
 * Paths that share road repeat the shared corners, because each string describes a complete way
 * from its entry to its exit.
 */
#include "tables/maps/layouts/Layouts.h"

// Map 35 has three entries, left at -1,3, top at 5,6 and bottom at 5,-1; the three meet at 5,3 and
// share the way to 11,3. Map 33 joins its two paths at 8,3. Map 34 comes in and goes out on the
// left, at -1,4 and -1,1, so an exit can't be assumed to lie opposite the entry.
const std::vector<MapLayout> layouts::fogMaps = {
    {.index = 30,
     .plan = R"(
        . # o o o o o o . . .
        o # o o # # # # o . .
        o # o o # o o # _ o .
        o # o o # o o # # # o
        o # # # # o o o o # o
        . o o o o o . o o # o
     )",
     .paths = {"1,6>1,1>4,1>4,4>7,4>7,2>9,2>9,-1"}},
    {.index = 31,
     .plan = R"(
        # # # o o o o . o o o
        o o # # # # o o o # #
        o o o o o # o o _ # o
        . . . o o # o o o # o
        . . o . o # # # # # o
        . o . o o o o o o o o
     )",
     .paths = {"-1,5>2,5>2,4>5,4>5,1>9,1>9,4>11,4"}},
    {.index = 32,
     .plan = R"(
        o o o _ o . . o o . .
        o # # # # o # # # # .
        o # o o # o # o o # o
        o # o o # _ # o o # o
        o # o o # # # o o # o
        o # o o o o o . o # .
     )",
     .paths = {"1,-1>1,4>4,4>4,1>6,1>6,4>9,4>9,-1"}},
    {.index = 33,
     .plan = R"(
        . o # o o o o o o . .
        . o # # # # # # # o o
        . o o o o o o o # # #
        o # # # o o o o # o o
        o # o # o # # # # o .
        o # o # # # _ o o . .
     )",
     .paths = {"1,-1>1,2>3,2>3,0>5,0>5,1>8,1>8,3>11,3", "2,6>2,4>8,4>8,3>11,3"}},
    {.index = 34,
     .plan = R"(
        . o o o o o o o o . .
        # # # # # # # # # _ .
        o o o o o _ o o # o .
        o o o o o o o o # o .
        # # # # # # # # # o .
        o o o o o o o o o . .
     )",
     .paths = {"-1,4>8,4>8,1>-1,1"}},
    {.index = 35,
     .plan = R"(
        . o o o o # o o . o .
        o o o o o # o o o o o
        # # # # # # # # # # #
        o o o o o # o o o o o
        . o o o o # o o o o .
        . o . . o # o . o _ .
     )",
     .paths = {"-1,3>11,3", "5,6>5,3>11,3", "5,-1>5,3>11,3"}},
    {.index = 36,
     .plan = R"(
        o # o . . . . . o # o
        o # o o . . _ o o # o
        o # o o o o o o o # o
        o # o o o # # # # # o
        o # # # # # o o o o o
        o o o o o o o . o o .
     )",
     .paths = {"1,6>1,1>5,1>5,2>9,2>9,6"}},
    {.index = 37,
     .plan = R"(
        . . o . o o o o . o .
        o o o o o o o o o o o
        # # # # # # # # # # #
        o o o o o o o o o o o
        . o o o o o _ o o o o
        . o o o . o . o . o .
     )",
     .paths = {"-1,3>11,3"}},
};
