/*
 * Holds a run of const, parameterless bool queries followed by void actions, each made of a call
 * to unbuilt(). The queries go on to return false, and none of them consults a timer, a counter or
 * another query. The actions do not call one another either.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
bool VU5UnitLayer::isReadyToFrostRing() const { unbuilt(); return {}; }
// return {} in a bool function yields false, so an if on this query skips its branch. The return
// must stay after unbuilt(): should that call come back, running off the end of a non-void
// function is undefined behaviour.
bool VU5UnitLayer::isReadyToTransMonster() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToFireSnowBall() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToIceSeal() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToIceStorm() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToDemonSkin() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToSuccubus() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToHellFireAside() const { unbuilt(); return {}; }
// Spelled Quita, while the methods further down use quinta; a text search for one form will not
// find the other.
bool VU5UnitLayer::isReadyToQuitaWave() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToCallSoldier() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToCallDemon() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToFireCountdownDead() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToFireMiasma() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToFireHotWar() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToHotWave() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToBurningEarth() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToDevilMeteor() const { unbuilt(); return {}; }
void VU5UnitLayer::quintaChangeType() { unbuilt(); }
void VU5UnitLayer::quintaChangeThread() { unbuilt(); }
// Both floats are dropped, and nothing is recorded for iceGhostEnd() to undo.
void VU5UnitLayer::iceGhostBegin(float, float) { unbuilt(); }
void VU5UnitLayer::iceGhostEnd() { unbuilt(); }
void VU5UnitLayer::conveyPointAfterTime() { unbuilt(); }
void VU5UnitLayer::voidTerrorBlinkThreadAfterTime() { unbuilt(); }
void VU5UnitLayer::billyAppearAfterTime() { unbuilt(); }
void VU5UnitLayer::billyConveyAfterTime() { unbuilt(); }
