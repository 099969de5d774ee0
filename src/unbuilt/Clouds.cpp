/*
 * Passes clouds, brambles and the night map to unbuilt(), for both the battle layer and the cell.
 * moveCloud is not made of unCloud and setCloud here.
 */
#include "battle/VU5BattleLayer.h"
#include "battle/field/VU5Field.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::setCloud(VU5Field*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::moveCloud(VU5Field*, VU5Field*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::unCloud(VU5Field*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::initBramble() {
    unbuilt();
}

void VU5BattleLayer::setNightMap() {
    unbuilt();
}

void VU5Field::addBramble(int, VU5BattleLayer*) {
    unbuilt();
}
