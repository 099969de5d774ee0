/*
 * Defines methods that hand control to unbuilt() and ignore their arguments. Queries give false,
 * the lookup gives null and the position getter gives a default-constructed Point. None of the
 * actions keeps anything that a later query could see.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::callDragons() { unbuilt(); }
// The Point argument is not passed through: the result is built from {} whatever the two ints and
// the point are.
Point VU5UnitLayer::getDragonOriginPosition(int, int, Point) { unbuilt(); return {}; }
// Gives null for every index, including 0, so callers must check before dereferencing.
VU5UnitLayer* VU5UnitLayer::getDragon(int) const { unbuilt(); return {}; }
void VU5UnitLayer::dragonMoveTo(Point) { unbuilt(); }
void VU5UnitLayer::dragonBreathAnimate(float) { unbuilt(); }
void VU5UnitLayer::dragonCharge() { unbuilt(); }
void VU5UnitLayer::dragonChargeAnimate(float, bool, float) { unbuilt(); }
void VU5UnitLayer::dragonLaser() { unbuilt(); }
void VU5UnitLayer::dragonUp() { unbuilt(); }
void VU5UnitLayer::dragonDown() { unbuilt(); }
bool VU5UnitLayer::isReadyToAirBomb() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToFrostCoffin() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToFireShadowFear() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToLavaRoad() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToDragonBlood() const { unbuilt(); return {}; }
// The id is ignored, so the answer is false for each magic asked about.
bool VU5UnitLayer::isLearnMagic(int) const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToMagicRune() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToMagicRiot() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToMagicStorm() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToMagicBlink() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToTwisteNether() const { unbuilt(); return {}; }
void VU5UnitLayer::sorbDevilStone() { unbuilt(); }
// The float is dropped and this body does not arrange for magicRiotEnd(), so a caller cannot count
// on the end being triggered from here.
void VU5UnitLayer::magicRiotBegin(float) { unbuilt(); }
void VU5UnitLayer::magicRiotEnd() { unbuilt(); }
void VU5UnitLayer::magicBlinkThread() { unbuilt(); }
