/*
 * Unit animation calls report a defect and run no action; the two that return a float give 0.0.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::idleAnimate() { unbuilt(); }
void VU5UnitLayer::walkAnimate() { unbuilt(); }
// The 0.0 is not worked out from the two floats, so a step delayed by this result would start at
// once.
float VU5UnitLayer::attackAnimate(float, float) { unbuilt(); return {}; }
void VU5UnitLayer::doAnimateAfterAttack() { unbuilt(); }
// 0.0 whatever is passed, so a removal timed by this value would not wait.
float VU5UnitLayer::dieAnimate(float) { unbuilt(); return {}; }
void VU5UnitLayer::tiredAnimate() { unbuilt(); }
void VU5UnitLayer::tire() { unbuilt(); }
void VU5UnitLayer::stand() { unbuilt(); }
void VU5UnitLayer::skillAnimate() { unbuilt(); }
void VU5UnitLayer::shadowCastAnimate() { unbuilt(); }
void VU5UnitLayer::shieldAnimate(float) { unbuilt(); }
void VU5UnitLayer::chopAnimate(float, bool) { unbuilt(); }
void VU5UnitLayer::callerAnimate() { unbuilt(); }
void VU5UnitLayer::fixAnimate() { unbuilt(); }
void VU5UnitLayer::appearAnimate() { unbuilt(); }
void VU5UnitLayer::showAnimate() { unbuilt(); }
void VU5UnitLayer::testAnimate() { unbuilt(); }
void VU5UnitLayer::test() { unbuilt(); }
