/*
 * Describes twelve layouts, indices 83 to 94, with one to four paths each. The number of paths has
 * a ceiling: VU5Map has exactly four path members, and map 94 uses as many. Paths may share cells,
 * and a junction exists only because the strings pass through the same cells, so moving one means
 * editing each path that goes through it. The # cells of the plan have to be moved with it to keep
 * the drawing in step.
 */
#include "tables/maps/layouts/Layouts.h"

// Map 94 leads its four paths to 6,2, a cell inside the plan rather than beyond an edge: two
// arrive through 6,1 from below and two through 6,3 from above. Its paths mirror each other by x
// to 12 - x, so 2,-1 pairs with 10,-1. Map 88 mirrors by 10 - x, where 3,5 becomes 7,5 and 0,3
// becomes 10,3, and both paths join at 5,1. Map 91 works the other way round: one entry at -1,1
// forks at 5,3 towards 11,4 and 11,1.
const std::vector<MapLayout> layouts::frostMaps = {
    {.index = 83,
     .plan = R"(
        o o o o o o o o o . .
        # # o o # # # # o o .
        o # o o # o o # o o .
        o # # # # o o # o o o
        o o o o o o o # # # #
        . . o . . . o o o o #
     )",
     .paths = {"-1,4>1,4>1,2>4,2>4,4>7,4>7,1>10,1>10,-1"}},
    {.index = 84,
     .plan = R"(
        o o o o . . . . . . .
        # # # o o o o o o o o
        o o # o o # # # # # o
        o o # o o # o o o # o
        o _ # # # # o o o # #
        . o o o o o o . o o o
     )",
     .paths = {"-1,4>2,4>2,1>5,1>5,3>9,3>9,1>11,1"}},
    {.index = 85,
     .plan = R"(
        . . . o o o o o o . .
        . o o o # # # # o o .
        . o o o # o o # o o .
        o o o o # o o # o o o
        # # # # # o o # # # o
        o _ o o o o o o o # o
     )",
     .paths = {"-1,1>4,1>4,4>7,4>7,1>9,1>9,-1"}},
    {.index = 86,
     .plan = R"(
        . o . o . . . o o o o
        o o o o o o o o # # #
        # # # # # o o o # o o
        o o o o # o o o # o o
        . o o o # # # # # o o
        . . . o o o o o o o .
     )",
     .paths = {"-1,3>4,3>4,1>8,1>8,4>11,4"}},
    {.index = 87,
     .plan = R"(
        . . . . o o o o o o .
        . . o o # # # # # o .
        . o o o # o o o # o o
        o o o o # o o o # o o
        # # # # # o o o # # #
        o o o o o o o o o o o
     )",
     .paths = {"-1,1>4,1>4,4>8,4>8,1>11,1"}},
    {.index = 88,
     .plan = R"(
        # # # # . . . # # # #
        o o o # o . o # o o o
        # # # # o o o # # # #
        # o o o o o o o o o #
        # # # # # # # # # # #
        . o o o o # o o o o .
     )",
     .paths = {"-1,5>3,5>3,3>0,3>0,1>5,1>5,-1", "11,5>7,5>7,3>10,3>10,1>5,1>5,-1"}},
    {.index = 89,
     .plan = R"(
        . . . o o . . o . o .
        o o o o o o o o o _ o
        . o # # # # o # # # #
        o o # o o # o # o o o
        o o # o o # # # o o o
        . o # o o o o o o o .
     )",
     .paths = {"2,-1>2,3>5,3>5,1>7,1>7,3>11,3"}},
    {.index = 90,
     .plan = R"(
        . . . o o o o o . . .
        . o o # # # # o o . .
        o o o # o o # o o o .
        o o # # o o # o o o o
        # # # o o o # # # # o
        o o o o o o o o o # o
     )",
     .paths = {"-1,1>2,1>2,2>3,2>3,4>6,4>6,1>9,1>9,-1"}},
    {.index = 91,
     .plan = R"(
        . . . . o # # # # o o
        . . o o o # o o # # #
        . _ # # # # o o o o o
        o o # o o # o o o o o
        # # # o o # # # # # #
        o o o o . o o o o o o
     )",
     .paths = {"-1,1>2,1>2,3>5,3>5,5>8,5>8,4>11,4", "-1,1>2,1>2,3>5,3>5,1>11,1"}},
    {.index = 92,
     .plan = R"(
        . . . . o o o o o . .
        o o o o o # # # # o .
        # # # # o # o o # o o
        o o o # o # o o # o o
        . o o # # # o o # # #
        . o o # o o o o o o o
     )",
     .paths = {"3,-1>3,1>5,1>5,4>8,4>8,1>11,1", "0,3>3,3>3,1>5,1>5,4>8,4>8,1>10,1"}},
    {.index = 93,
     .plan = R"(
        . . . . . . o o o o .
        . . o o o o # # # # o
        o o o o o o # o o # o
        # # # o o o # o o # o
        o o # # # # # o o # o
        o o o o o o o o o # #
     )",
     .paths = {"-1,2>2,2>2,1>6,1>6,4>9,4>9,0>11,0"}},
    {.index = 94,
     .plan = R"(
        . o # o o . . . o o # o .
        o o # o o o o o o o # o o
        . o # # # o o o # # # o o
        . o o o # # # # # _ o o .
        . o o o o o # o o o o o o
        . o # # # # # # # # # o .
        . o # o o o o o o o # o o
     )",
     .paths = {"2,-1>2,1>6,1>6,2", "10,-1>10,1>6,1>6,2", "2,7>2,4>4,4>4,3>6,3>6,2", "10,7>10,4>8,4>8,3>6,3>6,2"}},
};
