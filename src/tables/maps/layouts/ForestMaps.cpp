/*
 * Stores eleven layouts, indices 19 to 29, as a constant vector built with designated
 * initializers. The fields of an entry must stay in the order in which MapLayout declares them, as
 * C++ requires, and a field that is left out, such as otherRoad in eight of the entries, takes its
 * default. Path strings give only the turning points: neighbouring corners share their x or their
 * y, so the cells between them form a straight line. A new corner has to keep to that.
 */
#include "tables/maps/layouts/Layouts.h"

// otherRoad supplies road that the paths don't cover. Maps 23 and 28 have the same path,
// 3,-1>3,5>10,5>10,1>7,1>7,-1; what sets their roads apart is 4,2>10,2 in map 28, the crossbar
// between the columns at x 3 and x 10. In map 22 the path leaves along the top row through 10,5,
// and 10,4>10,0 adds the five cells beneath it. In map 26 the run 5,1>10,1 touches no path cell,
// so it is a separate stretch.
const std::vector<MapLayout> layouts::forestMaps = {
    {.index = 19,
     .plan = R"(
        o # o . . o o o . . .
        o # o o o o o o o o .
        o # o o # # # # # # o
        o # # # # o o o o # o
        o o o o o o o o o # o
        . o . o o . o o o # o
     )",
     .paths = {"1,6>1,2>4,2>4,3>9,3>9,-1"}},
    {.index = 20,
     .plan = R"(
        . o . . o o o o o o .
        o o o o o # # # # o o
        # # # o o # o o # # #
        o o # o o # o o o o o
        o o # # # # o o . o .
        o o o o o o o . . o .
     )",
     .paths = {"-1,3>2,3>2,1>5,1>5,4>8,4>8,3>11,3"}},
    {.index = 21,
     .plan = R"(
        . # . o . o o # # # #
        o # o # # # o # o o #
        o # o # o # o # o o #
        o # o # o # o # o o #
        . # # # o # # # o # #
        . o o . . o o o o # o
     )",
     .paths = {"1,6>1,1>3,1>3,4>5,4>5,1>7,1>7,5>10,5>10,1>9,1>9,-1"}},
    {.index = 22,
     .plan = R"(
        . o . o # # # # # # #
        # # # o # o o o o o #
        # o # o # o o o o o #
        # o # o # # # # # # #
        . o # o o o o o o # #
        . o # # # # # # # # #
     )",
     .paths = {"-1,2>0,2>0,4>2,4>2,0>9,0>9,2>4,2>4,5>11,5"},
     .otherRoad = "10,4>10,0"},
    {.index = 23,
     .plan = R"(
        . . o # # # # # # # #
        . . o # o o o o o o #
        . o o # o o o o o o #
        . o o # o o o o o o #
        . . o # o o o # # # #
        . o o # o o o # o o o
     )",
     .paths = {"3,-1>3,5>10,5>10,1>7,1>7,-1"}},
    {.index = 24,
     .plan = R"(
        . o o o o o . o . o o .
        o o o o o o o o o o o o
        # # # # # # # # # # # #
        o o o o o o o o o o o o
        o o o o o o o o o o o .
        . o o . . . o . o . o .
     )",
     .paths = {"-1,3>12,3"}},
    {.index = 25,
     .plan = R"(
        . . . o # o o o o o o . .
        o o o o # # # # # o o o .
        ~ ~ ~ o o o o o # o ~ ~ ~
        ~ ~ ~ o o o o o # o ~ ~ ~
        ~ ~ ~ o o # # # # o ~ ~ ~
        # # # # # # o o o o o o .
        o o o o o o o o o o o . .
     )",
     .paths = {"-1,1>5,1>5,2>8,2>8,5>4,5>4,7"}},
    {.index = 26,
     .plan = R"(
        . o o o o o o o o o o
        o # # # o # # # o # #
        # # o # # # o # # # o
        o o o o o ~ o o o o o
        . o . o o # # # # # #
        . . . . . o o o o o o
     )",
     .paths = {"-1,3>1,3>1,4>3,4>3,3>5,3>5,4>7,4>7,3>9,3>9,4>11,4"},
     .otherRoad = "5,1>10,1"},
    {.index = 27,
     .plan = R"(
        o o o o o o o o o o o o o
        o o o o o o o o o o o o o
        o o o o o o o o o o o o #
        o o o o o o o o o o o o o
        o o o o o o o o o o o o o
        o . . . o o o o . . o . .
     )",
     .paths = {"-1,3>1,3>1,4>3,4>3,3>5,3>5,4>7,4>7,3>9,3>9,4>11,4>11,3>13,3"}},
    {.index = 28,
     .plan = R"(
        . . o # # # # # # # #
        . . o # o o o o o o #
        . o o # o o o o o o #
        . o o # # # # # # # #
        . o o # o o o # # # #
        . o o # o o o # o o o
     )",
     .paths = {"3,-1>3,5>10,5>10,1>7,1>7,-1"},
     .otherRoad = "4,2>10,2"},
    {.index = 29,
     .plan = R"(
        . o o o o o o o o o o o .
        . o # # # # # # # # # o .
        . o # o o o o o o o # o o
        o o # o o _ _ _ o o # o o
        . o # o o _ _ _ o o # o .
        . o # o o _ _ _ o o # o o
     )",
     .paths = {"2,-1>2,4>10,4>10,-1"}},
};
