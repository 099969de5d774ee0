/*
 * Backs the calls that set, choose and look up monster paths with bodies that call unbuilt(). No
 * path is attached to a unit, and the path getters return value-initialised results that don't
 * depend on the unit, point or field passed in.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::processMonsterPath(const GridPath&, VU5UnitLayer*, bool) {
    unbuilt();
}

// An overload for PointPath beside the one for GridPath; the path's type alone decides which runs,
// and neither converts to the other.
void VU5BattleLayer::processMonsterPath(const PointPath&, VU5UnitLayer*, bool) {
    unbuilt();
}

void VU5BattleLayer::processMonsterOriginFace(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::processMonsterPathLeft(VU5UnitLayer*) {
    unbuilt();
}

const GridPath& VU5BattleLayer::getNearPath(Point) const {
    unbuilt();
    // The method returns a reference, so the path must outlive the call; a local without static
    // would leave it dangling. It is built on the first pass through here and then shared by later
    // calls, which is why it is const.
    static const GridPath none;
    return none;
}

Point VU5BattleLayer::getSiegeStageRandStartPoint(Point) {
    unbuilt();
    return {};
}

void VU5BattleLayer::setSiegeStageStartPoint() {
    unbuilt();
}

void VU5BattleLayer::createMonsterSecPath(int, int, const GridPath&) {
    unbuilt();
}

void VU5BattleLayer::secondPathThread() {
    unbuilt();
}

void VU5BattleLayer::processTowerOriginFace(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::processOnTree(VU5UnitLayer*, VU5Field*) {
    unbuilt();
}

void VU5BattleLayer::disField(VU5UnitLayer*) {
    unbuilt();
}

GridPath VU5BattleLayer::getFishYellowPaths() const {
    unbuilt();
    return {};
}

GridPath VU5BattleLayer::getFishPrincePath() {
    unbuilt();
    return {};
}

FieldList VU5BattleLayer::getFishPrinceMagicField() const {
    unbuilt();
    return {};
}

void VU5BattleLayer::initMagicCircle() {
    unbuilt();
}

PointPath VU5BattleLayer::getFishKingRingPath() {
    unbuilt();
    return {};
}
