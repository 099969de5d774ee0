/*
 * Checks the map layouts against tables of intended values: where enemies enter and leave, how
 * long their paths are, where towers may stand and which cells are road. The fixture loads a map
 * by its index and gives it the grid size of its picture, which the edge and terrain checks depend
 * on. Some tests visit every layout and so also cover a newly added map, while others load just
 * the maps they name. Cells are written as text and parsed by the same MapLayout::cellsOf for all
 * expectations.
 */
#include "tables/maps/MapLayout.h"

#include "app/ids/BattleIds.h"
#include "battle/VU5BattleLayer.h"
#include "support/TestEngine.h"
#include "tables/maps/VU5Map.h"

// GoogleTest finds this by argument-dependent lookup, so it stands outside the unnamed namespace.
void PrintTo(GridPos cell, std::ostream* out) {
    *out << cell.col << ',' << cell.row;
}

namespace {

using namespace testing;

// A space parts separate cells, and '>' fills the straight run up to the next corner: "0,3>3,3" is
// four cells.
GridPath cells(std::string_view list) {
    return MapLayout::cellsOf(list);
}

bool has(const GridPath& list, GridPos cell) {
    return std::ranges::find(list, cell) != list.end();
}

bool areNeighbours(GridPos a, GridPos b) {
    return std::abs(a.col - b.col) + std::abs(a.row - b.row) == 1;
}

// Filters a copy of the first list, so its order and repeats are kept; a size check on the result
// counts repeated cells each time.
GridPath commonCells(GridPath list, const GridPath& other) {
    std::erase_if(list, [&](GridPos cell) { return !has(other, cell); });
    return list;
}

// True if each step goes to a side neighbour and no cell comes twice. The cells 0,0 2,0 fail as a
// jump, and 0,0 1,0 0,0 fail as a return.
bool isPlainWalk(const GridPath& path) {
    return std::ranges::adjacent_find(path, std::not_fn(areNeighbours)) == path.end() &&
           std::ranges::all_of(path, [&](GridPos cell) { return std::ranges::count(path, cell) == 1; });
}

class Maps : public Test {
protected:
    /// With the grid that the battle takes from the map's picture.
    static VU5Map& load(int index) {
        VU5Map& map = *make<VU5Map>();
        map.init(index);
        const Size size = make<Sprite>(fmt::format("map{}.jpg", index))->getContentSize();
        // Integer division drops a partial column or row at the picture's edge.
        map.columnCount = int(size.width) / CellSize;
        map.rowCount = int(size.height) / CellSize;
        return map;
    }

    // Names the edge beyond which a cell lies, or '-' inside the grid. Rows are tested first, so a
    // cell beyond a corner counts as B or T.
    static char sideOf(const VU5Map& map, GridPos cell) {
        return cell.row < 0                  ? 'B'
               : cell.row >= map.rowCount    ? 'T'
               : cell.col < 0                ? 'L'
               : cell.col >= map.columnCount ? 'R'
                                             : '-';
    }

    static void forEachMap(const std::function<void(VU5Map&)>& check) {
        for (const MapLayout* layout : MapLayout::all()) {
            SCOPED_TRACE(fmt::format("map {}", layout->index));
            check(load(layout->index));
        }
    }

