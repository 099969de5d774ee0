/*
 * Forwards the set-up and clearing of unit properties to unbuilt(), with no order among the init
 * calls fixed by these bodies.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::initProper() { unbuilt(); }
void VU5UnitLayer::initMonsterProper() { unbuilt(); }
void VU5UnitLayer::clearProper() { unbuilt(); }
void VU5UnitLayer::initTechProper() { unbuilt(); }
void VU5UnitLayer::initBuff() { unbuilt(); }
void VU5UnitLayer::initUpInfo() { unbuilt(); }
void VU5UnitLayer::resetUpListForBasic() { unbuilt(); }
// The grade has no effect on the result: 1 and 5 both give 0.0f.
float VU5UnitLayer::getExtraProperByGrade(int) const { unbuilt(); return {}; }
