// What single maps need beyond their layout.

#include "battle/waves/WaveWorld.h"
#include "model/player/VU5PlayerInfo.h"
#include "tables/data/Lookup.h"

namespace {

// correct() gives this map an extra step: after the listed run, its whole path is flooded as well.
constexpr int RiverMap = 24;
// While the player lacks the secret below, dressCave() puts a netted watcher on this map.
constexpr int NettedWatcherMap = 71;
constexpr int NettedWatcherSecret = 33;

/// A straight run of cells, both ends included.
GridPath run(GridPos from, GridPos to) {
    // Goes column by column and fills a rectangle if both coordinates differ: run({5, 0}, {7, 2})
    // gives nine cells, rows 0 to 2 of columns 5 to 7. If the second corner has the smaller column
    // or row, the path is empty.
    GridPath cells;
    for (int col = from.col; col <= to.col; ++col)
        for (int row = from.row; row <= to.row; ++row)
            cells.push_back({col, row});
    return cells;
}

/// Corrections to a map, applied in the order of the members.
struct Corrections {
    // Compared with the battle's map alone, so a row applies in whatever chapter uses that map.
    int mapId;
    // Closes the slots that the map already has before the row's own are opened, so such a row
    // must list all the slots that are to remain.
    bool clearsSlots = false;
    // A cell in both lists ends up open, because the dropped cells are handled first.
    GridPath dropped = {}, slots = {}; ///< build slots on the road
    // Flooding also takes away a slot, while blocking clears canBuild and leaves isShieldSlot as
    // it was.
    GridPath flooded = {}, blocked = {};
};

// Maps without a row keep their layout. Coordinates are column first, then row. Two rows for one
// map would both be applied, in the order of the table.
std::vector<Corrections> roadCorrections() {
    return {
        {.mapId = 5, .clearsSlots = true, .slots = {{2, 1}, {2, 5}, {5, 2}, {5, 4}, {9, 1}, {9, 5}}},
        {.mapId = 6, .slots = {{4, 5}, {9, 5}, {10, 2}}},
        {.mapId = 10, .dropped = {{3, 1}}},
        {.mapId = 13, .clearsSlots = true, .slots = {{2, 4}, {5, 2}, {8, 4}}},
        {.mapId = 22, .flooded = run({10, 0}, {10, 4})},
        {.mapId = RiverMap, .clearsSlots = true, .flooded = run({0, 3}, {11, 3})},
        {.mapId = 26, .flooded = run({5, 1}, {12, 1})},
        {.mapId = 28, .flooded = run({4, 2}, {9, 2})},
        {.mapId = 29, .blocked = run({5, 0}, {7, 2})},
        {.mapId = 31, .dropped = {{5, 2}}, .slots = {{5, 1}}},
        {.mapId = 33, .dropped = {{2, 4}, {7, 4}}, .slots = {{3, 4}, {8, 3}}},
        {.mapId = 35, .clearsSlots = true, .slots = {{3, 3}, {6, 3}, {10, 3}}},
        {.mapId = 38, .slots = run({5, 0}, {5, 3})},
        {.mapId = 40, .dropped = {{9, 0}}, .slots = {{9, 1}}},
        {.mapId = 42, .clearsSlots = true, .slots = {{2, 3}, {7, 1}, {9, 3}}},
        {.mapId = 45, .clearsSlots = true, .slots = {{2, 3}, {9, 3}}},
        {.mapId = 47, .slots = {{3, 4}, {7, 1}}},
        {.mapId = 48, .slots = {{2, 2}, {8, 4}}},
        {.mapId = 49, .slots = {{9, 3}}},
        {.mapId = 50, .slots = {{3, 3}, {7, 2}}},
        {.mapId = 51, .slots = {{5, 4}}},
        {.mapId = 52, .slots = {{6, 3}, {10, 3}}},
        {.mapId = 53, .slots = {{2, 1}, {8, 3}}},
        {.mapId = 54, .slots = {{2, 4}, {8, 4}}},
        {.mapId = 56, .slots = {{3, 0}, {7, 0}, {3, 5}, {7, 5}}},
        {.mapId = 58, .slots = {{11, 1}, {1, 6}}},
        {.mapId = mapIds::Dungeon, .slots = {{5, 2}}},
    };
}

/// What a map of the spider caves holds.
struct Cave {
    // dressCave() works through the lists in the order of the members. Traps have to stay ahead of
    // triggers, because a trigger links itself to trap cells that are already marked.
    int mapId;
    GridPath tanks = {}, camps = {}, eggs = {}, slots = {}, pits = {}, traps = {}, triggers = {};
};

// Triggers are placed so that they share a side with the traps they set off. On map 74 the trigger
// at {2, 3} touches the traps at {2, 2} and {3, 3}, so it sets off both. When a trap is moved, the
// triggers beside it must move too.
std::vector<Cave> caves() {
    return {
        {.mapId = NettedWatcherMap, .pits = run({3, 2}, {5, 3})},
        {.mapId = 72, .tanks = {{2, 2}}, .camps = {{8, 3}}, .pits = {{2, 0}, {3, 0}, {6, 5}, {7, 5}}},
        {.mapId = 73, .tanks = {{4, 3}}, .camps = {{7, 3}}, .pits = {{0, 2}, {8, 5}}},
        {.mapId = 74,
         .slots = {{3, 2}, {7, 2}},
         .traps = {{1, 2}, {2, 2}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 2}, {9, 2}},
         .triggers = {{1, 1},
                      {1, 3},
                      {2, 1},
                      {2, 3},
                      {4, 2},
                      {4, 4},
                      {5, 2},
                      {5, 4},
                      {6, 2},
                      {6, 4},
                      {8, 1},
                      {8, 3},
                      {9, 1},
                      {9, 3}}},
        {.mapId = 75, .tanks = {{5, 0}}, .camps = {{7, 2}}, .pits = {{3, 0}, {6, 3}, {7, 3}}},
        {.mapId = 76,
         .slots = {{2, 0}, {2, 5}, {8, 5}, {8, 0}},
         .traps = {{1, 0},
                   {2, 1},
                   {2, 2},
                   {2, 3},
                   {2, 4},
                   {3, 5},
                   {4, 5},
                   {5, 5},
                   {6, 5},
                   {7, 5},
                   {8, 1},
                   {8, 2},
                   {8, 3},
                   {8, 4},
                   {9, 0}},
         .triggers = {{1, 1},
                      {1, 2},
                      {1, 3},
                      {1, 4},
                      {3, 1},
                      {3, 2},
                      {3, 3},
                      {3, 4},
                      {4, 4},
                      {5, 4},
                      {6, 4},
                      {7, 1},
                      {7, 2},
                      {7, 3},
                      {7, 4},
                      {9, 1},
                      {9, 2},
                      {9, 3},
                      {9, 4}}},
        {.mapId = 77, .tanks = {{5, 4}, {9, 0}}, .camps = {{7, 2}}, .pits = {{0, 1}, {0, 2}}},
        {.mapId = 78, .tanks = {{5, 4}}, .camps = {{2, 2}, {8, 2}}},
        {.mapId = 79, .tanks = {{5, 5}}, .camps = {{2, 2}, {8, 2}}},
        {.mapId = 80,
         .slots = {{5, 0}, {5, 5}},
         .traps = {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {6, 0}, {7, 0}, {8, 0}, {9, 0}},
         .triggers = {{1, 4},
                      {2, 4},
                      {3, 4},
                      {4, 4},
                      {4, 3},
                      {4, 2},
                      {4, 1},
                      {6, 1},
                      {6, 2},
                      {6, 3},
                      {6, 4},
                      {7, 1},
                      {8, 1},
                      {9, 1}}},
        {.mapId = 81, .tanks = {{2, 1}, {8, 3}}, .camps = {{5, 2}}, .pits = {{0, 2}}},
        {.mapId = 82, .camps = {{7, 3}}, .eggs = {{0, 4}, {4, 0}, {8, 5}, {10, 0}, {10, 4}}},
    };
}

