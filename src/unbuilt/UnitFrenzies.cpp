/*
 * Void methods that each make one call to unbuilt(). Flags and floats are accepted and ignored,
 * and no berserk, burst or peace state is stored, so the ending methods have nothing from the
 * starting ones to reverse.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::berserk(bool) { unbuilt(); }
void VU5UnitLayer::berserkAnimate() { unbuilt(); }
void VU5UnitLayer::berserkThread() { unbuilt(); }
void VU5UnitLayer::unBerserk() { unbuilt(); }
// Void, although cant is used elsewhere in this class for bool queries such as cantAction().
void VU5UnitLayer::cantBerserkThread() { unbuilt(); }
void VU5UnitLayer::berserkFlameAnimateAngry(float, float) { unbuilt(); }
void VU5UnitLayer::berserkFlameAnimateIdle() { unbuilt(); }
void VU5UnitLayer::berserkFlameAnimateAttack(bool) { unbuilt(); }
void VU5UnitLayer::berserkRoar() { unbuilt(); }
// Neither float has a name; a body that needs them must name them here, which does not require the
// header to change.
void VU5UnitLayer::berserkBlast(float, float) { unbuilt(); }
void VU5UnitLayer::unBerserkBlast() { unbuilt(); }
void VU5UnitLayer::startBurst() { unbuilt(); }
void VU5UnitLayer::endBurst() { unbuilt(); }
void VU5UnitLayer::startPeace(float, float) { unbuilt(); }
void VU5UnitLayer::endPeace() { unbuilt(); }
void VU5UnitLayer::killingBegin() { unbuilt(); }
void VU5UnitLayer::killingEnd() { unbuilt(); }
