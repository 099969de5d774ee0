/*
 * Contains five layouts, index 200 and 10000 to 10003, each with its own towerOrder. That string
 * names every o cell of the plan, in a sequence that is not simply row by row, so a cell added to
 * or taken from the plan has to be changed there too. A run with > covers a straight line of
 * cells, and a space starts a new run elsewhere.
 */
#include "tables/maps/layouts/Layouts.h"

// Map 200 shows the form on a small scale: its seven o cells are listed one by one, from 1,3 to
// 10,3. In map 10000 the row at y 1 has the runs 12,1>9,1 and 7,1>3,1, and the skipped 8,1 comes
// last of all. Its string is split after 5,4>, which the joined literal continues as 5,4>9,4, so
// that break needs no space, unlike the one in map 10003, which falls between two runs.
const std::vector<MapLayout> layouts::modeMaps = {
    {.index = 200,
     .plan = R"(
        . . . . . . . . . . .
        . . . . . . . . . . .
        o o # # # o # # # o o
        # # # o # # # o # # #
        . . . . . . . . . . .
        . . . . . . . . . . .
     )",
     .paths = {"-1,2>2,2>2,3>4,3>4,2>6,2>6,3>8,3>8,2>11,2"},
     .towerOrder = "1,3 3,2 5,3 7,2 9,3 0,3 10,3"},
    {.index = 10000,
     .plan = R"(
        . . o o # # # # # # # o o
        o o o o # o o o o o # o o
        o o o o # o o o o o # o o
        o o # # # o o o o o # # #
        o o # o o o o o o o o o o
        o o # o o o o o o o o o o
     )",
     .paths = {"2,-1>2,2>4,2>4,5>10,5>10,2>13,2"},
     .towerOrder = "1,0>0,0 3,0>12,0>12,1>9,1 7,1>3,1 1,1>0,1>0,2>1,2 5,2>9,2 12,3>11,3 9,3>5,3 3,3>0,3>0,4>3,4 5,4>"
                   "9,4 11,4>12,4>12,5>11,5 3,5>2,5 8,1"},
    {.index = 10001,
     .plan = R"(
        o o o o o o o o o o o o o
        # # # # # o o o o # # # #
        o o o o # o o o o # o o o
        o o o o # # # # # # o o o
        # # # # # o o o o o o o o
        o o o o o o o o o o o o o
     )",
     .paths = {"-1,4>4,4>4,2>9,2>9,4>13,4", "-1,1>4,1>4,2>9,2>9,4 12,4>13,4"},
     .towerOrder = "0,5 0,0>12,0>12,1>5,1 0,2>3,2 10,2>12,2>12,3>10,3 8,3>5,3 3,3>0,3 5,4>8,4 12,5>10,5 8,5>1,5 9,5"},
    {.index = 10002,
     .plan = R"(
        _ _ _ _ _ _ _ _ _ _ _ _ _ _
        _ _ _ _ _ _ _ _ _ _ _ _ _ _
        _ _ _ _ _ _ _ _ _ _ _ _ _ _
        o o o o o o o o o o o o o o
        # # # # # o o o o # # # # #
        o o o o # # # # # # o o o o
        . o o o o o o o o o o o o o
        . o o o o o o o o o o o o o
     )",
     .paths = {"-1,3>4,3>4,2>8,2 9,3>9,2 10,3>14,3"},
     .towerOrder = "0,2 1,0>13,0>13,1>12,1 10,1>1,1>1,2>3,2 10,2>13,2 8,3>5,3 0,4>13,4 11,1"},
    {.index = 10003,
     .plan = R"(
        . . o o o o o o o o o o o o .
        o o o o o o o o o o o o o o .
        o o o o # # # # # # # o o o o
        o o o o # o o o o o # o o o o
        o o o o # o o o o o # o o o o
        # # # # # o o o o o # # # # #
        o o o o o o o o o o o o o o o
        o o o o o o o o o o o o o o o
        o o o o o o o o o o o o o o .
     )",
     .paths = {"-1,3>4,3>4,6>9,6 10,5>10,4 10,6 10,3>15,3"},
     .towerOrder = "0,0>13,0 14,1>0,1>0,2>14,2 9,3>5,3 0,4>3,4 5,4>9,4 11,4>14,4>14,5>11,5 9,5>5,5 3,5>0,5 1,6>3,6 "
                   "11,6>14,6 13,7>0,7 2,8>13,8 0,6",
     .pictureSize = {1500, 900}},
};
