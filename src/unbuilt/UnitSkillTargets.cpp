/*
 * Picks targets for skills through members that call unbuilt() and then return an empty-brace
 * result. Single-target calls give null, counts and distances give 0, and the candidate lists
 * passed in are not searched. Callers must therefore accept "no target" as a normal answer.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
VU5UnitLayer* VU5UnitLayer::getHealTarget() { unbuilt(); return {}; }
UnitList VU5UnitLayer::getHealTargets(int) { unbuilt(); return {}; }
VU5UnitLayer* VU5UnitLayer::getRepairTarget() { unbuilt(); return {}; }
VU5UnitLayer* VU5UnitLayer::getCleanTarget() { unbuilt(); return {}; }
VU5UnitLayer* VU5UnitLayer::getRebornTarget() const { unbuilt(); return {}; }
VU5UnitLayer* VU5UnitLayer::getAvatarTarget() const { unbuilt(); return {}; }
// The int does not limit or size the returned list in this body.
UnitList VU5UnitLayer::getMindControlFriends(const UnitList&, int) const { unbuilt(); return {}; }
UnitList VU5UnitLayer::getMissileTargets(int) const { unbuilt(); return {}; }
VU5UnitLayer* VU5UnitLayer::getGrenadeTarget() const { unbuilt(); return {}; }
UnitList VU5UnitLayer::getLightAllTargets(const UnitList&) { unbuilt(); return {}; }
UnitList VU5UnitLayer::getLightAll2Targets(const UnitList&) { unbuilt(); return {}; }
VU5UnitLayer* VU5UnitLayer::getTargetNoSlow(const UnitList&) { unbuilt(); return {}; }
VU5UnitLayer* VU5UnitLayer::getTargetNoSteal(const UnitList&) { unbuilt(); return {}; }
// Returns a number, not a list, so the units behind the count cannot be reached through it.
int VU5UnitLayer::getKillStrikeEnermys() { unbuilt(); return {}; }
int VU5UnitLayer::getRangeEnemys() const { unbuilt(); return {}; }
VU5Field* VU5UnitLayer::gettargetField(const UnitList&) const { unbuilt(); return {}; }
VU5UnitLayer* VU5UnitLayer::getCrashTarget(const UnitList&) const { unbuilt(); return {}; }
// Index 0 does not prove that a target exists. Compare it with the size of the list before
// indexing, because element 0 of an empty list is out of bounds.
int VU5UnitLayer::getChargeTargetIndex(Point) const { unbuilt(); return {}; }
// Not const, while getChargeDirectionPvp is, so only the latter can be called on a const unit.
Point VU5UnitLayer::getChargeDirection(const UnitList&, int) { unbuilt(); return {}; }
Point VU5UnitLayer::getChargeDirectionPvp(const UnitList&) const { unbuilt(); return {}; }
float VU5UnitLayer::getChargetDistance() const { unbuilt(); return {}; }
// A count held as a float: convert it before using it as an index or an exact loop bound.
float VU5UnitLayer::getChargeCount() const { unbuilt(); return {}; }
bool VU5UnitLayer::canBeCrashInPvP() const { unbuilt(); return {}; }
// Gives null whichever flag is passed.
VU5Field* VU5UnitLayer::getCrashPointInPvp(bool) const { unbuilt(); return {}; }
