/*
 * Void methods whose bodies are a call to unbuilt(). Lights are taken by const reference and are
 * neither copied nor queued, so processLights() has no input left by getLight().
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::lit() { unbuilt(); }
void VU5UnitLayer::unLit() { unbuilt(); }
void VU5UnitLayer::thunder() { unbuilt(); }
void VU5UnitLayer::bigThunder() { unbuilt(); }
void VU5UnitLayer::initLightBalls() { unbuilt(); }
void VU5UnitLayer::updateLightingPoint() { unbuilt(); }
void VU5UnitLayer::setLightBallVisible(bool) { unbuilt(); }
void VU5UnitLayer::addLightingPoint(float) { unbuilt(); }
// Returns void: the light is received as an argument, not fetched for the caller.
void VU5UnitLayer::getLight(const VU5Light&) { unbuilt(); }
void VU5UnitLayer::processLights() { unbuilt(); }
// Neither the light nor the target unit is read, so a null target is not dereferenced here.
void VU5UnitLayer::lightTo(const VU5Light&, VU5UnitLayer*) { unbuilt(); }
void VU5UnitLayer::lightThread() { unbuilt(); }
void VU5UnitLayer::QiAdd(float) { unbuilt(); }
void VU5UnitLayer::adjustQiBalls() { unbuilt(); }