    TestEngine engine;
};

TEST_F(Maps, EnemiesEnterAndLeaveAtTheIntendedEdges) {
    // The first letter of a key is the edge of entry and the second that of exit: on map 38, "R-",
    // enemies come from the right and stop inside the grid.
    const std::map<std::string, std::vector<int>> mapsBySides = {
        {"LR",
         {0,  5,  7,  8,  10, 14, 18, 20, 22, 24,  26,  27,  31,  35,  37,  41,  47,  48,  49,  50,    59,    65,   66,
          68, 69, 71, 84, 86, 87, 91, 93, 95, 100, 101, 105, 107, 108, 109, 112, 114, 118, 200, 10001, 10002, 10003}},
        {"LB", {9, 13, 67, 83, 85, 88, 90, 96, 98, 113}},
        {"LT", {25, 61, 62, 111}},
        {"LL", {34}},
        {"BR", {1, 2, 3, 4, 17, 33, 46, 56, 89, 92, 104, 110, 116, 10000}},
        {"BB", {6, 12, 23, 28, 29, 32, 63}},
        {"BT", {11, 16, 51, 52, 53, 54, 55, 70, 97}},
        {"TB", {15, 19, 21, 30, 39, 40, 42, 77, 79}},
        {"TR", {60, 99, 115}},
        {"TT", {36, 81, 102, 106, 117}},
        {"TL", {103}},
        {"RL", {44, 45, 72, 74, 75, 76, 78, 80, 82}},
        {"RB", {73}},
        {"R-", {38}},
        {"L-", {58}},
        {"B-", {57, 94}},
        {"--", {43, 64}},
    };
    std::map<std::string, std::vector<int>> found;
    forEachMap([&](VU5Map& map) {
        // Indexes are added in the order of MapLayout::all(), and vectors compare in order, so the
        // lists above must follow that order too.
        found[{sideOf(map, map.path.front()), sideOf(map, map.path.back())}].push_back(map.mapIndex);
    });
    EXPECT_EQ(found, mapsBySides);
}

TEST_F(Maps, MainPathsAreWalksOfTheIntendedLength) {
    const std::map<int, int> unusualLengths = {{38, 2},  {57, 2},   {64, 2},   {43, 3},  {94, 8},  {6, 11},
                                               {40, 12}, {113, 31}, {21, 32},  {48, 32}, {22, 34}, {114, 35},
                                               {50, 37}, {108, 38}, {112, 38}, {49, 45}, {51, 46}, {52, 46},
                                               {53, 50}, {55, 56},  {54, 58},  {56, 68}};
    // These paths jump or repeat a cell. Map 38 has just two cells as well but is not listed, so
    // those two must be neighbours.
    const std::set irregular = {10, 47, 48, 49, 50, 51, 52, 53, 54, 55, 57, 58, 64, 103, 111, 10002, 10003};
    size_t total = 0;
    forEachMap([&](VU5Map& map) {
        if (unusualLengths.contains(map.mapIndex))
            EXPECT_THAT(map.path, SizeIs(unusualLengths.at(map.mapIndex)));
        else
            EXPECT_THAT(map.path, SizeIs(AllOf(Ge(13), Le(29))));
        EXPECT_EQ(isPlainWalk(map.path), !irregular.contains(map.mapIndex));
        total += map.path.size();
    });
    // Also catches a changed length that still falls between 13 and 29.
    EXPECT_EQ(total, 2681u);
    for (const auto& [map, twin] : {std::pair{23, 28}, {35, 37}, {68, 105}})
        EXPECT_EQ(load(map).path, load(twin).path) << map;
}

TEST_F(Maps, SecondPathsShareTheMainPathAsIntended) {
    // The column "shared" counts the cells of the second path that also lie on the main one, and
    // "ends" gives its first and last cell. On map 5, 6 of 19 cells are shared.
    const struct {
        int map;
        size_t length, shared;
        const char* ends;
    } cases[] = {
        {5, 19, 6, "-1,3 11,3"},  {13, 13, 4, "11,5 5,-1"},     {33, 13, 4, "2,6 11,3"}, {35, 10, 7, "5,6 11,3"},
        {40, 11, 4, "6,6 9,-1"},  {42, 13, 9, "2,6 11,3"},      {46, 10, 8, "6,6 11,2"}, {57, 2, 2, "0,-1 5,3"},
        {62, 13, 6, "11,2 5,6"},  {65, 15, 8, "-1,1 11,3"},     {70, 16, 6, "5,-1 5,6"}, {72, 16, 6, "11,4 -1,1"},
        {75, 14, 0, "11,1 -1,0"}, {77, 17, 12, "11,1 1,-1"},    {79, 18, 6, "9,6 5,-1"}, {88, 19, 3, "11,5 5,-1"},
        {91, 17, 9, "-1,1 11,1"}, {92, 19, 14, "0,3 10,1"},     {94, 8, 2, "10,-1 6,2"}, {103, 14, 4, "6,7 13,1"},
        {116, 17, 7, "1,7 13,3"}, {10001, 16, 10, "-1,1 13,4"},
    };
    for (const auto& [index, length, shared, ends] : cases) {
        SCOPED_TRACE(index);
        const VU5Map& map = load(index);
        ASSERT_THAT(map.path2, SizeIs(length));
        EXPECT_THAT(commonCells(map.path2, map.path), SizeIs(shared));
        EXPECT_EQ((GridPath{map.path2.front(), map.path2.back()}), cells(ends));
        // The second path of map 57 is just 0,-1 and 5,3, which lie nine steps apart, so it cannot
        // be a plain walk.
        EXPECT_EQ(isPlainWalk(map.path2), index != 57 && index != 10001);
    }
    // A layout that gains a second path without a row above fails here.
    EXPECT_EQ(std::ranges::count_if(MapLayout::all(), [](auto* layout) { return !layout->paths[1].empty(); }),
              std::ssize(cases));
    EXPECT_EQ(load(35).path3, cells("5,-1>5,3>11,3"));
    EXPECT_EQ(load(94).path3, cells("2,7>2,4>4,4>4,3>6,3>6,2"));
    EXPECT_EQ(load(94).path4, cells("10,7>10,4>8,4>8,3>6,3>6,2"));
}

TEST_F(Maps, TowerCellsLieInTheGridBesideTheRoadAndMatchThePlan) {
    // On these maps that many tower cells lie on the main path itself. On the others no tower cell
    // may be road.
    const std::map<int, int> onMainPath = {{27, 18}, {43, 3},  {47, 14}, {48, 22}, {49, 38}, {50, 29},
                                           {51, 41}, {52, 33}, {53, 38}, {54, 36}, {55, 52}, {56, 38}};
    forEachMap([&](VU5Map& map) {
        const MapLayout& layout = *MapLayout::find(map.mapIndex);
        const GridPath& towers = map.towerPositions;
        EXPECT_THAT(layout.terrain(), AllOf(SizeIs(map.rowCount), Each(SizeIs(map.columnCount))));
        // The two matchers together demand the same cells in whatever order: none of the plan
        // missing, none added.
        EXPECT_THAT(towers, AllOf(IsSupersetOf(layout.cellsWith(Terrain::Tower)),
                                  Each(AnyOfArray(layout.cellsWith(Terrain::Tower)))));
        const bool isShared = onMainPath.contains(map.mapIndex);
        EXPECT_THAT(commonCells(towers, isShared ? map.path : map.waterCells),
                    SizeIs(isShared ? onMainPath.at(map.mapIndex) : 0));
        EXPECT_THAT(commonCells(map.waterCells, layout.cellsWith(Terrain::Wild)), IsEmpty());
    });
    const std::pair<int, int> towerCounts[] = {{0, 35},  {11, 74},    {22, 25},    {27, 70},    {43, 72},
                                               {53, 52}, {57, 86},    {64, 9},     {76, 26},    {111, 72},
                                               {200, 7}, {10000, 57}, {10001, 56}, {10002, 52}, {10003, 109}};
    for (const auto& [index, count] : towerCounts)
        EXPECT_THAT(load(index).towerPositions, SizeIs(count)) << index;
}

TEST_F(Maps, EveryMazeLeadsFromItsStartToItsGoal) {
    for (int index = 47; index <= 56; ++index) {
        SCOPED_TRACE(index);
        const VU5Map& map = load(index);
        // The maze proper begins at the second cell of the path and ends at the last but one.
        EXPECT_EQ(map.path[1], map.aStarStart);
        EXPECT_EQ(map.path.end()[-2], map.aStarGoal);
        GridPath reached{map.aStarStart};
        // A flood fill: reached grows while it is walked, so cells found late are expanded too. It
        // uses an index because push_back may move the elements and would invalidate iterators.
        for (size_t i = 0; i < reached.size(); ++i)
            for (GridPos cell : map.path)
                if (areNeighbours(cell, reached[i]) && !has(reached, cell))
                    reached.push_back(cell);
        EXPECT_THAT(map.path, Each(AnyOfArray(reached)));
    }
}

TEST_F(Maps, CellsThatStagesAndLessonsNameAreWhereTheyMustBe) {
    // Cells under "road" must be road and those under "towers" must take a tower; those under
    // "offRoad" must be free of road yet inside the grid.
    const struct {
        int map;
        const char *road, *towers, *offRoad = "";
    } cases[] = {
        {0, "", "2,2 4,2 4,4 5,3 6,2 8,3"},
        {46, "1,1>1,3", "0,1 0,4 2,1>2,3 3,1"},
        {2, "1,1 1,3 2,3", "0,1 0,3 2,1 3,1 3,4 4,2 4,4 5,2 7,1", "2,2 4,0 6,1 7,5 3,0 2,4 8,1 6,5"},
        {1, "", "3,2 3,4 4,2 6,3 7,1 7,2"},
        {4, "2,1 2,3", "3,1>3,3 4,0 4,1", "0,0>0,2 1,0>1,3 9,3 5,5"},
        {3, "", "4,3 4,5", "8,0"},
        {5, "3,1 2,1 2,5 5,2 5,4 9,1 9,5", "2,2 2,4"},
        {6, "5,2", "2,4", "5,3 10,6"},
        {8, "", "3,4", "8,4"},
        {10, "5,1 6,1", ""},
        {11, "6,4 6,5", "0,0 1,0 5,0>12,0>12,3 13,3 13,4 4,2>8,2 4,3>8,3 10,3 2,3>2,5 6,7", "13,1>15,1 13,2>15,2"},
        {12, "", "0,1 2,3", "5,3"},
        {13, "2,4 5,2 8,4", ""},
        {14, "", "8,2 8,4", "4,0 6,0 8,0"},
        {15, "9,2>2,2>2,0", "4,4"},
        {17, "", "1,2 3,4"},
        {19, "", "2,3 3,3 0,2 6,4 2,1 8,4 3,1"},
        {20, "", "1,1 2,4 6,1"},
        {21, "", "6,3 8,4 0,4"},
        {22, "9,0>10,0>10,5", "1,2 4,1"},
        {25, "", "6,4 7,1"},
        {26, "4,3 5,3 5,1>10,1", "1,5 6,3"},
        {27, "", "0,0 0,2 1,1 2,1 2,5 3,3 4,1 5,5 7,1 7,4 8,3 6,3"},
        {28, "3,1>3,2>10,2>10,1>7,1>7,0", "5,4"},
        {29, "", "1,3>1,5>3,5 9,5>11,5>11,3 3,3", "5,0>7,0 5,1>7,1 5,2>7,2"},
        {31, "5,1", "", "8,3"},
        {33, "3,4 8,3", "", "6,0"},
        {38, "", "1,2 3,0 3,4"},
        {42, "2,3 7,1 9,3", ""},
        {45, "0,3>11,3", ""},
        {47, "3,4 7,1", ""},
        {48, "2,2 8,4", "9,3"},
        {50, "3,3 7,2 2,1 5,4 8,1", ""},
        {52, "6,3 10,3", ""},
        {53, "2,1 8,3", "6,2"},
        {54, "2,4 8,4", ""},
        {60, "", "5,2 7,2 6,1 6,3", "6,2"},
        {66, "", "", "2,5>8,5 2,6>8,6"},
        {71, "", "4,0", "3,2>5,2 3,3>5,3"},
        {72, "", "2,2 8,3", "2,0 3,0 6,5 7,5"},
        {73, "", "4,3 7,3", "0,2 8,5"},
        {74, "1,2>3,2>3,3>7,3>7,2>9,2", "", "1,1 2,1 1,3 2,3 4,2>6,2 4,4>6,4 8,1 9,1 8,3 9,3"},
        {75, "", "5,0 7,2", "3,0 6,3 7,3"},
        {76, "1,0>2,0>2,5>8,5>8,0>9,0", "", "1,1>1,4 3,1>3,4>7,4>7,1 9,1>9,4"},
        {77, "", "5,4 9,0 7,2", "0,1 0,2"},
        {78, "", "5,4 2,2 8,2"},
        {79, "", "5,5 2,2 8,2"},
        {80, "1,5>5,5>5,0>9,0", "", "1,4>4,4>4,1 6,4>6,1>9,1"},
        {81, "", "2,1 8,3 5,2", "0,2"},
        {82, "", "7,3", "0,4 4,0 8,5 10,0 10,4"},
        {84, "", "4,4 0,1", "1,1"},
        {92, "", "6,2 3,4 4,4"},
        {95, "", "5,4 4,3 4,5 6,3 6,5"},
        {100, "", "9,2 8,1 8,3 10,1 10,3"},
        {103, "", "6,2 5,1 5,3 7,1 7,3"},
        {106, "1,3 11,3", "6,3", "5,0>7,0 5,4>7,4 5,5>7,5 5,6>7,6"},
        {108, "", "7,6"},
        {118, "", "0,2>0,5 14,2>14,5 2,2>2,5>12,5>12,2 4,2>10,2 4,3>10,3", "0,6>0,8>14,8>14,6"},
        {10002, "", "", "2,5>11,5"},
    };
    for (const auto& [index, road, towers, offRoad] : cases) {
        SCOPED_TRACE(index);
        const VU5Map& map = load(index);
        EXPECT_THAT(cells(road), Each(AnyOfArray(map.waterCells)));
        EXPECT_THAT(cells(towers), Each(AnyOfArray(map.towerPositions)));
        EXPECT_THAT(commonCells(cells(offRoad), map.waterCells), IsEmpty());
        // Without this, a cell outside the grid would pass as off the road.
        for (GridPos cell : cells(offRoad))
            EXPECT_EQ(sideOf(map, cell), '-');
    }
}

TEST_F(Maps, ShieldSlotsFallWhereStagesMoveThemFrom) {
    const std::pair<int, const char*> cases[] = {{2, "1,3"},  {3, "1,3"},      {4, "2,3"},  {10, "3,1"},
                                                 {31, "5,2"}, {33, "2,4 7,4"}, {40, "9,0"}, {10001, "6,2 9,4"}};
    for (const auto& [index, moved] : cases) {
        const GridPath& road = load(index).waterCells;
        GridPath slots;
        // Slots are the road cells at indexes 3, 8, 13 and so on; the 31 cells of map 10001 give
        // six, up to index 28. The order of waterCells therefore matters: a cell added early
        // shifts the later slots.
        for (size_t i = 3; i < road.size(); i += 5)
            slots.push_back(road[i]);
        EXPECT_THAT(cells(moved), Each(AnyOfArray(slots))) << index;
    }
}

TEST_F(Maps, TheRoadIsThePathsWithoutTheirEndsAndThenTheRest) {
    EXPECT_EQ(load(0).waterCells, cells("0,3>3,3>3,1>7,1>7,4>10,4"));
    // The main path of map 43 has three cells, so one is left without its ends; the two-cell paths
    // of map 57 leave none.
    EXPECT_EQ(load(43).waterCells, cells("10,2"));
    EXPECT_THAT(load(57).waterCells, IsEmpty());
    EXPECT_THAT(load(10001).waterCells, SizeIs(31));
    // Repeats are kept: the road has 62 entries, and cell 3,1 is three of them.
    EXPECT_THAT(load(11).waterCells, AllOf(SizeIs(18 + 44), Contains(GridPos{3, 1}).Times(3)));

    VU5Map* duel = make<VU5Map>();
    EXPECT_TRUE(duel->init(mapIds::Pvp));
    // The Pvp map shares index 0 with the stage map that has 35 tower cells, yet offers none
    // itself.
    EXPECT_EQ(duel->mapIndex, 0);
    EXPECT_THAT(duel->towerPositions, IsEmpty());
}

TEST_F(Maps, EnemiesWalkLeftOnSomePirateStagesAndOnTheEndlessDeck) {
    const VU5Map& map = load(0);
    EXPECT_TRUE(map.isMapPathLeft(chapters::Pirates, 8));
    EXPECT_FALSE(map.isMapPathLeft(chapters::Pirates, 2));

    auto* battle = make<VU5BattleLayer>();
    // From here on the answer depends on the registered battle: the same call turns from false to
    // true when only its mode changes.
    global().currentBattleLayer = battle;
    battle->mapId = 38;
    EXPECT_FALSE(map.isMapPathLeft(chapters::Fog, 0));
    battle->mode = battleMode::Endless;
    EXPECT_TRUE(map.isMapPathLeft(chapters::Fog, 0));
}

TEST_F(Maps, EachRegionGrowsItsOwnTrees) {
    // Many rows sit on both sides of a border, such as 7 and 8, 29 and 30, or 45, 46 and 47. An
    // index of -1 gets kind 9.
    const std::pair<int, int> trees[] = {{7, 1},   {8, 2},     {29, 3},    {30, 4},  {45, 5},  {46, 1},
                                         {47, 6},  {59, 9},    {71, 10},   {94, 12}, {95, 13}, {118, 14},
                                         {200, 9}, {10001, 7}, {10002, 9}, {-1, 9}};
    for (const auto& [index, kind] : trees)
        EXPECT_EQ(VU5Map::getTreeType(index), kind) << index;
}

} // namespace
