/*
 * Backs the calls that show and hide grids, ranges, arrows and button highlights with bodies that
 * only call unbuilt(). No show call records what it put up, so its hide call has nothing to look
 * up, and calling hide first or twice makes no difference to the state kept here.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::showGrids() {
    unbuilt();
}

void VU5BattleLayer::hideGrids() {
    unbuilt();
}

// The index is not read, so no grid is singled out.
void VU5BattleLayer::hideGridsExcept(int) {
    unbuilt();
}

void VU5BattleLayer::fadeInGrids() {
    unbuilt();
}

void VU5BattleLayer::fadeOutGrids() {
    unbuilt();
}

void VU5BattleLayer::showShieldGrids() {
    unbuilt();
}

void VU5BattleLayer::showCraftsManOperateGrids(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::showCanFlagGrids() {
    unbuilt();
}

void VU5BattleLayer::showCanTreeGrids(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::showCanSpadeGrids() {
    unbuilt();
}

void VU5BattleLayer::showCanMoveCloudGrids() {
    unbuilt();
}

void VU5BattleLayer::showWaterGrids() {
    unbuilt();
}

void VU5BattleLayer::showRange(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::hideRange() {
    unbuilt();
}

// The fields are passed by const reference and not kept, so the caller may drop the list after the
// call.
void VU5BattleLayer::showChooseArrows(const FieldList&) {
    unbuilt();
}

void VU5BattleLayer::hideChooseArrows() {
    unbuilt();
}

void VU5BattleLayer::showTreeArrows(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::btnHighLight(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::showBtnHighLight(Point) {
    unbuilt();
}

void VU5BattleLayer::hideBtnHighLight() {
    unbuilt();
}
