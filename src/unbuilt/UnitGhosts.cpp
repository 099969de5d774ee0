/*
 * Defines methods that call unbuilt() and keep neither the units, the field nor the point they
 * receive. The three bool queries then return false, regardless of which begin or end method ran
 * before.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::ghostBegin() { unbuilt(); }
void VU5UnitLayer::realGhostBegin() { unbuilt(); }
void VU5UnitLayer::armyGhostBegin() { unbuilt(); }
void VU5UnitLayer::createGhost(VU5Field*) { unbuilt(); }
void VU5UnitLayer::ghostEnd() { unbuilt(); }
// The sense is negative: false means not prevented, so a caller testing !cantAvatar(n) goes ahead
// for any n.
bool VU5UnitLayer::cantAvatar(int) { unbuilt(); return {}; }
// The pointer is not stored, so this body creates no lifetime tie to the target.
void VU5UnitLayer::setStampTarget(VU5UnitLayer*) { unbuilt(); }
void VU5UnitLayer::cleanStampTarget() { unbuilt(); }
bool VU5UnitLayer::isReadyToFinishAim() const { unbuilt(); return {}; }
bool VU5UnitLayer::hasAlreadyChange(int) const { unbuilt(); return {}; }
void VU5UnitLayer::soulLineBegin(VU5UnitLayer*) { unbuilt(); }
void VU5UnitLayer::soulLineEnd() { unbuilt(); }
void VU5UnitLayer::drawGreenLine() { unbuilt(); }
void VU5UnitLayer::drawPurpleLine() { unbuilt(); }
void VU5UnitLayer::clearPurpleLine() { unbuilt(); }
void VU5UnitLayer::sorbBegin(Point) { unbuilt(); }
void VU5UnitLayer::sorbEnd() { unbuilt(); }
