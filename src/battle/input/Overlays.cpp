/*
 * Shows and hides the marks laid over the map: cells to pick, the attack range, arrows and the
 * pirate highlight. Methods that offer cells hand a test to offerCells or markCells, which show
 * the cells that pass it. Only the first of these sets gridsShown, which holds back fadeInGrids
 * and fadeOutGrids until hideGrids clears it. Arrows over towers and over trees share one layer,
 * so showing one set replaces the other.
 */
#include "battle/hud/VU5RangeLayer.h"
#include "battle/input/ControlSteps.h"
#include "framework/VU5Animate.h"

namespace {

bool isFreeSlot(const VU5Field* cell) {
    return cell->canBuild && !cell->hasTower && !cell->isFogged;
}

void showAtOnce(VU5Field& cell) {
    // A pop-in still running from before would go on changing the scale set below.
    cell.stopAllActions();
    cell.setScale(0.9f);
    cell.show();
}

void popIn(VU5BattleLayer& battle, VU5Field& cell) {
    showAtOnce(cell);
    // A paused battle gets the cell at its final size; shrunk to a hundredth, it would depend on
    // an action to become visible.
    if (battle.paused)
        return;
    cell.setScale(0.01f);
    cell.runAction(act::scaleTo(0.1f, 0.9f));
}

/// Shows the cells from which the player is to pick one.
template <typename Test>
void offerCells(VU5BattleLayer& battle, Test qualifies) {
    VU5Sound::playOtherEffect(sound::ShowGrids);
    for (VU5Field* cell : battle.fields.filter(qualifies))
        popIn(battle, *cell);
    battle.gridsShown = true;
}

template <typename Test>
void markCells(VU5BattleLayer& battle, Test qualifies) {
    // Leaves gridsShown as it was, so cells marked this way do not hold back the fades.
    VU5Sound::playOtherEffect(sound::ShowGrids);
    for (VU5Field* cell : battle.fields.filter(qualifies))
        showAtOnce(*cell);
}

void pointArrowsAt(Node& layer, const FieldList& cells) {
    // Arrows of an earlier call go first, and an empty list therefore leaves no arrows at all.
    layer.removeAllChildren();
    layer.setVisible(true);
    for (const VU5Field* cell : cells) {
        auto* arrow = make<Sprite>("mapArrow.png");
        arrow->setPosition(cell->getCenter() + Point{0, 60});
        arrow->setScale(0.76f);
        // The two moves cancel out, so the arrow bobs by 20 without drifting off its cell.
        arrow->runAction(act::repeatForever(act::sequence(act::moveBy(0.2f, {0, 20}), act::moveBy(0.2f, {0, -20}))));
        layer.addChild(arrow);
    }
}

bool meetsCircle(const Rect& area, Point centre, float radius) {
    // Clamping the centre to the area gives the area's nearest point. For an area from 0 to 10
    // both ways and a centre at (13, 14) that is (10, 10), at distance 5, so a radius of 5 meets
    // it and 4 does not. A centre inside the area is its own nearest point.
    const Point nearest{std::clamp(centre.x, area.minX(), area.maxX()), std::clamp(centre.y, area.minY(), area.maxY())};
    return nearest.distance(centre) <= radius;
}

void createHighlight(VU5BattleLayer& battle, int zOrder) {
    battle.pirateHighlight = battle.addMapSprite("buttonHighLight1.png", {}, zOrder);
    // Starts hidden, and showBtnHighLight gives it a place and shows it.
    battle.pirateHighlight->setVisible(false);
    battle.pirateHighlight->runAction(
        act::repeatForever(VU5Animate::animateWithSprite("buttonHighLight", 1, 6, battle.scaled(0.4f), false)));
}

} // namespace

bool isInReach(const VU5UnitLayer& unit, const VU5Field& cell) {
    // Measured from centre to centre, with the edge of the range included.
    return unit.getUnitCenter().distance(cell.getCenter()) <= unit.getAttackRange();
}

bool canPlantOn(const VU5UnitLayer& planter, const VU5Field& cell) {
    // With this gift the planter's distance no longer matters, but the cell must still accept a
    // tree.
    return cell.canTree() && (planter.hasGift(unit::Druid, 10) || isInReach(planter, cell));
}

bool takesFlag(const VU5Field& cell) {
    return cell.pathIndex >= 0 && !cell.canBuild && !cell.isShieldSlot && !cell.hasEvolveCircle && !cell.isWaterCell;
}

void VU5BattleLayer::showGrids() {
    offerCells(*this, isFreeSlot);
}

void VU5BattleLayer::hideGrids() {
    // Hides every cell, whichever method showed it.
    for (VU5Field* cell : fields)
        cell->setVisible(false);
    gridsShown = false;
}

void VU5BattleLayer::hideGridsExcept(int index) {
    for (VU5Field* cell : fields.filter(isFreeSlot))
        showAtOnce(*cell);
    // An index without a cell is allowed and leaves just the free slots showing.
    if (VU5Field* chosen = fields[index])
        chosen->showChoosen();
    gridsShown = true;
}

