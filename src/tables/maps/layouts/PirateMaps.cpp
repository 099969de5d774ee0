/*
 * Lists eight layouts, indices 38 to 45, among them two marked isOpenField whose plans draw no #
 * at all. The corners of a path form an ordered sequence, so its direction is carried by the
 * string alone: maps 44 and 45 cross from right to left, yet their plans would look the same for
 * the opposite way.
 */
#include "tables/maps/layouts/Layouts.h"

const std::vector<MapLayout> layouts::pirateMaps = {
    {.index = 38,
     .plan = R"(
        o o o o o o _ _ _ _ _
        o o o o o o _ _ _ _ _
        o o o o o _ _ _ _ _ _
        o o o o o _ _ _ _ _ _
        o o o o o _ _ _ _ _ _
        o o o o o _ _ _ _ _ _
     )",
     .paths = {"11,3>10,3"},
     .isOpenField = true},
    {.index = 39,
     .plan = R"(
        . o # o o . o . . o . .
        o o # o o o o o o o o o
        o o # # # # o o o o o o
        . o o o o # o o # # # #
        . o o o o # # # # o o #
        . . . o o o o o o o o #
     )",
     .paths = {"2,6>2,3>5,3>5,1>8,1>8,2>11,2>11,-1"}},
    {.index = 40,
     .plan = R"(
        . . . o o o # o o . .
        o o o o o o # o o o o
        . o # # # # # # # # o
        . o # o o o o o o # o
        o o # o o o o o o # o
        . o # o . o o . o # o
     )",
     .paths = {"6,6>6,3>2,3>2,-1", "6,6>6,3>9,3>9,-1"}},
    {.index = 41,
     .plan = R"(
        . . . . . o o o o o o .
        o o o o o o # # # # # o
        # # # # o o # o o o # o
        o o o # o o # o o o # #
        . o o # # # # o o o o o
        . . o o o o o o . o o .
     )",
     .paths = {"-1,3>3,3>3,1>6,1>6,4>10,4>10,2>12,2"}},
    {.index = 42,
     .plan = R"(
        . o # o o o o o . . .
        o o # o o o o o o o o
        o o # # # # # # # # #
        . o o o o o o # o o o
        . . o o o o o # o o o
        . o . o o o o # o o .
     )",
     .paths = {"2,6>2,3>7,3>7,-1", "2,6>2,3>11,3"}},
    {.index = 43,
     .plan = R"(
        o o o o o o o o o o o o
        o o o o o o o o o o o o
        o o o o o o o o o o o o
        o o o o o o o o o o o o
        o o o o o o o o o o o o
        o o o o o o o o o o o o
     )",
     .paths = {"11,2>9,2"},
     .isOpenField = true},
    {.index = 44,
     .plan = R"(
        . . . o o o o o o . . o .
        o o o o # # # # o o o o o
        # # o o # o o # o o # # #
        o # # # # o o # o o # o o
        o o o o o o o # # # # o .
        . . o o . o o o o o o o .
     )",
     .paths = {"13,3>10,3>10,1>7,1>7,4>4,4>4,2>1,2>1,3>-1,3"}},
    {.index = 45,
     .plan = R"(
        . o o . . o o . o o o .
        o o o o o o o o o o o o
        o o o o o o o o o o o o
        # # # # # # # # # # # #
        o o o o o o o o o o o o
        o o o o o o o o o o o o
        . o o o o o o o o o o o
     )",
     .paths = {"12,3>-1,3"},
     .pictureSize = {1200, 700}},
};
