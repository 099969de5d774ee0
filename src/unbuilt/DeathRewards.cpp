/*
 * Routes a unit's death and the landings to unbuilt(). processUnitDead does not call
 * markBossDefeated here, so a boss's death is not marked through it.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::processUnitDead(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::stelaeLanding(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::stelaeLanding2(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::markBossDefeated() {
    unbuilt();
}
