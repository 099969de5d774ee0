/*
 * Implements methods that forward to unbuilt() and discard any VU5Field pointer they get. The
 * readiness queries return false and the two field getters return null, so no field passes from a
 * getter to an action unless a caller carries it.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::fogThread() { unbuilt(); }
bool VU5UnitLayer::isReadyToCreateFog() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToCreateGreenFog() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToFogHeal() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToFear() const { unbuilt(); return {}; }
void VU5UnitLayer::fogToField(VU5Field*) { unbuilt(); }
// Returns a null VU5Field pointer, which callers have to test before they dereference it.
VU5Field* VU5UnitLayer::getGreenField() const { unbuilt(); return {}; }
void VU5UnitLayer::greenFogToField(VU5Field*) { unbuilt(); }
// A separate function, not an overload of greenFogToField(): the two share a signature, so only
// the name tells them apart.
void VU5UnitLayer::greenFogToField2(VU5Field*) { unbuilt(); }
void VU5UnitLayer::MiasmaFogToField(VU5Field*) { unbuilt(); }
VU5Field* VU5UnitLayer::getFearField() const { unbuilt(); return {}; }
void VU5UnitLayer::blinkAndFear(VU5Field*) { unbuilt(); }
void VU5UnitLayer::blackFogToField(VU5Field*) { unbuilt(); }
void VU5UnitLayer::blackFogToFieldOnce(VU5Field*) { unbuilt(); }
// Takes no field, unlike blackFogToField(), so the two cannot be swapped without changing the
// call.
void VU5UnitLayer::blackFogToField2() { unbuilt(); }
void VU5UnitLayer::fogCallerBlinkAfterTime() { unbuilt(); }
void VU5UnitLayer::arcDemonThread() { unbuilt(); }
void VU5UnitLayer::arcDemonStone() { unbuilt(); }
void VU5UnitLayer::castRedFogs() { unbuilt(); }
void VU5UnitLayer::cancelRedFogs() { unbuilt(); }
