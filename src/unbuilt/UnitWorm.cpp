/*
 * Passes the worm's life cycle, from wormBegin to wormDie, to unbuilt() without tracking the stage
 * reached.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::wormBegin() { unbuilt(); }
void VU5UnitLayer::wormThread() { unbuilt(); }
void VU5UnitLayer::wormMove(Point) { unbuilt(); }
// Not const, and does not pass its point on to wormMove.
Point VU5UnitLayer::getNextWormPoint() { unbuilt(); return {}; }
void VU5UnitLayer::wormBallThread() { unbuilt(); }
void VU5UnitLayer::wormBallUpgrade() { unbuilt(); }
void VU5UnitLayer::wormDie() { unbuilt(); }
