/*
 * Each dungeon build or clean-up call is reported as a defect through unbuilt(), and the build
 * also hands back a null unit.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

VU5UnitLayer* VU5BattleLayer::buildMonsterDungeon(bool, int, int, int, int, VU5Field*) {
    // The default argument of unbuilt() is evaluated at this call, so the report names this method
    // and not unbuilt() itself.
    unbuilt();
    return {};
}

void VU5BattleLayer::cleanDungeonBattle() {
    unbuilt();
}

void VU5BattleLayer::cleanDungeonBuff() {
    unbuilt();
}
