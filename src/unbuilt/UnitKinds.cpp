/*
 * Classification queries that call unbuilt() and return false, or zero for the int getters. They
 * do not look at a unit type, so every unit gives the same answers. Related queries do not build
 * on each other.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
bool VU5UnitLayer::isFighter() const { unbuilt(); return {}; }
bool VU5UnitLayer::isMachine() const { unbuilt(); return {}; }
// Returns false without consulting isCloseMelee(); code that takes not melee to mean ranged will
// go down its ranged branch.
bool VU5UnitLayer::isMelee() const { unbuilt(); return {}; }
bool VU5UnitLayer::isCloseMelee() const { unbuilt(); return {}; }
bool VU5UnitLayer::isCarom() const { unbuilt(); return {}; }
bool VU5UnitLayer::isUnite() const { unbuilt(); return {}; }
bool VU5UnitLayer::canSneak() const { unbuilt(); return {}; }
bool VU5UnitLayer::isBreak() const { unbuilt(); return {}; }
bool VU5UnitLayer::canBreak() const { unbuilt(); return {}; }
bool VU5UnitLayer::canBeInflame() const { unbuilt(); return {}; }
bool VU5UnitLayer::isHigh() const { unbuilt(); return {}; }
bool VU5UnitLayer::isThrowHammer() const { unbuilt(); return {}; }
bool VU5UnitLayer::isChangeSthWhenMoving() const { unbuilt(); return {}; }
bool VU5UnitLayer::hasBuff() const { unbuilt(); return {}; }
// The value is 0 for each unit, so a switch on it reaches case 0 if there is one, and default
// otherwise.
int VU5UnitLayer::getMonsterType() const { unbuilt(); return {}; }
int VU5UnitLayer::getStealLevel() const { unbuilt(); return {}; }
int VU5UnitLayer::getBodySize() const { unbuilt(); return {}; }
int VU5UnitLayer::getDangerCoefficient() const { unbuilt(); return {}; }
// Also a negative query: false means the unit passes as valid.
bool VU5UnitLayer::isInvalidUnit() const { unbuilt(); return {}; }
// Lacks the const that the other methods in this group carry, so the qualifier must not be added
// here alone without the header.
int VU5UnitLayer::getBallType() { unbuilt(); return {}; }