// Looked up by stage and not by map. A stage without a row gets no statue.
constexpr struct MarsStatue {
    int stage;
    GridPos place;
} marsStatues[] = {{0, {6, 2}}, {1, {6, 2}}, {2, {3, 1}}, {6, {5, 3}}, {9, {6, 4}}};

// Keeps both flags in step: an opened cell is a slot and can be built on, a closed one is neither.
// To bar building but keep the slot mark, set canBuild directly, as the blocked cells do.
void setSlots(const FieldList& cells, bool open) {
    for (VU5Field* cell : cells)
        cell->isShieldSlot = cell->canBuild = open;
}

// The order settles overlaps. Old slots are closed, then the dropped ones, then the row's own are
// opened; flooding follows, so a cell that is listed as both slot and flooded ends up closed.
void correct(VU5BattleLayer& battle, const Corrections& map) {
    if (map.clearsSlots)
        setSlots(battle.fields.filter([](const VU5Field* cell) { return cell->isShieldSlot; }), false);
    setSlots(battle.getFields(map.dropped), false);
    setSlots(battle.getFields(map.slots), true);
    for (VU5Field* cell : battle.getFields(map.flooded)) {
        if (cell->isShieldSlot)
            setSlots({cell}, false);
        // Off the path a listed cell loses its slot but gets no water. The run of map 24 spans
        // columns 0 to 11 of row 3, and just the path cells among them are flooded.
        if (cell->isOnPath)
            cell->isFlooded = cell->isWaterCell = true;
    }
    for (VU5Field* cell : battle.getFields(map.blocked))
        cell->canBuild = false;
    // Reaches path cells outside the listed run too. It leaves isWaterCell alone, and the |= keeps
    // a cell flooded that already was.
    if (map.mapId == RiverMap)
        for (VU5Field* cell : battle.fields)
            cell->isFlooded |= cell->isOnPath;
}

