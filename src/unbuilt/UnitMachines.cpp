/*
 * Implements methods that call unbuilt(), with false from the readiness queries and a
 * default-constructed list from getBatteryTargets(). Opening, closing, entering and leaving the
 * furnace record nothing, so isFurnaceReadyToBurn() answers the same before and after them.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
bool VU5UnitLayer::isFurnaceReadyToBurn() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToFurnaceDrop() const { unbuilt(); return {}; }
void VU5UnitLayer::fireFurnaceDrop() { unbuilt(); }
void VU5UnitLayer::gotoFurnace() { unbuilt(); }
void VU5UnitLayer::outFromFurnace() { unbuilt(); }
void VU5UnitLayer::openFurnaceDoor() { unbuilt(); }
void VU5UnitLayer::closeFurnaceDoor() { unbuilt(); }
void VU5UnitLayer::shineSpark() { unbuilt(); }
void VU5UnitLayer::createSparkAnimate(Point, bool) { unbuilt(); }
// The candidates come in by const reference and are left unread; the returned list is a separate
// object owned by the caller.
UnitList VU5UnitLayer::getBatteryTargets(const UnitList&) { unbuilt(); return {}; }
void VU5UnitLayer::machineReadyBegin() { unbuilt(); }
void VU5UnitLayer::machineReadyEnd() { unbuilt(); }
void VU5UnitLayer::machineReadyThread() { unbuilt(); }
bool VU5UnitLayer::isReadyToIceAttack() const { unbuilt(); return {}; }
// This name and isReadytoMissileAttack() have a small t in to, so a case-sensitive search for
// isReadyTo skips both.
bool VU5UnitLayer::isReadytoFireAttack() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadytoMissileAttack() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToFlyGear() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToFireGrenade() const { unbuilt(); return {}; }
// The target pointer and the float are unused, and isReadyToIceAttack() is not checked from here.
void VU5UnitLayer::iceMachineAnimate(VU5UnitLayer*, float) { unbuilt(); }
void VU5UnitLayer::fireMachineAnimate(VU5UnitLayer*, float) { unbuilt(); }
void VU5UnitLayer::grenadeThread() { unbuilt(); }
void VU5UnitLayer::tramCarMove() { unbuilt(); }
void VU5UnitLayer::tramCarBallThread() { unbuilt(); }
void VU5UnitLayer::rollStoneBallThread() { unbuilt(); }
// The delay is ignored and reProcessBuildThread() is not started from this body, so the two can be
// changed separately.
void VU5UnitLayer::reProcessBuildAfterTime(float) { unbuilt(); }
void VU5UnitLayer::reProcessBuildThread() { unbuilt(); }