void VU5BattleLayer::fadeInGrids() {
    // An open ring or offered cells own the grid for now, and a fade would change what the player
    // is choosing from.
    if (ringShown || gridsShown)
        return;
    for (VU5Field* cell : fields.filter(isFreeSlot)) {
        showAtOnce(*cell);
        // The fade works on the sprite inside the cell, which must start from 0 to have something
        // to fade in.
        cell->gridSprite->setOpacity(0);
        cell->gridSprite->runAction(act::fadeIn(1));
    }
}

void VU5BattleLayer::fadeOutGrids() {
    if (ringShown || gridsShown)
        return;
    // The action runs on the sprite, but the cell is what has to be hidden afterwards, hence the
    // explicit target.
    for (VU5Field* cell : fields)
        cell->gridSprite->runAction(act::sequence(act::fadeOut(1), act::targeted(cell, act::hide())));
}

void VU5BattleLayer::showShieldGrids() {
    markCells(*this, [](const VU5Field* cell) { return cell->isShieldSlot && cell->canBuild && !cell->hasTower; });
}

void VU5BattleLayer::showCraftsManOperateGrids(VU5UnitLayer* craftsman) {
    offerCells(*this, [=](const VU5Field* cell) { return cell->canCraftsManBuild() && isInReach(*craftsman, *cell); });
}

void VU5BattleLayer::showCanFlagGrids() {
    for (VU5Field* cell : fields) {
        if (takesFlag(*cell))
            popIn(*this, *cell);
    }
    // Placing a flag has its own state and does not set gridsShown.
    flagPlacing = true;
}

void VU5BattleLayer::showCanTreeGrids(VU5UnitLayer* planter) {
    offerCells(*this, [=](const VU5Field* cell) { return canPlantOn(*planter, *cell); });
}

void VU5BattleLayer::showCanSpadeGrids() {
    offerCells(*this, [](const VU5Field* cell) { return cell->canSpade(); });
}

void VU5BattleLayer::showCanMoveCloudGrids() {
    // Any cell will do except the selected one.
    offerCells(*this, [this](const VU5Field* cell) { return cell != selectedField; });
}

void VU5BattleLayer::showWaterGrids() {
    markCells(*this, [](const VU5Field* cell) { return cell->pathIndex >= 0 && !cell->isFlooded; });
}

void VU5BattleLayer::showRange(VU5UnitLayer* unit) {
    hideRange();
    // The old range is already hidden by now, so choosing a pirate leaves none on the map.
    if (unit->isType(unit::Pirate))
        return;
    const bool showsOwnLight = unit->isType(unit::Seer, unit::Sage);
    rangeLayer->setPosition(unit->getUnitCenter());
    // A seer or sage gets a range of 0 here, though the layer is still moved to it and shown.
    rangeLayer->setRange(showsOwnLight ? 0 : static_cast<int>(unit->getAttackRange()), 0, 0);
    rangeLayer->show();
}

void VU5BattleLayer::hideRange() {
    if (rangeLayer)
        rangeLayer->hide();
}

void VU5BattleLayer::showChooseArrows(const FieldList& cells) {
    pointArrowsAt(*arrowBatch, cells.filter([](const VU5Field* cell) { return cell->hasTower; }));
}

void VU5BattleLayer::hideChooseArrows() {
    if (!arrowBatch)
        return;
    arrowBatch->removeAllChildren();
    arrowBatch->setVisible(false);
}

void VU5BattleLayer::showTreeArrows(VU5UnitLayer* unit) {
    const auto wouldWake = [=](const VU5Field* cell) {
        // A tree counts as soon as the range touches its rectangle, even if its centre lies
        // outside.
        return cell->isTree() && !cell->canTreeMan &&
               meetsCircle(cell->getTreeRect(), unit->getUnitCenter(), unit->getAttackRange());
    };
    pointArrowsAt(*arrowBatch, fields.filter(wouldWake));
}

void VU5BattleLayer::btnHighLight(VU5UnitLayer* pirate) {
    // Prepares the highlight just above this pirate but leaves it hidden. One that already exists
    // is kept.
    if (!pirateHighlight && pirate->isType(unit::Pirate) && pirate->canPirateUp())
        createHighlight(*this, pirate->getLocalZOrder() + 2);
}

void VU5BattleLayer::showBtnHighLight(Point point) {
    // A highlight made earlier by btnHighLight is reused with its own drawing order, and only its
    // place changes.
    if (!pirateHighlight)
        createHighlight(*this, mapOrder::Ring - 1);
    pirateHighlight->setPosition(point);
    pirateHighlight->setVisible(true);
}

void VU5BattleLayer::hideBtnHighLight() {
    // The pointer is emptied along with the removal, so the next request creates a new sprite and
    // does not touch the removed one.
    if (pirateHighlight)
        std::exchange(pirateHighlight, nullptr)->removeFromParent();
}
