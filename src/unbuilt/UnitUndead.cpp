/*
 * Groups the undead actions of a unit, such as skeleton, bone prison and ghost steps, which all
 * call unbuilt(). The steps do not call one another, so a sequence such as begin, thread and end
 * has to be driven by the caller. Readiness checks return false.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::blink() { unbuilt(); }
bool VU5UnitLayer::isReadyToClaw() const { unbuilt(); return {}; }
void VU5UnitLayer::gangFogThread() { unbuilt(); }
void VU5UnitLayer::gangChange() { unbuilt(); }
void VU5UnitLayer::gangChangeAfterAngry() { unbuilt(); }
void VU5UnitLayer::black() { unbuilt(); }
// Returns 0 for any unit, so a switch on this type takes its case for 0, or the default if there
// is none.
int VU5UnitLayer::getSkeletonType() const { unbuilt(); return {}; }
void VU5UnitLayer::skeletonBegin(float, float) { unbuilt(); }
void VU5UnitLayer::skeletonThread() { unbuilt(); }
void VU5UnitLayer::skeletonEnd() { unbuilt(); }
void VU5UnitLayer::skeletonChargeBegin() { unbuilt(); }
void VU5UnitLayer::skeletonChargeEnd() { unbuilt(); }
void VU5UnitLayer::skeletonChainBroken() { unbuilt(); }
// The target unit is not dereferenced in this body, so null is not rejected here.
void VU5UnitLayer::skeletonSoulMoveToBomb(VU5UnitLayer*) { unbuilt(); }
void VU5UnitLayer::skeletonKingRebornAfterTime() { unbuilt(); }
void VU5UnitLayer::skeletonKingRebornAfterTime2() { unbuilt(); }
bool VU5UnitLayer::isReadyToBonePrison() const { unbuilt(); return {}; }
void VU5UnitLayer::bonePrisonAfterTime() { unbuilt(); }
void VU5UnitLayer::bonePrisonAnimate() { unbuilt(); }
// A const query that marks no unit; createBonePrison does not call it.
UnitList VU5UnitLayer::getTargetsWillBeBonePrison() const { unbuilt(); return {}; }
void VU5UnitLayer::createBonePrison() { unbuilt(); }
void VU5UnitLayer::unBonePrison() { unbuilt(); }
void VU5UnitLayer::bonePrisonDieAnimate() { unbuilt(); }
bool VU5UnitLayer::isReadyToRebornKnight() const { unbuilt(); return {}; }
void VU5UnitLayer::psykerGhostBegin() { unbuilt(); }
void VU5UnitLayer::psykerGhostEnd() { unbuilt(); }
bool VU5UnitLayer::isReadyToRake() const { unbuilt(); return {}; }
// The spelling is part of the declared name, so callers must use rakeBigin.
void VU5UnitLayer::rakeBigin() { unbuilt(); }
void VU5UnitLayer::rakeEnd() { unbuilt(); }
void VU5UnitLayer::ghostMateChenge() { unbuilt(); }
