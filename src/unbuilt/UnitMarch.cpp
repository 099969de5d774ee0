/*
 * Hands movement calls on a unit straight to unbuilt(), using none of their arguments and reading
 * or writing no member in these bodies. The getters then return an empty-brace value, which is 0
 * for the numbers and false for the flag. No call here relies on an earlier one, so march and
 * continueMarch have no order between them.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::march(bool) { unbuilt(); }
void VU5UnitLayer::marchTo(Point) { unbuilt(); }
void VU5UnitLayer::marchSet() { unbuilt(); }
void VU5UnitLayer::continueMarch() { unbuilt(); }
// No delay is set up in this body despite the name; unbuilt() runs inside the caller's own call.
void VU5UnitLayer::continueMarchAfterTime() { unbuilt(); }
float VU5UnitLayer::getSpeed() const { unbuilt(); return {}; }
float VU5UnitLayer::getMoveSpeed() const { unbuilt(); return {}; }
Point VU5UnitLayer::getEndPoint() const { unbuilt(); return {}; }
int VU5UnitLayer::getRemainingDistance() const { unbuilt(); return {}; }
Point VU5UnitLayer::getPositionAfterTime(float) const { unbuilt(); return {}; }
Point VU5UnitLayer::getUnitCenterAfterTime(float) const { unbuilt(); return {}; }
void VU5UnitLayer::setNearPoint() { unbuilt(); }
void VU5UnitLayer::adjustRotation(Point, Point) { unbuilt(); }
void VU5UnitLayer::adjustToEnd() { unbuilt(); }
void VU5UnitLayer::autoAStarPathBegin(const GridPath&) { unbuilt(); }
void VU5UnitLayer::processGroundPath(const GridPath&) { unbuilt(); }
void VU5UnitLayer::processGroundPath2(const GridPath&) { unbuilt(); }
void VU5UnitLayer::moveToTree(VU5Field*) { unbuilt(); }
// The question is put in the negative, so the false returned here reads as "the way ahead is
// open".
bool VU5UnitLayer::cantMoveForward() const { unbuilt(); return {}; }
void VU5UnitLayer::turnBackWhenBlink() { unbuilt(); }
