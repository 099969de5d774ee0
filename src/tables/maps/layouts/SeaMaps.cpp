/*
 * Fills the list of layouts 47 to 58 with plain data: a text plan of the grid, and strings of
 * cells laid over it. A cell is written "x,y", with x counted from the left and y from the bottom
 * row, both from 0. In 47, the four '#' that open the second row from the top are therefore 0,4 to
 * 3,4, the first cells of the path "-1,4>6,4". A '>' joins two points on the same row or column,
 * while a blank starts a new run, so a path may have gaps.
 */
#include "tables/maps/layouts/Layouts.h"

// In 47 to 56, mazeStart and mazeGoal are the cells where the path enters and leaves the grid: in
// 47 it comes from -1,4 and goes to 11,1, which gives {0, 4} and {10, 1}. Move an end of such a
// path and the maze cell has to follow. Long strings are split into adjacent literals, which the
// compiler joins with nothing between them, so the '>' or blank at the seam must stay; without it,
// "10,2" and "10,3" in 50 would run together as "10,210,3". In 58 the trail closes the loop, from
// the path's last point 1,3 back to 1,1.
const std::vector<MapLayout> layouts::seaMaps = {
    {.index = 47,
     .plan = R"(
        o o o o o o o . . . .
        # # # # o o o o . . .
        o o o o o o o o . . .
        . o o o o o o o o o o
        . . o o o o # # # # #
        . . . o o o o o o o o
     )",
     .paths = {"-1,4>6,4>6,3>3,3>3,2>6,2>6,1>3,1 7,1>11,1"},
     .mazeWater = "4,4>6,4>6,3>3,3>3,2>6,2>6,1>3,1",
     .mazeStart = {0, 4},
     .mazeGoal = {10, 1}},
    {.index = 48,
     .plan = R"(
        . . . o o o o o o o .
        . o o o o o o o # # #
        . o o o o o o o # o .
        . o # o o o o o o o .
        # # # o o o o o o o .
        . o o o o o o o o . .
     )",
     .paths = {"-1,1>2,1>2,4>3,4>3,1>4,1>4,4>6,4>6,1>5,1 7,1>7,4>8,4>8,1 9,4>11,4"},
     .mazeWater = "2,3>2,4>3,4>3,1>4,1>4,4>6,4>6,1>5,1 7,1>7,4 8,2>8,1",
     .mazeStart = {0, 1},
     .mazeGoal = {10, 4}},
    {.index = 49,
     .plan = R"(
        . . o o o o o o o . .
        . o o o o o o o o o .
        o o o o o o o o o # #
        # # o o o o o o o o o
        . o o o o o o o o o o
        . o o o o o o o o o .
     )",
     .paths = {"-1,2>0,2 2,0>8,0>8,1 5,1 2,1 1,2>2,2 2,2>10,2 9,3>0,3 2,4 5,4 8,4>8,5>2,5 10,3>11,3"},
     .mazeWater = "0,3>1,3 2,5>2,0 3,5>8,5>8,1 9,0>3,0 3,2>4,2 3,3>4,3 5,1 5,3>5,2 5,4 6,2>7,2 6,3>7,3 9,2>10,2",
     .mazeStart = {0, 2},
     .mazeGoal = {10, 3}},
    {.index = 50,
     .plan = R"(
        . . . . . . o o . . .
        . o o o o o o o o o #
        o o o # o o o # o o o
        o o o # o o o # o o o
        # o o o o o o o o o o
        . o o o o o o o o o .
     )",
     .paths = {"-1,1>0,1 10,1>1,1 0,2>1,2 3,2 5,2 7,2 9,2>10,2>10,3>9,3 7,3 5,3 3,3 1,3>0,3 1,4>11,4"},
     .mazeWater = "0,2 10,1 0,3 1,1>1,4>2,4 2,1>3,1 3,4>4,4 4,1>5,1 5,4>5,2 6,4 6,1>7,1 7,4>8,4 8,1>9,1>9,2>10,2>"
                  "10,3>9,3>9,4",
     .mazeStart = {0, 1},
     .mazeGoal = {10, 4}},
    {.index = 51,
     .plan = R"(
        . o o o o # o o o o .
        o o o o o # o o o o o
        o o o o o o o o o o o
        o o o o o o o o o o o
        . o o o o o o o o o .
        . . o o o # o o o . .
     )",
     .paths = {"5,-1>5,0 3,0>4,0 6,0>7,0 8,1>2,1 1,2>9,2 10,3>0,3>0,4>10,4 5,5>5,6"},
     .mazeWater = "4,0>3,0 6,0>7,0 2,1>8,1 1,2>5,2>5,3 6,2>9,2 0,3>4,3 6,3>10,3 0,4>4,4 6,4>10,4",
     .mazeStart = {5, 0},
     .mazeGoal = {5, 5}},
    {.index = 52,
     .plan = R"(
        . o . . . . # # # # #
        o o o . . . o o o o o
        o o o o o o # o o o #
        # o o o o o o o o o o
        # o o o o o o o o # o
        # o o o o o o o o o o
     )",
     .paths = {"0,-1>0,0 3,0>10,0>10,1>9,1 6,1>2,1 0,1>0,2>6,2 10,2>10,3 8,3>6,3 2,3>0,3>0,4>2,4 7,4>10,4>10,5>6,5>"
               "6,6"},
     .mazeWater = "0,3>0,4>1,4>1,2 2,1>2,4 3,2>4,2>4,1>3,1>3,0>5,0>5,2>6,2>6,0>10,0>10,2 10,4>8,4>8,3>7,3>7,4",
     .mazeStart = {0, 0},
     .mazeGoal = {6, 5}},
    {.index = 53,
     .plan = R"(
        . o o o o # o o # . .
        o o o o o o o o # o .
        o o o o o o o o # # #
        o o o o o o o o o o o
        # # # o o o o o o o o
        o o # o o # o o o o o
     )",
     .paths = {"5,-1>5,0 2,0>4,0 6,0>10,0>10,1>8,1 5,1 2,1>0,1>0,2>1,2 3,2>7,2 9,2>10,2>10,3>8,3 6,3 4,3 1,3>0,3>0,4>"
               "8,4>8,5>6,5 4,5>2,5 5,5>5,6"},
     .towerOrder = "0,0>1,0 3,0>4,0 6,0>10,0 2,5 10,1>8,1 2,5 7,1>3,1 0,2>10,2 7,3>0,3>0,4>7,4 9,4 7,5>6,5 4,5>3,5 "
                   "1,5",
     .mazeWater = "0,4>0,2 1,4>1,2 2,4 3,0>4,0 5,1>5,2>3,2 4,3>4,4>3,4>3,5>4,5 5,4 6,5>7,5>7,4>6,4>6,3 7,2>6,2 6,0>"
                  "8,0>8,1 9,0>10,0>10,1>9,1>9,2>10,2",
     .mazeStart = {5, 0},
     .mazeGoal = {5, 5}},
    {.index = 54,
     .plan = R"(
        o o o o o o o o o o #
        o o # # # # # # # o o
        o o # . o . o o # o o
        o o # o o o . . # o o
        o o # # # # # # # o o
        # o o o o o o o o o o
     )",
     .paths = {"0,-1>0,0>10,0>10,1>0,1>0,2>2,2 8,2>10,2>10,3>8,3 2,3>0,3>0,4>10,4 9,5>0,5 10,5>10,6"},
     .mazeWater = "1,0>1,1>0,1>0,2>1,2>1,3>0,3>0,4>1,4 0,5>2,5 2,0>8,0 3,5>9,5>9,0>10,0>10,4",
     .mazeStart = {0, 0},
     .mazeGoal = {10, 5}},
    {.index = 55,
     .plan = R"(
        # o o o o o o o o o o
        o o . o o o o o . o o
        o o o o o o o o o o o
        o o o o o o o . o o o
        o o . o o o o . o o o
        # o o o o o o o o o o
     )",
     .paths = {"0,-1>0,0>10,0>10,1>9,1 6,1>4,1 1,1>0,1>0,2>6,2 9,2>10,2>10,3>4,3 1,3>0,3>0,4>1,4 4,4>6,4 9,4>10,4>"
               "10,5>0,5>0,6"},
     .mazeWater = "1,1>0,1>0,2>1,2>1,3>0,3>0,4>1,4 2,0>1,0 3,0>10,0>10,1>9,1 10,2>9,2 10,3>4,3>4,2>2,2 4,1>5,1>5,2>"
                  "6,2>6,1 10,4>9,4 10,5>6,5>6,4 5,5>5,4 4,5>4,4 2,5>3,5 1,5",
     .mazeStart = {0, 0},
     .mazeGoal = {0, 5}},
    {.index = 56,
     .plan = R"(
        # # # # # # # # # # #
        o o # o o o o o # o o
        o o # o o o o o o o o
        o o o o o o o o # o o
        o o # o o o o o # o o
        # # # # # # # # # # #
     )",
     .paths = {"0,-1>0,5>1,5>1,0>2,0>2,5>3,5>3,0>4,0>4,5>5,5>5,0>6,0>6,5>7,5>7,0>8,0>8,5>9,5>9,0>10,0>10,5>11,5"},
     .mazeWater = "0,1>0,4>1,4>1,1 2,2 3,4>3,1>4,1>4,4>5,4>5,1>6,1>6,4>7,4>7,1 8,3 9,4>9,1>10,1>10,4",
     .mazeStart = {0, 0},
     .mazeGoal = {10, 5}},
    {.index = 57,
     .plan = R"(
        o o o o o o o o o o o
        o o o o o o o o o o o
        o o o o o o o o o o o
        o o o o o _ o o o o o
        o o o o o _ o o o o o
        o o o o o o o o o o o
        o o o o o o o o o o o
        o o o o o o o o o o o
     )",
     .paths = {"0,-1 5,3", "0,-1 5,3", "0,-1 5,3"},
     .mazeWater = "0,0>1,0>1,1>0,1>0,3 0,5>0,4 0,6>0,7>10,7>10,6 10,3>10,0 8,0>9,0 3,0>2,0 3,3>3,2 3,4>7,4 8,3>7,3>"
                  "7,2>4,2 5,1>4,1 6,1 10,5>10,4 9,5>9,6>8,6 3,6>1,6>1,5 5,5>4,5 6,5",
     .mazeStart = {0, 0},
     .mazeGoal = {5, 3},
     .isOpenField = true},
    {.index = 58,
     .plan = R"(
        o # # # # # # # # # # #
        o # o o o o o o o o o #
        o # o o . . . . . . o #
        o # o o . . . . . o o #
        o : o o o o o o o o o #
        # # # # # # # # # # # #
        o o o o o o o o o o o o
     )",
     .paths = {"-1,1>1,1 4,1 8,1>11,1 11,3 11,6 8,6 3,6 1,6 1,3"},
     .trails = "1,3>1,1"},
};
