/*
 * Supplies VU5UnitLayer methods whose whole effect is the call to unbuilt(). The readiness queries
 * then answer false, and the two methods with richer results return default-constructed objects.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::createBirth(const std::vector<Point>&, int, int) { unbuilt(); }
void VU5UnitLayer::initSpiderBirthCount() { unbuilt(); }
// Does not touch a counter, so calling it leaves the answer of isReadyToHatch() as it was.
void VU5UnitLayer::resetSpiderHatchCount() { unbuilt(); }
bool VU5UnitLayer::isReadyToSpiderBirth() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToHatch() const { unbuilt(); return {}; }
void VU5UnitLayer::setQueenEffectVisible(bool) { unbuilt(); }
void VU5UnitLayer::queenEffectAnimate() { unbuilt(); }
bool VU5UnitLayer::isReadyToSlimeHeal() const { unbuilt(); return {}; }
void VU5UnitLayer::slimeHealBegin() { unbuilt(); }
void VU5UnitLayer::slimeHealEnd() { unbuilt(); }
void VU5UnitLayer::forSlimeKingThread() { unbuilt(); }
void VU5UnitLayer::resetMonsterCharkramCount() { unbuilt(); }
bool VU5UnitLayer::isReadyToMonsterCharkram() const { unbuilt(); return {}; }
void VU5UnitLayer::resetBindControlCount() { unbuilt(); }
bool VU5UnitLayer::isReadyToBindControl() const { unbuilt(); return {}; }
// The result is a new default-constructed UnitList, not a filtered copy of the one passed in;
// neither the list nor the int is looked at.
UnitList VU5UnitLayer::getWatcherGuardTauntTargets(const UnitList&, int) { unbuilt(); return {}; }
GridPath VU5UnitLayer::getSneakMasterPath() const { unbuilt(); return {}; }
