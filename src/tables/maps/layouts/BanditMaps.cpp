/*
 * Holds nine map layouts as constant data, which layouts::groups in Layouts.h reaches by address.
 * Each entry pairs a drawn plan with corner lists in the same grid, so a road moved in one has to
 * be moved in the other. Coordinates are x,y, with x counted from the left and y from the bottom
 * row, both from 0. The indices run from 0 to 7 and then jump to 46, so an entry's place in the
 * vector is not its map index.
 */
#include "tables/maps/layouts/Layouts.h"

// Map 0's first run, -1,3>3,3, fills x 0 to 3 of the fourth row from the bottom, where the plan
// has four #; the -1 lies one cell outside the drawing. The space that ends the first half of its
// towerOrder has to stay, since the two literals are joined and 8,2 and 9,1 would otherwise run
// together as 8,29,1. In map 5 the two paths part at 1,3 and meet again at 9,3.
const std::vector<MapLayout> layouts::banditMaps = {
    {.index = 0,
     .plan = R"(
        . o o . . . o o o . .
        o o o o o o o # # # #
        # # # # o o o # o o .
        o o o # o o o # o o .
        . o o # # # # # . o .
        . o o . . o o o o o .
     )",
     .paths = {"-1,3>3,3>3,1>7,1>7,4>11,4"},
     .towerOrder = "0,4>1,4>1,5>2,5>2,4>3,4 2,2>0,2 1,1>2,1>2,0>1,0 4,4>4,2>5,2>5,4>6,4>6,2 6,5>8,5 9,3>8,3 9,2>8,2 "
                   "9,1>9,0>5,0"},
    {.index = 1,
     .plan = R"(
        . . . . o o o o o o .
        . o o o o # # # # o .
        . o # # # # o o # o o
        o o # o o o o o # o o
        o o # o o o o o # # #
        . o # o o o o o o o o
     )",
     .paths = {"2,-1>2,3>5,3>5,4>8,4>8,1>11,1"}},
    {.index = 2,
     .plan = R"(
        . o . o . o o o o o o
        o o o o o o o o # # #
        o # # # # # # o # o o
        o # o o o o # # # o o
        o # o o o o o o o o .
        o # o o o o o o . . .
     )",
     .paths = {"1,-1>1,3>6,3>6,2>8,2>8,4>11,4"}},
    {.index = 3,
     .plan = R"(
        . o o o o o . . . . .
        o # # # # # o . o o o
        o # o o o # o o o # #
        o # o o o # o o o # o
        o # o o o # # # # # o
        o # o . o o o o _ o .
     )",
     .paths = {"1,-1>1,4>5,4>5,1>9,1>9,3>11,3"}},
    {.index = 4,
     .plan = R"(
        . . o o o _ o o o o o
        . o # # # # o o # # #
        . _ # o o # o o # _ o
        x x # o o # o o # o .
        x x # o o # # # # o .
        x x # o o o o o o o .
     )",
     .paths = {"2,-1>2,4>5,4>5,1>8,1>8,4>11,4"}},
    {.index = 5,
     .plan = R"(
        . # # # o o o # # # o
        o # o # # # # # o # o
        # # o o o o o o o # #
        o # o # # # # # o # o
        o # # # o o o # # # o
        . o o o . . . o o . .
     )",
     .paths = {"-1,3>1,3>1,5>3,5>3,4>7,4>7,5>9,5>9,3>11,3", "-1,3>1,3>1,1>3,1>3,2>7,2>7,1>9,1>9,3>11,3"}},
    {.index = 6,
     .plan = R"(
        . . . . . o . o . o . . .
        . o . o o o o o o o _ o o
        . . . o : : : : : : : : :
        . o o o : o o o o : o o o
        o o o o : _ o o o : : o o
        o # # # # # o o o o : o o
        o # o o o # o o o o : o o
        o # o o o # o o . o : o .
     )",
     .paths = {"1,-1>1,2>5,2>5,-1"},
     .trails = "4,2>4,5>13,5 9,5>9,3>10,3>10,-1"},
    {.index = 7,
     .plan = R"(
        . o o o o . o o o o . . .
        o # # # # o o # # # o o .
        o # o o # o o # o # o o o
        # # o o # o o # o # # # #
        o o o o # # # # o o o o o
        . . . o o o o o o o . o .
     )",
     .paths = {"-1,2>1,2>1,4>4,4>4,1>7,1>7,4>9,4>9,2>13,2"}},
    {.index = 46,
     .plan = R"(
        . o o o o o # o o o .
        o # # # # # # # # o o
        o # o o o o o o # o o
        o # o o o o o o # # #
        o # o o . . . o o o o
        o # o o o o o . . o .
     )",
     .paths = {"1,-1>1,4>8,4>8,2>11,2", "6,6>6,4>8,4>8,2>11,2"}},
};
