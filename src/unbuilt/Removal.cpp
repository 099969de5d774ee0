/*
 * Tower removal, device clearing and the unit process calls report themselves and leave the battle
 * layer as it was.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::unBuildTower(VU5UnitLayer*) {
    unbuilt();
}

// The pointer type picks between this overload and the unit one, so a bare nullptr fits both and
// is ambiguous.
void VU5BattleLayer::unBuildTower(VU5Field*) {
    unbuilt();
}

void VU5BattleLayer::unBuildTower2(VU5Field*) {
    unbuilt();
}

void VU5BattleLayer::clearDevices(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::processTowerReduce(VU5UnitLayer*, bool) {
    unbuilt();
}

void VU5BattleLayer::processUnitTired(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::processChooseMasks() {
    unbuilt();
}
