/*
 * Summoning, type changes and ship or water effects report a defect and leave units and fields
 * unchanged.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::createSkeleton(VU5Field*) {
    unbuilt();
}

void VU5BattleLayer::createJoker(VU5Field*) {
    unbuilt();
}

void VU5BattleLayer::fireRebornSkeletonKnightByKunta(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::frostWitchTransMonster(VU5UnitLayer*, int) {
    unbuilt();
}

void VU5BattleLayer::fireSnowBall(VU5UnitLayer*) {
    unbuilt();
}

UnitList VU5BattleLayer::getChangeMineTargets(VU5UnitLayer*, int) {
    unbuilt();
    // A default list; the unit and the int do not narrow or widen it.
    return {};
}

// The unit keeps its present type.
void VU5BattleLayer::changeUnitType(VU5UnitLayer*, int, int) {
    unbuilt();
}

void VU5BattleLayer::processMonsterOnShip(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::pirateWaterEffect(VU5Field*, VU5Field*) {
    unbuilt();
}
