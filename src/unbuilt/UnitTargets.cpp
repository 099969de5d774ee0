/*
 * Answers targeting queries with null, zero, false or an empty-brace list after calling unbuilt().
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
bool VU5UnitLayer::isDisregard() const { unbuilt(); return {}; }
int VU5UnitLayer::getThreatPoint(const VU5UnitLayer*) const { unbuilt(); return {}; }
VU5UnitLayer* VU5UnitLayer::getTarget(const UnitList&, int) { unbuilt(); return {}; }
UnitList VU5UnitLayer::getTargets(const UnitList&, int) { unbuilt(); return {}; }
// The return type needs its class prefix, because it is read before the VU5UnitLayer:: in front of
// the function name opens the class scope.
VU5UnitLayer::SideTargets VU5UnitLayer::getSideTargets(const UnitList&) { unbuilt(); return {}; }
VU5UnitLayer* VU5UnitLayer::getTauntTarget(const UnitList&) { unbuilt(); return {}; }
bool VU5UnitLayer::isNoAttackLimit() { unbuilt(); return {}; }
