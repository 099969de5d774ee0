/*
 * A group of const getters that call unbuilt() and return a zero. The results are literal zeros of
 * type int or float and are not computed from a level, a table or each other.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
float VU5UnitLayer::getDragonDemageGrow() const { unbuilt(); return {}; }
float VU5UnitLayer::getDragonHpGrow() const { unbuilt(); return {}; }
int VU5UnitLayer::getDragonOriginDemage() const { unbuilt(); return {}; }
int VU5UnitLayer::getDragonOriginHp() const { unbuilt(); return {}; }
// With a cost of 0, an affordability test such as owned >= cost passes even for an owner with
// nothing, because 0 >= 0 is true.
int VU5UnitLayer::getUpgradeCostFrostPiece() const { unbuilt(); return {}; }
int VU5UnitLayer::getDragonChargeBall() const { unbuilt(); return {}; }
float VU5UnitLayer::getDragonChargeHeight() const { unbuilt(); return {}; }
int VU5UnitLayer::getShadowGhostLimit() const { unbuilt(); return {}; }
float VU5UnitLayer::getLaserContinueTime() const { unbuilt(); return {}; }
// The count comes back as a float, so comparing it with an int converts the int first.
float VU5UnitLayer::getDragonLaserCountMax() const { unbuilt(); return {}; }
