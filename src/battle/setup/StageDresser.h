/*
 * Wraps a battle layer in short steps that clear, close, plant and build on single cells, from
 * which longer steps are put together. It keeps just a reference, so the layer must outlive it.
 */
#pragma once

#include "battle/VU5BattleLayer.h"
#include "battle/field/VU5Field.h"
#include "tables/maps/VU5Map.h"

/// The steps by which stage scripts and lessons arrange the board. A place outside the grid is skipped.
class StageDresser {
public:
    explicit StageDresser(VU5BattleLayer& battle) : battle(battle) {}

    // Runs the step on the cell if there is one. The other steps rely on this for their null
    // check.
    template <typename Step>
    void at(GridPos place, Step step) {
        if (VU5Field* cell = battle.getField(place))
            step(*cell);
    }

    void clear(GridPos place) {
        at(place, [](VU5Field& cell) { cell.cleanItem(); });
    }
    void close(GridPos place) {
        at(place, [](VU5Field& cell) { cell.canBuild = false; });
    }
    void clearAndClose(GridPos place) {
        clear(place);
        close(place);
    }
    void closeShieldSlot(GridPos place) {
        at(place, [](VU5Field& cell) { cell.canBuild = cell.isShieldSlot = false; });
    }

    void plant(int kind, GridPos place) {
        // The old item goes first, so that the tree does not share the cell with it.
        clear(place);
        at(place, [kind](VU5Field& cell) { cell.createTree(kind); });
    }
    void plantThemeTree(GridPos place) { plant(VU5Map::getTreeType(battle.mapId), place); }

    // Returns null for a place outside the grid, so callers that use the unit must check it.
    VU5UnitLayer* build(int type, GridPos place, bool side = OwnSide) {
        VU5Field* cell = battle.getField(place);
        return cell ? battle.buildTower(type, cell, &battle.getFriendArray(side)) : nullptr;
    }
    /// A tower of the player's on a cell that stays a build slot.
    void placeTower(int type, GridPos place) {
        clear(place);
        buildOnSlot(type, place);
    }
    void placeTowerOnTree(int type, GridPos place) {
        plantThemeTree(place);
        buildOnSlot(type, place);
    }

protected:
    VU5BattleLayer& battle;

private:
    void buildOnSlot(int type, GridPos place) {
        build(type, place);
        // Set after building, so the cell ends as a slot whatever buildTower did to the flag.
        at(place, [](VU5Field& cell) { cell.canBuild = true; });
    }
};
