/*
 * Floods road cells and keeps track of which flooded cells lie together. waterBridge looks for dry
 * road beside the tide, picks the first such cell along each path and hands it to turnToWater,
 * which marks it and regroups the water; the tide layer then draws it. The field's own showWater
 * and hideWater handle a separate splash sprite.
 */
#include "battle/VU5BattleLayer.h"

#include "battle/field/VU5Field.h"
#include "battle/field/VU5TideMapLayer.h"
#include "framework/VU5Animate.h"
#include "tables/maps/VU5Map.h"

namespace {

bool areAllPathsFlooded(VU5BattleLayer& battle) {
    for (int index = 0; index < VU5Map::PathCount; ++index) {
        // The search is for a dry cell, so a path without cells counts as flooded.
        if (battle.getFields(battle.map->pathAt(index)).findIf([](const VU5Field* cell) { return !cell->isFlooded; }))
            return false;
    }
    return true;
}

/// There is no road to flood on ships and at sea.
bool hasDryRoad(const VU5BattleLayer& battle) {
    if (battle.mode == battleMode::Endless && (battle.pirateStage || battle.mazeMap))
        return false;
    return !isOneOf(battle.chapter, chapters::Pirates, chapters::Sea);
}

} // namespace

void VU5BattleLayer::turnToWater(VU5Field* cell, bool byTower) {
    // The flag must be set before calWaterSet, which collects its cells by it.
    cell->isFlooded = true;
    calWaterSet();
    cell->piranhaDue = static_cast<float>(randomSource().between(60, 100));
    cell->schedule(&VU5Field::piranhaThread, 0.1f);
    if (mode == battleMode::Dungeon && byTower)
        ++ownSide->dungeonPropers[sideProper::WaterCells];
    // Once set, the flag is not tested again here, which spares the walk over all paths.
    if (!isPvp() && !ownSide->waterFlag)
        ownSide->waterFlag = areAllPathsFlooded(*this);
}

// Groups are rebuilt and renumbered from scratch, so an index kept from before a flood may mean
// another group afterwards. Cells that are not flooded keep their old waterSetIndex, which then
// means nothing.
void VU5BattleLayer::calWaterSet() {
    waterSet = groupTouching(fields.filter([](const VU5Field* cell) { return cell->isFlooded; }));
    for (int index = 0; index < std::ssize(waterSet); ++index) {
        for (VU5Field* cell : waterSet[index])
            cell->waterSetIndex = index;
    }
}

FieldList VU5BattleLayer::getTideGrids() const {
    FieldList tide = fields.filter([](const VU5Field* cell) { return cell->isFlooded && !cell->isWaterCell; });
    if (tideFlag)
        return tide;
    const int end = static_cast<int>(map->waterCells.size()) - 1;
    // The end cancels out of the comparison, leaving the highest pathIndex first: with an end of
    // 9, indices 5 and 2 give 4 and 7, so 5 leads.
    tide.sort([end](const VU5Field* a, const VU5Field* b) { return end - a->pathIndex < end - b->pathIndex; });
    return tide;
}

VU5Field* VU5BattleLayer::getNextWaterBridgeField(const GridPath& path, const FieldList& candidates) {
    // The path sets the order, not the candidates, so the result is the candidate that comes
    // earliest on the path.
    for (GridPos place : path) {
        if (VU5Field* next = candidates.findIf([place](const VU5Field* cell) { return cell->getGridPos() == place; }))
            return next;
    }
    return nullptr;
}

void VU5BattleLayer::waterBridge() {
    if (!waterBridgeOn || !hasDryRoad(*this))
        return;
    // A cell is listed once for each tide cell that it touches.
    FieldList shore;
    for (const VU5Field* water : getTideGrids()) {
        shore.addAll(fields.filter(
            [water](const VU5Field* cell) { return cell->isOnPath && !cell->isFlooded && cell->isNear(water); }));
    }
    const auto flood = [this](VU5Field* cell) {
        // Paths that run together come to the same cell.
        if (!cell || cell->isFlooded)
            return;
        turnToWater(cell, true);
        tideMapLayer->setGridWater(cell->col, cell->row);
    };
    // A single entry needs no choice between paths. A lone cell listed twice goes through the loop
    // below, where the flooded check stops a second flooding.
    if (shore.size() == 1)
        return flood(shore.front());
    for (int index = 0; index < VU5Map::PathCount; ++index)
        flood(getNextWaterBridgeField(map->pathAt(index), shore));
}

void VU5Field::showWater() {
    constexpr int SplashOrder = 4;
    VU5BattleLayer* battle = currentBattle();
    // The sprite is made on the first splash and reused after that, so its scale and visibility
    // are set anew each time.
    if (!waterSprite) {
        waterSprite = battle->addMapSprite("water1.png", getCenter(), SplashOrder);
        waterSprite->setOpacity(180);
    }
    waterSprite->setScale(1);
    waterSprite->setVisible(true);
    waterSprite->runAction(VU5Animate::animateWithSprite("water", 1, 6, battle->scaled(0.4f), false));
}

void VU5Field::hideWater() {
    if (waterSprite)
        waterSprite->setVisible(false);
    // Hiding the splash also marks the cell as dry, even if no sprite was ever made.
    isFlooded = false;
}
