/*
 * Takes in the protective and boosting actions of a unit and calls unbuilt() for each. The up and
 * down pairs share no counter or flag in these bodies, so a second defenseUp is not told apart
 * from the first. The readiness checks return false.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::defenseUp() { unbuilt(); }
void VU5UnitLayer::defenseDown() { unbuilt(); }
void VU5UnitLayer::dismissShield() { unbuilt(); }
void VU5UnitLayer::heavenArmour() { unbuilt(); }
void VU5UnitLayer::heavenArmourAll() { unbuilt(); }
void VU5UnitLayer::holyUp(float) { unbuilt(); }
void VU5UnitLayer::holyEnd() { unbuilt(); }
void VU5UnitLayer::holySoulStartAfterTime() { unbuilt(); }
void VU5UnitLayer::battleUp() { unbuilt(); }
void VU5UnitLayer::battleUp2(float) { unbuilt(); }
// The float sets no timer here; the call to unbuilt() is immediate.
void VU5UnitLayer::actionAdvanceAfterTime(float) { unbuilt(); }
void VU5UnitLayer::actionAdvanceAnimateThread() { unbuilt(); }
void VU5UnitLayer::fireShiledWall() { unbuilt(); }
void VU5UnitLayer::StopShiledWall() { unbuilt(); }
void VU5UnitLayer::ShiledWallStart(float) { unbuilt(); }
// Keeps its capital first letter, as do StopShiledWall and ShiledWallStart; the spelling has to
// match the class declaration exactly for the definition to compile.
void VU5UnitLayer::ShiledWallEnd() { unbuilt(); }
bool VU5UnitLayer::isReadyToGlowShield() const { unbuilt(); return {}; }
void VU5UnitLayer::showGlowShieldEffect() { unbuilt(); }
void VU5UnitLayer::hideGlowShieldEffect() { unbuilt(); }
void VU5UnitLayer::hornEffect(int) { unbuilt(); }
// Neither argument is added to a total here, so two calls leave no sum behind in this body.
void VU5UnitLayer::addHornEnergy(int, Point) { unbuilt(); }
void VU5UnitLayer::blooadBurstEnd() { unbuilt(); }
bool VU5UnitLayer::isReadyToRebornTeamMate() const { unbuilt(); return {}; }
// Does not ask isReadyToRebornTeamMate first, so that test belongs to the caller.
void VU5UnitLayer::RebornRandomTeamMate() { unbuilt(); }
void VU5UnitLayer::tianyuLogic() { unbuilt(); }
bool VU5UnitLayer::isReadyToPlumeDemageAddition() const { unbuilt(); return {}; }
