/*
 * Covers moving to fields and points, and the numbered places around a unit, by calling unbuilt()
 * from each member. The target and index arguments are unnamed and unused, and no record of taken
 * places is changed here. Queries finish with an empty-brace value.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::moveToField(VU5Field*) { unbuilt(); }
void VU5UnitLayer::moveTo2(VU5Field*) { unbuilt(); }
void VU5UnitLayer::moveTo(Point) { unbuilt(); }
void VU5UnitLayer::beginMove() { unbuilt(); }
void VU5UnitLayer::movingThread() { unbuilt(); }
bool VU5UnitLayer::reachTargetField() const { unbuilt(); return {}; }
void VU5UnitLayer::run() { unbuilt(); }
void VU5UnitLayer::reachThread() { unbuilt(); }
void VU5UnitLayer::moveToAround(Point) { unbuilt(); }
// False for any index, with no range check. isAroundFree is false as well, so the two answers must
// not be treated as opposites.
bool VU5UnitLayer::isAroundTaken(int) const { unbuilt(); return {}; }
// Gives 0, so a loop from 0 up to this count makes no pass.
int VU5UnitLayer::getAroundCount() const { unbuilt(); return {}; }
bool VU5UnitLayer::isAroundFree() const { unbuilt(); return {}; }
Point VU5UnitLayer::getAroundPosition(int, Point) const { unbuilt(); return {}; }
// The result is 0, not a negative marker, so a test such as index < 0 does not catch it.
int VU5UnitLayer::getNearAround(Point) const { unbuilt(); return {}; }
void VU5UnitLayer::takeAround(int) { unbuilt(); }
void VU5UnitLayer::freeAround(int) { unbuilt(); }
void VU5UnitLayer::freeAllAround() { unbuilt(); }
Point VU5UnitLayer::getRandAroundPosition() const { unbuilt(); return {}; }
bool VU5UnitLayer::canReturnOriginField() const { unbuilt(); return {}; }
void VU5UnitLayer::returnOriginFieldAfterTime() { unbuilt(); }
Point VU5UnitLayer::getChangePlace(const VU5UnitLayer*) const { unbuilt(); return {}; }
void VU5UnitLayer::changePlace() { unbuilt(); }
