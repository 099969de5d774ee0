/*
 * A set of void methods, each consisting of a call to unbuilt(). They hold no state between calls,
 * so a start and a stop method do not know of each other.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::dive() { unbuilt(); }
// Does not go through dive() or unDive(); a change to either of those will not carry over to this
// method.
void VU5UnitLayer::diveAndUnwater() { unbuilt(); }
void VU5UnitLayer::unDive() { unbuilt(); }
void VU5UnitLayer::diveAfter() { unbuilt(); }
void VU5UnitLayer::fireStealOver() { unbuilt(); }
void VU5UnitLayer::enemyTeamAttackEnd() { unbuilt(); }
void VU5UnitLayer::throwBomb() { unbuilt(); }
void VU5UnitLayer::throwBombThread() { unbuilt(); }
// True and false lead to the same call, as the flag has no name and no use.
void VU5UnitLayer::bombEffect(bool) { unbuilt(); }
void VU5UnitLayer::bombTimeThread() { unbuilt(); }
void VU5UnitLayer::stopBombThread() { unbuilt(); }
void VU5UnitLayer::showActiveBomb() { unbuilt(); }
void VU5UnitLayer::hideActiveBomb() { unbuilt(); }
void VU5UnitLayer::linkMaskDancerAfterTime() { unbuilt(); }
void VU5UnitLayer::resetMaskDancerAfterTime() { unbuilt(); }
