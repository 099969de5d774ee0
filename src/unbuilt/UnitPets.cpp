/*
 * Sends the animal and mount actions of a unit to unbuilt(), with no animation state or mounted
 * flag kept in these bodies. Only needChangeModelWhenBreak returns a value.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::bearTauntAnimateBegin() { unbuilt(); }
void VU5UnitLayer::bearTauntAnimating() { unbuilt(); }
void VU5UnitLayer::bearTauntAnimateEnd() { unbuilt(); }
void VU5UnitLayer::fireBearClaw(Point) { unbuilt(); }
void VU5UnitLayer::hedgedogRollAnimate() { unbuilt(); }
// False tells the caller to keep the current model.
bool VU5UnitLayer::needChangeModelWhenBreak() const { unbuilt(); return {}; }
void VU5UnitLayer::beginMount() { unbuilt(); }
void VU5UnitLayer::mount() { unbuilt(); }
void VU5UnitLayer::dismount() { unbuilt(); }
void VU5UnitLayer::createHorseBall() { unbuilt(); }
