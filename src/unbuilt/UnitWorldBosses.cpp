/*
 * Takes the boss actions of a unit to unbuilt(), with false as the answer from each check. The
 * chimera begin and end calls set no flag here.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::worldBossUltraAnimate() { unbuilt(); }
// False even between chimeraHeadUltraBegin and chimeraHeadUltraEnd, so it cannot be used to tell
// whether the begin call was made.
bool VU5UnitLayer::isChimeraHeadInUltra() const { unbuilt(); return {}; }
void VU5UnitLayer::chimeraHeadUltraBegin() { unbuilt(); }
void VU5UnitLayer::chimeraHeadUltraEnd() { unbuilt(); }
void VU5UnitLayer::chimeraAttackAnimate(float) { unbuilt(); }
void VU5UnitLayer::ResetChimeraPosition() { unbuilt(); }
bool VU5UnitLayer::isReadyToDragonCurse() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToDragonRing() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToSnakeSleep() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToChimeraInvincible() const { unbuilt(); return {}; }
void VU5UnitLayer::fenrirThread() { unbuilt(); }
void VU5UnitLayer::fenrirBallThread() { unbuilt(); }
// No field is chosen or returned here, so the caller learns nothing about a destination.
void VU5UnitLayer::fenrirDashToRandField() { unbuilt(); }