void dressSea(VU5BattleLayer& battle) {
    // The last stage is left out, so there the water path gets no marks from here.
    if (battle.stage != chapters::LastStage)
        for (VU5Field* cell : battle.getFields(battle.map->aStarWaterPath))
            cell->isWaterCell = true;
    // Statue and end point exclude each other: the goal is considered when there is no statue, and
    // then gets its end point on maze maps that are not a gate stage.
    if (battle.statueStage) {
        const GridPos place{battle.statueCol, battle.statueRow};
        battle.initEvolveCircle();
        // Without a cell at this place the mark is skipped, but the circle and the statue are
        // still set up.
        if (VU5Field* cell = battle.getField(place))
            cell->hasEvolveCircle = true;
        battle.initStatue(waves::footOf(place));
    } else if (VU5Field* goal = battle.getField(battle.map->aStarGoal);
               goal && battle.mazeMap && !battle.mazeGateStage) {
        battle.createEndPoint(goal);
    }
}

void raiseMarsStatue(VU5BattleLayer& battle) {
    const MarsStatue* statue = findRow(marsStatues, &MarsStatue::stage, battle.stage);
    // Covers two cases at once: a stage without a statue, and a place that the map does not have.
    if (VU5Field* cell = statue ? battle.getField(statue->place) : nullptr) {
        cell->addItem(cellItem::MarsStatue, &battle);
        battle.ownSide->addToConnects(cell);
    }
}

/// Empties the cells and closes them to building.
FieldList takeOver(VU5BattleLayer& battle, const GridPath& places) {
    // The cells are returned so that the caller can mark what they become, such as pits or
    // triggers.
    const FieldList cells = battle.getFields(places);
    for (VU5Field* cell : cells) {
        cell->cleanItem();
        cell->canBuild = false;
    }
    return cells;
}

void dressCave(VU5BattleLayer& battle, const Cave& cave) {
    // Once the player has the secret, the cell is left as the map laid it out. Until then the
    // watcher joins the own side's units and is netted at once.
    if (VU5Field* cell = battle.getField(4, 0);
        cave.mapId == NettedWatcherMap && !playerInfo().getSecret(NettedWatcherSecret)) {
        cell->cleanItem();
        battle.spiderNetUnit(battle.buildTower(unit::WatcherGuard, cell, &battle.ownSide->units));
    }
    // The cell is emptied first because createTree() puts a new tree in place without taking down
    // an earlier one.
    for (VU5Field* cell : battle.getFields(cave.tanks)) {
        cell->cleanItem();
        cell->hasPoisonTank = true;
        cell->createTree(treeKind::PoisonTank);
    }
    for (VU5Field* cell : battle.getFields(cave.camps))
        cell->addItem(cellItem::WatcherCamp, &battle);
    battle.spiderEggs.addAll(takeOver(battle, cave.eggs));
    setSlots(battle.getFields(cave.slots), true);
    for (VU5Field* cell : takeOver(battle, cave.pits))
        cell->isPit = true;
    // Has to run before the triggers. setTrapField() closes the cell to building, and
    // createTrigger() opens it again if the trigger lies beside it, so a trap cell without a
    // neighbouring trigger stays closed.
    for (VU5Field* cell : battle.getFields(cave.traps))
        cell->setTrapField();
    for (VU5Field* cell : takeOver(battle, cave.triggers))
        battle.createTrigger(cell);
}

} // namespace

void VU5BattleLayer::initSpecialFields() {
    // Depends on chapter and stage as well as on the map, which a row of the table cannot express.
    if (mapId == 3 && chapter == chapters::Bandits && stage == 6)
        setSlots(getFields({{1, 3}}), false);
    for (const Corrections& corrections : roadCorrections())
        if (corrections.mapId == mapId)
            correct(*this, corrections);

    if (chapter == chapters::Sea)
        dressSea(*this);
    if (chapter == chapters::Wolves)
        raiseMarsStatue(*this);
    // Unlike the corrections above, a cave row also needs the right chapter.
    for (const Cave& cave : caves())
        if (chapter == chapters::Spiders && cave.mapId == mapId)
            dressCave(*this, cave);
    // Floods the cells on and off the path, after all else is in place. It does not make them
    // water cells; isWaterCell stays as the steps before have left it.
    if (isOneOf(chapter, chapters::Pirates, chapters::Sea))
        for (VU5Field* cell : fields)
            cell->isFlooded = true;
}
