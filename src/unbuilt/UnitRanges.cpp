/*
 * Answers questions about a unit's area, ranges and grid cells, and returns an empty-brace value
 * once unbuilt() comes back. Distances are 0, range tests are false and the GridPos vectors are
 * empty. None of the range tests calls the range getters, so the two groups are independent here.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
Rect VU5UnitLayer::getRect() const { unbuilt(); return {}; }
Rect VU5UnitLayer::getDetectRect() const { unbuilt(); return {}; }
// The other unit is not dereferenced, and even a unit tested against itself gets false.
bool VU5UnitLayer::isInRange(const VU5UnitLayer*, int) const { unbuilt(); return {}; }
bool VU5UnitLayer::isInSoulRange(const VU5UnitLayer*) const { unbuilt(); return {}; }
bool VU5UnitLayer::isCloseTo(const VU5UnitLayer*) const { unbuilt(); return {}; }
bool VU5UnitLayer::isInBlindRange(const VU5UnitLayer*) const { unbuilt(); return {}; }
// A std::array has a fixed size, so the result still holds four points, each built from empty
// braces; it cannot signal "none" by being empty.
std::array<Point, 4> VU5UnitLayer::getTauntPoint() const { unbuilt(); return {}; }
bool VU5UnitLayer::isInTauntPoint(const VU5UnitLayer*) const { unbuilt(); return {}; }
// The pointer is null, so check it before reading the field.
VU5Field* VU5UnitLayer::getCurrentField() const { unbuilt(); return {}; }
float VU5UnitLayer::getSearchRange() const { unbuilt(); return {}; }
float VU5UnitLayer::getQiRange() const { unbuilt(); return {}; }
float VU5UnitLayer::getBlindRange() const { unbuilt(); return {}; }
float VU5UnitLayer::getBuffRange() const { unbuilt(); return {}; }
float VU5UnitLayer::getHealRange() const { unbuilt(); return {}; }
int VU5UnitLayer::getGridNumber() const { unbuilt(); return {}; }
// Not const, unlike getHealGrids and getGuardGrids, so it cannot be called through a const unit
// pointer.
std::vector<GridPos> VU5UnitLayer::getGrids(float) { unbuilt(); return {}; }
std::vector<GridPos> VU5UnitLayer::getHealGrids() const { unbuilt(); return {}; }
std::vector<GridPos> VU5UnitLayer::getGuardGrids() const { unbuilt(); return {}; }
FieldList VU5UnitLayer::getFieldNearTree() const { unbuilt(); return {}; }
FieldList VU5UnitLayer::getCombineGrids() const { unbuilt(); return {}; }
void VU5UnitLayer::setCombineAllGrids() { unbuilt(); }
