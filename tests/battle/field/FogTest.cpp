/*
 * Checks which cells fog covers when a stage is entered, how it is cleared around a cell, and how
 * light fog spreads along the enemy paths. Stages are entered one after another on the same
 * battle, so each entry has to set up its own fog and storms.
 */
#include "support/TestBattle.h"

#include "tables/maps/VU5Map.h"

TEST(Fog, EachStageOfTheFogChapterHidesItsOwnCells) {
    const struct {
        int stage;
        GridPath fogged, clear;
    } cases[] = {
        {0, {{4, 0}, {10, 5}}, {{3, 0}, {0, 5}}},
        {4, {{3, 5}, {4, 0}, {8, 5}, {9, 4}}, {{3, 4}, {9, 5}}},
        {6, {{2, 3}, {0, 2}, {10, 5}}, {{1, 3}, {0, 5}}},
        {10, {{5, 2}, {7, 4}}, {{5, 1}, {6, 3}, {7, 5}}},
    };
    TestBattle battle;
    for (const auto& [stage, fogged, clear] : cases) {
        SCOPED_TRACE(fmt::format("stage {}", stage));
        battle.enter({.chapter = chapters::Fog, .stage = stage});
        EXPECT_TRUE(battle->isFogStage);
        for (GridPos place : fogged)
            EXPECT_TRUE(battle.cell(place).isFogged) << place.col << "," << place.row;
        for (GridPos place : clear)
            EXPECT_FALSE(battle.cell(place).isFogged) << place.col << "," << place.row;
    }
    // The battle is still in stage 10, the last row of the table.
    EXPECT_EQ(battle.cell({9, 0}).itemType, cellItem::WindAltar);

    battle.enter({.chapter = chapters::Fog, .stage = 3});
    EXPECT_TRUE(battle->freeSmallStorm && battle->freeBigStorm);
    battle.enter({.chapter = chapters::Fog, .stage = 3, .difficulty = difficulties::Elite});
    EXPECT_FALSE(battle->freeSmallStorm || battle->freeBigStorm);
}

TEST(Fog, ANewTowerBlowsAwayTheFogBesideIt) {
    TestBattle battle{{.chapter = chapters::Fog, .stage = 0}};
    battle->clearFogNear(&battle.cell({5, 2}));
    for (GridPos place : {GridPos{4, 2}, {6, 2}, {5, 1}, {5, 3}})
        EXPECT_FALSE(battle.cell(place).isFogged);
    // Clearing reaches the four cells that share a side; the cell itself and its diagonal
    // neighbours keep their fog.
    EXPECT_TRUE(battle.cell({5, 2}).isFogged);
    EXPECT_TRUE(battle.cell({6, 3}).isFogged);
}

TEST(Fog, LightFogCreepsFromTheEndsOfThePathsTowardTheirEntrances) {
    TestBattle battle;
    VU5Map& map = *battle->map;
    map.path = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    map.path2 = {{0, 2}, {1, 2}, {2, 2}};
    map.path3.clear();
    map.path4.clear();
    // The paths take turns, each giving its last clear cell. The shorter one is used up at {0, 2},
    // its own entrance, after which the longer one goes on alone to {1, 0}.
    const GridPath expected = {{4, 0}, {2, 2}, {3, 0}, {1, 2}, {2, 0}, {0, 2}, {1, 0}};
    for (GridPos next : expected) {
        battle->addFog();
        EXPECT_TRUE(battle.cell(next).hasColourFog) << next.col << "," << next.row;
        EXPECT_EQ(battle.cell(next).colourFogKind, fogKind::Light);
    }
    battle->addFog();
    EXPECT_FALSE(battle.cell({0, 0}).hasColourFog) << "the entrance of the longest path stays clear";
}
