/*
 * Reborn, advance and recover operations report a defect and leave corpses, skeletons and fields
 * as they are; the two recover getters also return a fixed default.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::fireReborn(VU5UnitLayer*, VU5Corpse*) {
    unbuilt();
}

void VU5BattleLayer::createRebornSkeleton(VU5UnitLayer*, int, Point) {
    unbuilt();
}

void VU5BattleLayer::fireRebornSkeletonKnight(VU5UnitLayer*, VU5Corpse*) {
    unbuilt();
}

void VU5BattleLayer::buildRebornSkeleton(int, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::rebornAdvance(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::advanceReborns(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::processRebornsAdvance(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::createUnitFromSkeleton(int, VU5Field*) {
    unbuilt();
}

int VU5BattleLayer::getRecoverType(int) {
    unbuilt();
    // 0 for each input, not a mapping of the argument.
    return {};
}

VU5Field* VU5BattleLayer::getRecoverField(int, VU5Field*) {
    unbuilt();
    // Null, not the field passed in, so the result cannot stand in for it.
    return {};
}
