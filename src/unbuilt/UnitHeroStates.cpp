/*
 * Consists of void methods that call unbuilt(), with getNextTrick() as the one that returns a
 * value. Durations and amounts given as floats are ignored, and no buff is recorded. Begin and end
 * methods can therefore be called in either order with no difference in these bodies.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::setTricks() { unbuilt(); }
// Returns 0 on each call; it does not step through anything that setTricks() prepared.
int VU5UnitLayer::getNextTrick() { unbuilt(); return {}; }
void VU5UnitLayer::rose(float) { unbuilt(); }
void VU5UnitLayer::stramonium(float) { unbuilt(); }
// Capitalised, unlike rose(), stramonium() and violet(), and the call has to match that.
void VU5UnitLayer::Laurel(float) { unbuilt(); }
void VU5UnitLayer::violet(float) { unbuilt(); }
void VU5UnitLayer::critActionBegin(float, float) { unbuilt(); }
void VU5UnitLayer::critActionEnd() { unbuilt(); }
void VU5UnitLayer::phantomBladeUltraBegin() { unbuilt(); }
void VU5UnitLayer::phantomBladeUltraEnd() { unbuilt(); }
void VU5UnitLayer::MustKnifeFanStart() { unbuilt(); }
void VU5UnitLayer::MustKnifeFanEnd() { unbuilt(); }
void VU5UnitLayer::crazyEyeBuffBegin(float) { unbuilt(); }
void VU5UnitLayer::crazyEyeBuffEnd() { unbuilt(); }
void VU5UnitLayer::flameDeadlyBuffBegin() { unbuilt(); }
void VU5UnitLayer::flameDeadlyBuffEnd() { unbuilt(); }
void VU5UnitLayer::dragonWhistleBegin(float) { unbuilt(); }
void VU5UnitLayer::dragonWhistleEnd() { unbuilt(); }
void VU5UnitLayer::xingHuiAdd(float) { unbuilt(); }
// Both floats are dropped, and yueYaoActionEnd() is not scheduled from here.
void VU5UnitLayer::yueYaoActionBegin(float, float) { unbuilt(); }
void VU5UnitLayer::yueYaoActionEnd() { unbuilt(); }
void VU5UnitLayer::avengeAvatarBegin() { unbuilt(); }
void VU5UnitLayer::avengeAvatarEnd() { unbuilt(); }
