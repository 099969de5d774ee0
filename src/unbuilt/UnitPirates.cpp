/*
 * Gathers the pirate-themed actions of a unit, each of which calls unbuilt(). The readiness checks
 * then return false, so a caller that tests them first would skip the matching action. Nothing in
 * the actions repeats those checks, which leaves the gating to the caller.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::unSailorRising() { unbuilt(); }
bool VU5UnitLayer::isReadyToBucket() const { unbuilt(); return {}; }
void VU5UnitLayer::goBuckets() { unbuilt(); }
void VU5UnitLayer::bucketThread() { unbuilt(); }
bool VU5UnitLayer::canGetOnBucket() const { unbuilt(); return {}; }
// Returns nothing in spite of its "get" prefix, and uses neither argument; canGetOnBucket is not
// consulted here.
void VU5UnitLayer::getOnBucket(int, float) { unbuilt(); }
void VU5UnitLayer::getDownBucket() { unbuilt(); }
bool VU5UnitLayer::isReadyToGetConnon() const { unbuilt(); return {}; }
// An action, not an accessor: there is no cannon to receive from this call.
void VU5UnitLayer::getCannon() { unbuilt(); }
void VU5UnitLayer::offCannon() { unbuilt(); }
bool VU5UnitLayer::isReadyToSummonSailor() const { unbuilt(); return {}; }
void VU5UnitLayer::summonSailor() { unbuilt(); }
bool VU5UnitLayer::isReadyToRum() const { unbuilt(); return {}; }
void VU5UnitLayer::rum() { unbuilt(); }
void VU5UnitLayer::rumHeal() { unbuilt(); }
void VU5UnitLayer::fixThread() { unbuilt(); }
// The field pointer is not dereferenced in this body, so null takes the same path as a real field.
void VU5UnitLayer::fix(VU5Field*) { unbuilt(); }
void VU5UnitLayer::unFix() { unbuilt(); }
void VU5UnitLayer::captainLaugh() { unbuilt(); }
void VU5UnitLayer::captainDoubt() { unbuilt(); }
void VU5UnitLayer::captainWander() { unbuilt(); }
bool VU5UnitLayer::isReadyToOcopusAction() const { unbuilt(); return {}; }
void VU5UnitLayer::roarAll() { unbuilt(); }
void VU5UnitLayer::ink() { unbuilt(); }
bool VU5UnitLayer::isReadyToInk() const { unbuilt(); return {}; }
// The float is not used as a delay here, and ink() is not called from this body.
void VU5UnitLayer::inkAfterTime(float) { unbuilt(); }
void VU5UnitLayer::inkThread() { unbuilt(); }
void VU5UnitLayer::inked(float) { unbuilt(); }
void VU5UnitLayer::unInked() { unbuilt(); }
