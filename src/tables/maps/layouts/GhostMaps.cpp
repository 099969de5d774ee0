/*
 * Gives twelve layouts, indices 107 to 118, in plans that range from 11 to 15 columns and from 6
 * to 9 rows. The vector is filled during the program's static initialization, while groups in
 * Layouts.h holds only its address, so the initializers of another source file can't count on
 * finding the entries yet. Each plan is a raw string: the line break after the opening bracket and
 * the indentation of the rows are part of its text. The rows of a plan have to keep the same
 * number of cells for the columns to line up.
 */
#include "tables/maps/layouts/Layouts.h"

// Because widths differ, the x just past the right edge does too: 11 in map 107, 13 in map 110, 14
// in map 108 and 15 in map 118. Map 116 mirrors its two paths from top to bottom by y to 6 - y, so
// 1,-1 pairs with 1,7 and 4,2 with 4,4; they join at 7,3 and go on to 13,3. Map 118 also sets
// pictureSize, and its 1500 by 900 over 15 columns and 9 rows gives 100 units per cell.
const std::vector<MapLayout> layouts::ghostMaps = {
    {.index = 107,
     .plan = R"(
        . . . . . . . . . o o
        . o o o o o o o o # #
        o o o # # # # o o # o
        o o o # o o # o o # o
        # # # # o o # # # # o
        o o o o o o o o o o o
     )",
     .paths = {"-1,1>3,1>3,3>6,3>6,1>9,1>9,4>11,4"}},
    {.index = 108,
     .plan = R"(
        o # # # # o o o o o o o . .
        o # o o # o # # # # # o o o
        # # o o # o # o o o # o # #
        o o o o # o # o o o # o # o
        o o # # # o # o o o # # # o
        . o # o o o # o . . o o o .
        . o # # # # # o . . . . o .
     )",
     .paths = {"-1,4>1,4>1,6>4,6>4,2>2,2>2,0>6,0>6,5>10,5>10,2>12,2>12,4>14,4"}},
    {.index = 109,
     .plan = R"(
        o o o . . . o o o o o
        # # # o o o # # # # o
        o o # o o o # o o # o
        . o # # # # # o o # o
        . o o o o o o o o # #
        . . . o . o . o o o o
     )",
     .paths = {"-1,4>2,4>2,2>6,2>6,4>9,4>9,1>11,1"}},
    {.index = 110,
     .plan = R"(
        . . o o o o o . o o o o .
        . o # # # # # o o # # # o
        . o # o o o # o o # o # o
        . o # o o o # o o # o # o
        . o # o . o # # # # o # #
        . o # o . o o o o o o o o
     )",
     .paths = {"2,-1>2,4>6,4>6,1>9,1>9,4>11,4>11,1>13,1"}},
    {.index = 111,
     .plan = R"(
        . . . o . . . . o o o # o o
        o o o o o o o o o o o # o o
        o o o o o o o o o o o # o o
        # # # # o o o o # # # # o o
        o o o # # # # # # o o o o o
        o o o o o o o o o o o o o .
        o o o o o o o o o o o o o .
     )",
     .paths = {"-1,3>3,3>3,2>8,2>8,3>11,3 11,5>11,4 11,6>11,7"}},
    {.index = 112,
     .plan = R"(
        o o o . . o o o . o # # # o
        # # # o o # # # o o # o # o
        o o # o o # o # o o # o # o
        . o # o o # o # o o # o # o
        . o # o o # o # # # # o # o
        . o # o o # o o o o o o # #
        . o # # # # o . . . . . o o
     )",
     .paths = {"-1,5>2,5>2,0>5,0>5,5>7,5>7,2>10,2>10,6>12,6>12,1>14,1"}},
    {.index = 113,
     .plan = R"(
        . . . . . . o o o o . .
        . o o o o o o # # # o .
        o # # # # # o # o # o .
        o # o o o # o # o # o o
        o # o o o # o # o # o o
        # # o o o # o # o # # #
        o o o o o # # # o o o #
     )",
     .paths = {"-1,1>1,1>1,4>5,4>5,0>7,0>7,5>9,5>9,1>11,1>11,-1"}},
    {.index = 114,
     .plan = R"(
        . o # # # # # o o o # # #
        . o # o o o # o . o # o #
        . o # o o o # o o o # o #
        o o # o o o # o o o # o #
        # # # o . o # # # o # o #
        . o o o . o o o # o # o o
        . . . . . . o o # # # o .
     )",
     .paths = {"-1,2>2,2>2,6>6,6>6,2>8,2>8,0>10,0>10,6>12,6>12,2>13,2"}},
    {.index = 115,
     .plan = R"(
        . o # o o o o o o o .
        o o # o o # # # # # o
        . o # o o # o o o # o
        . o # o o # o o o # #
        . o # # # # o o o o o
        . o o o o o o . . . .
     )",
     .paths = {"2,6>2,1>5,1>5,4>9,4>9,2>11,2"}},
    {.index = 116,
     .plan = R"(
        o # o o o o . . . . . . .
        o # # # # o o o o o o o .
        o o o o # # # # o o o o o
        . o o o o o o # # # # # #
        o o o o # # # # o o o o o
        o # # # # o o o o o o o .
        o # o o o o o o o . . o .
     )",
     .paths = {"1,-1>1,1>4,1>4,2>7,2>7,3>13,3", "1,7>1,5>4,5>4,4>7,4>7,3>13,3"}},
    {.index = 117,
     .plan = R"(
        o # o o o # # # # o o # o
        o # o o o # o o # o o # o
        o # o o o # o o # o o # o
        o # o o o # o o # # # # o
        o # # # # # o o o o o o o
        . o o o o o o o o . o . .
        . o o o o . . . . . . . .
     )",
     .paths = {"1,7>1,2>5,2>5,6>8,6>8,3>11,3>11,7"}},
    {.index = 118,
     .plan = R"(
        _ _ _ _ _ _ _ _ _ _ _ _ _ _ _
        _ _ _ _ _ _ _ _ _ _ _ _ _ _ _
        _ _ _ _ _ _ _ _ _ _ _ _ _ _ _
        o o o o o o o o o o o o o o o
        o o o # # # # # # # # # o o o
        o o o # o o o o o o o # o o o
        o o o # o o o o o o o # o o o
        # # # # o o o o o o o # # # #
        o o o o o o o o o o o o o o o
     )",
     .paths = {"-1,1>3,1>3,4>11,4>11,1>15,1"},
     .pictureSize = {1500, 900}},
};
