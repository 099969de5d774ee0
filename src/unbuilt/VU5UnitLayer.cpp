/*
 * Apart from the defaulted constructor, each member consists of a call to unbuilt() and, where a
 * result is due, a fixed value. Numbers are then zero, checks false and pointers null, independent
 * of the unit's state.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
VU5UnitLayer::VU5UnitLayer() = default;
// The two flags come before the records here but after them in initWithType(), so the arguments
// cannot be passed on in the same order.
VU5UnitLayer* VU5UnitLayer::create(int, int, int, bool, bool, const ItemRecords&) { unbuilt(); return {}; }
VU5UnitLayer* VU5UnitLayer::createForDisplay(int, int, int, const ItemRecords&) { unbuilt(); return {}; }
bool VU5UnitLayer::initWithType(int, int, int, const ItemRecords&, bool, bool) { unbuilt(); return {}; }
void VU5UnitLayer::reset() { unbuilt(); }
int VU5UnitLayer::getGiftLevel() const { unbuilt(); return {}; }
int VU5UnitLayer::getLevelFromData(int) const { unbuilt(); return {}; }
int VU5UnitLayer::getCost(int) { unbuilt(); return {}; }
int VU5UnitLayer::getBonfireType() const { unbuilt(); return {}; }
// The fixed result is null and not the unit itself.
VU5UnitLayer* VU5UnitLayer::getRealUnit() { unbuilt(); return {}; }
void VU5UnitLayer::setOffensive(bool) { unbuilt(); }
bool VU5UnitLayer::isOffensive() const { unbuilt(); return {}; }
VU5BattleData* VU5UnitLayer::ownData() const { unbuilt(); return {}; }
VU5BattleData* VU5UnitLayer::enemyData() const { unbuilt(); return {}; }
// The result is a reference, and `return {}` would bind it to a temporary that dies on return. The
// static empty list outlives the call.
const UnitList& VU5UnitLayer::friends() const { unbuilt(); static const UnitList none; return none; }
const UnitList& VU5UnitLayer::enemies() const { unbuilt(); static const UnitList none; return none; }
VU5BattleLayer* VU5UnitLayer::battle() const { unbuilt(); return {}; }
float VU5UnitLayer::gameSpeed() const { unbuilt(); return {}; }
bool VU5UnitLayer::inPvp() const { unbuilt(); return {}; }
bool VU5UnitLayer::inDungeon() const { unbuilt(); return {}; }
bool VU5UnitLayer::isFlipped() const { unbuilt(); return {}; }
void VU5UnitLayer::stopActionsAndAnimation() { unbuilt(); }
void VU5UnitLayer::logicThreadStart() { unbuilt(); }
void VU5UnitLayer::logicThreadStop() { unbuilt(); }
void VU5UnitLayer::stopAllThread() { unbuilt(); }
