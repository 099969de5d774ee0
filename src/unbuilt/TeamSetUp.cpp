/*
 * PvP team set-up and building calls report themselves; initPvp() does not lead on to
 * initPvpTeam() or initOneTeam(), and the tower and skeleton king builders hand back null.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::initPvp() {
    unbuilt();
}

void VU5BattleLayer::initPvpTeam() {
    unbuilt();
}

void VU5BattleLayer::initOneTeam(bool) {
    unbuilt();
}

VU5UnitLayer* VU5BattleLayer::buildTowerPvp(bool, int, VU5Field*) {
    unbuilt();
    return {};
}

VU5UnitLayer* VU5BattleLayer::buildSkeletonKingPvp(bool, int, VU5Field*) {
    unbuilt();
    return {};
}

VU5Field* VU5BattleLayer::getPvpCanBuildField(bool, bool) {
    unbuilt();
    // Null for all four combinations of the flags.
    return {};
}

void VU5BattleLayer::buildCraftsManDevicesPvp(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::buildHunterPetsPvp(VU5UnitLayer*) {
    unbuilt();
}
