/*
 * Runs the swing, wheel and dodge animation calls through unbuilt(). Three of the wheel members
 * return a float and the others return nothing, so they are not interchangeable for a caller that
 * needs the number.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::meleeAnimate(float) { unbuilt(); }
void VU5UnitLayer::pushAnimate(float) { unbuilt(); }
void VU5UnitLayer::slamAnimate(float) { unbuilt(); }
// The result does not depend on the argument: wheelAnimate(1.5f) gives 0.0f.
float VU5UnitLayer::wheelAnimate(float) { unbuilt(); return {}; }
float VU5UnitLayer::roseWheelAnimate(float) { unbuilt(); return {}; }
float VU5UnitLayer::guanyuWheelAnimate(float) { unbuilt(); return {}; }
void VU5UnitLayer::darkWheelAnimate(float) { unbuilt(); }
void VU5UnitLayer::evolWheelAnimate(float) { unbuilt(); }
void VU5UnitLayer::darkWheelAnimate2() { unbuilt(); }
void VU5UnitLayer::endWheel(float) { unbuilt(); }
// Starts no thread in this body; it runs on the caller's thread.
void VU5UnitLayer::NextWheelThread() { unbuilt(); }
void VU5UnitLayer::chargeAnimate() { unbuilt(); }
void VU5UnitLayer::dodgeAnimate() { unbuilt(); }
void VU5UnitLayer::dodgeAnimateOnce() { unbuilt(); }
