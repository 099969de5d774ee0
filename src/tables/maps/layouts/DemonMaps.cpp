/*
 * Defines the twelve layouts with indices 95 to 106 as a constant vector. The header has to come
 * first: it declares demonMaps extern, and without that declaration the qualified name would not
 * compile. The size of a plan decides which path coordinates lie outside it: -1, or a value equal
 * to the column or row count, is one step beyond the edge, where a path enters or leaves. Changing
 * the number of rows or columns in a plan therefore means checking those end points as well.
 */
#include "tables/maps/layouts/Layouts.h"

// Roads are not bound to the left and right edges, so the end points differ from map to map. Map
// 97 has six rows, y 0 to 5, and goes from 1,-1 below the bottom row to 8,6 above the top one. Map
// 102 has seven rows, so its path starts at 1,7 and ends at 11,7. In map 98 the last corners
// 8,4>8,0>5,0>5,-1 go down the ninth column, back left along the bottom row and out below it,
// which matches the four # in that row.
const std::vector<MapLayout> layouts::demonMaps = {
    {.index = 95,
     .plan = R"(
        o o o o o . o o o o .
        # # # # o o o # # # o
        o o o # o o o # o # o
        . . o # o o o # o # o
        . . o # # # # # o # #
        . . o o o o o o o o o
     )",
     .paths = {"-1,4>3,4>3,1>7,1>7,4>9,4>9,1>11,1"}},
    {.index = 96,
     .plan = R"(
        o o o o o o o o . . . .
        o # # # # # # o o o . .
        o # o o o o # o o o o o
        # # o o o o # o o o o o
        o o o . o o # # # # # #
        . o . . . o o o o o o #
     )",
     .paths = {"-1,2>1,2>1,4>6,4>6,1>11,1>11,-1"}},
    {.index = 97,
     .plan = R"(
        . o o o o o o o # o .
        o # # # # # o o # o o
        o # o o o # o o # o .
        o # o o o # # # # o .
        o # o o o o o o o o .
        o # o . o . o . o o .
     )",
     .paths = {"1,-1>1,4>5,4>5,2>8,2>8,6"}},
    {.index = 98,
     .plan = R"(
        . . . . o o o o o o .
        . o o o # # # # # o .
        o o o o # o o o # o o
        # # # # # o o o # o o
        o o o o o o o o # o .
        . o o o o # # # # o o
     )",
     .paths = {"-1,2>4,2>4,4>8,4>8,0>5,0>5,-1"}},
    {.index = 99,
     .plan = R"(
        o # o . . . o . o o o
        o # o o o o o o o # #
        o # o # # # o o o # o
        o # # # o # o o o # o
        . o o o o # # # # # o
        . . o . o o o o o o o
     )",
     .paths = {"1,6>1,2>3,2>3,3>5,3>5,1>9,1>9,4>11,4"}},
    {.index = 100,
     .plan = R"(
        o o o o o . o o o o o
        # # # # o o o # # # #
        o o o # o o o # o o o
        . o o # o o o # o o .
        . o o # # # # # o . o
        . . o o o o o o o . .
     )",
     .paths = {"-1,4>3,4>3,1>7,1>7,4>11,4"}},
    {.index = 101,
     .plan = R"(
        o o o o o . o o o o o
        # # # # o o o # # # #
        o o o # o o o # o o #
        . o o # o o o # o o #
        . . o # # # # # o o #
        . . . o o o o o o . o
     )",
     .paths = {"-1,4>3,4>3,1>7,1>7,4>10,4>10,1>11,1"}},
    {.index = 102,
     .plan = R"(
        o # o o # # # # # o o # o
        o # o o # o o o # o o # o
        o # o o # o o o # o o # o
        o # # # # o o o # o o # o
        o o o o o o o o # # # # o
        . . o o o o . o o o o o o
        . . . . . . . . o o o o .
     )",
     .paths = {"1,7>1,3>4,3>4,6>8,6>8,2>11,2>11,7"}},
    {.index = 103,
     .plan = R"(
        . . . . o o # o o . . . .
        . o o o o o # o o o o o .
        . o o # # # # # # # o o .
        o o o # o o o o o # o o o
        o o o # o o o o o # o o o
        # # # # o o o o o # # # #
        o o o o o o o . o o o o o
     )",
     .paths = {"6,7>6,4>3,4>3,3 3,1>3,2 2,1>-1,1", "6,7>6,4>9,4>9,1>13,1"}},
    {.index = 104,
     .plan = R"(
        . . . o o o o o o o .
        . . o o # # # # # o o
        o o o o # o o o # o o
        o # # # # o o o # # #
        o # o o o o . o o o o
        o # o o o o . o o o .
     )",
     .paths = {"1,-1>1,2>4,2>4,4>8,4>8,2>11,2"}},
    {.index = 105,
     .plan = R"(
        . o o . . o o o o o .
        # # # o o # # # # o #
        o o # o o # o o # o #
        . o # o o # o o # o #
        . o # # # # o o # # #
        . o o o o o . . o o o
     )",
     .paths = {"-1,4>2,4>2,1>5,1>5,4>8,4>8,1>10,1>10,4>11,4"}},
    {.index = 106,
     .plan = R"(
        o # o . . _ _ _ . . o # o
        o # o o . _ _ _ . . o # o
        o # o o o _ _ _ . o o # o
        o # o o o o o o o o o # o
        o # # # # # # # # # # # o
        o o o o o o o o o o o o o
        . o o o o _ _ _ o . . o .
     )",
     .paths = {"1,7>1,2>11,2>11,7"}},
};
