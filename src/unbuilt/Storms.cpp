/*
 * Storm and fog operations each end at a defect report, with no field changed.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::stormSmall(VU5Field*) {
    unbuilt();
}

void VU5BattleLayer::stormThread() {
    unbuilt();
}

void VU5BattleLayer::stormGod(Point) {
    unbuilt();
}

void VU5BattleLayer::fogDemonBegin() {
    unbuilt();
}

void VU5BattleLayer::createFogRound(VU5UnitLayer*, int) {
    unbuilt();
}

VU5Field* VU5BattleLayer::getNoFogField() {
    unbuilt();
    // Null, which here does not mean that fog covers the map.
    return {};
}

void VU5BattleLayer::fogCallerSpread(VU5UnitLayer*) {
    unbuilt();
}
