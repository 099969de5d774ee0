/*
 * Sends both ultra calls to unbuilt(); doUltra does not call arrowMeteorAnimate.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::doUltra() { unbuilt(); }
void VU5UnitLayer::arrowMeteorAnimate() { unbuilt(); }
