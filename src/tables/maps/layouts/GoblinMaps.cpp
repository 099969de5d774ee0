/*
 * Provides eleven layouts, indices 8 to 18, some of which combine more than one kind of way.
 * Besides the corner lists in paths, otherRoad adds road cells and trails lists the cells drawn as
 * : in the plan. Where a trail meets the road the plan shows #, so a trail's string can name cells
 * that have no : mark. A change to a trail has to be made in both places, the string and the
 * drawing.
 */
#include "tables/maps/layouts/Layouts.h"

// In map 10 the trail 6,1>8,1 crosses 7,1, the one : in its plan, and so bridges the gap between
// two stretches of #. In map 18 the trail 6,6>6,3 comes down through three : cells and ends on the
// road at y 3. Map 11's otherRoad names most cells of the path again; of the path's cells inside
// the plan only 6,5 is missing from it, so neither string alone gives the whole road. Map 13
// mirrors its two paths by x to 10 - x and joins them at 5,2.
const std::vector<MapLayout> layouts::goblinMaps = {
    {.index = 8,
     .plan = R"(
        . o . . . . o . o o .
        o o o o o o o o _ o o
        # # # # o # # # # o o
        o o o # o # o o # o o
        o o o # # # o o # # #
        . . o o o o o o o o o
     )",
     .paths = {"-1,3>3,3>3,1>5,1>5,3>8,3>8,1>11,1"}},
    {.index = 9,
     .plan = R"(
        . . o . . . o . . . .
        o o o o o o o o o o o
        o # # # _ o # # # # o
        o # o # o o # o o # o
        # # o # # # # o o # o
        o o o o o o o o o # o
     )",
     .paths = {"-1,1>1,1>1,3>3,3>3,1>6,1>6,3>9,3>9,-1"}},
    {.index = 10,
     .plan = R"(
        . . o o o o o o o . .
        . o # # # # # # # o .
        . o # o o o o o # o .
        o o # o o o o o # o o
        # # # # # # # : # # #
        . o o o o o o o o o o
     )",
     .paths = {"-1,1>6,1>2,1>2,4>8,4>8,1>11,1"},
     .trails = "6,1>8,1"},
    {.index = 11,
     .plan = R"(
        o o o o o o o o o o o o o # o .
        o # # # # # # # # # # # # # o .
        o # o o o o # o o o o o o o o .
        o # o # # # # # # # # # o o o o
        o # o # o o o o o o o # o o o .
        o # o # o o o o o o o # o _ _ _
        o # # # # # # # # # # # o _ _ _
        o o o # o o o o o o o o o o o o
     )",
     .paths = {"3,-1>3,4>6,4>6,6>13,6>13,8"},
     .otherRoad = "3,0>3,4>11,4>11,1>1,1>1,6>13,6>13,7"},
    {.index = 12,
     .plan = R"(
        . o o o o o o o o . .
        o # # # # o # # # # o
        o # o o # o # o o # o
        o # o o # # # o o # o
        o # o o o o o o o # o
        o # o . . . . . o # o
     )",
     .paths = {"1,-1>1,4>4,4>4,2>6,2>6,4>9,4>9,-1"}},
    {.index = 13,
     .plan = R"(
        # # o o o o o o o # #
        o # # # o o o # # # o
        o o o # o o o # o o o
        . o o # # # # # o o .
        . . o o o # o o o o .
        . . . o o # o o o o .
     )",
     .paths = {"-1,5>1,5>1,4>3,4>3,2>5,2>5,-1", "11,5>9,5>9,4>7,4>7,2>5,2>5,-1"}},
    {.index = 14,
     .plan = R"(
        o o o o o . . . . . .
        # # # o o o o o o o o
        o o # # # o o o o # #
        o o o o # o o o o # o
        . o o o # # # # # # o
        . . o o _ o _ o _ o o
     )",
     .paths = {"-1,4>2,4>2,3>4,3>4,1>9,1>9,3>11,3"}},
    {.index = 15,
     .plan = R"(
        . . o # o o o o o o o . .
        . o o # # # # # # # o _ _
        . o o o o o o o o # : : :
        . o o o o o o o o # : _ _
        o o # # # # # # # # : o o
        . o # o o o o o o o o o .
        o o # o o o o . o o o . .
     )",
     .paths = {"3,7>3,5>9,5>9,2>2,2>2,-1"},
     .trails = "13,4>10,4>10,2>9,2",
     .pictureSize = {1300, 740}},
    {.index = 16,
     .plan = R"(
        . . . o . . . . o # o
        o o o o o o o o o # o
        o # # # # # # o o # o
        o # o o o o # o o # o
        o # o o o o # # # # o
        o # o . . o o o o o .
     )",
     .paths = {"1,-1>1,3>6,3>6,1>9,1>9,6"}},
    {.index = 17,
     .plan = R"(
        . . . o o . o o o o o
        . . o o o o o o # # #
        . o o # # # o o # o o
        o o o # o # o o # o o
        o # # # o # o o # o .
        o # o o o # # # # o .
     )",
     .paths = {"1,-1>1,1>3,1>3,3>5,3>5,0>8,0>8,4>11,4"}},
    {.index = 18,
     .plan = R"(
        _ _ _ _ _ _ _ _ _ _ _ _ _ _
        _ _ _ _ _ _ _ _ _ _ _ _ _ _
        _ _ _ _ _ _ : _ _ _ _ _ _ _
        _ _ _ _ _ _ : _ _ _ _ _ _ _
        o o o o o o : o o o o o o o
        # # # # # # # # # # # # # #
        o o o o o o o o o o o o o o
        o o o o o o o o o o o o o .
        . o . o . . . o o . . . . .
     )",
     .paths = {"-1,3>14,3"},
     .trails = "6,6>6,3",
     .pictureSize = {1400, 900}},
};
