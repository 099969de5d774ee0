/*
 * Pairs a logic call with readiness checks that return false. logicThreadTen does not call any of
 * the checks itself.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::logicThreadTen() { unbuilt(); }
bool VU5UnitLayer::isReadyToTaunt() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToClean() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToReborn() const { unbuilt(); return {}; }
// Independent of isReadyToReborn here: neither check calls the other.
bool VU5UnitLayer::isReadyToRebornAll() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToRepair() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToBlink() const { unbuilt(); return {}; }
