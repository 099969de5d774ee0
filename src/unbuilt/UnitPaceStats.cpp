/*
 * Answers the action and attack range queries with zero after calling unbuilt().
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
float VU5UnitLayer::getActionMaxBasic() const { unbuilt(); return {}; }
// Returns an int where getActionMaxBasic returns a float, so a fractional value would be truncated
// on return.
int VU5UnitLayer::getActionMax() const { unbuilt(); return {}; }
float VU5UnitLayer::getAttackRangeBasic() const { unbuilt(); return {}; }
float VU5UnitLayer::getAttackRange() const { unbuilt(); return {}; }
