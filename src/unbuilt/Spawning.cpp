/*
 * Monster, operator, bomber, rogue, statue and stone creators report a defect; those with a result
 * hand back null or a default list, and no unit joins the battle here.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

VU5UnitLayer* VU5BattleLayer::createMonsterOnPosition(int, int, Point) {
    unbuilt();
    return {};
}

VU5UnitLayer* VU5BattleLayer::createMonsterOnPositionToEnd(int, int, Point, Point) {
    unbuilt();
    // Null, and neither point is used.
    return {};
}

UnitList VU5BattleLayer::createMonstersAround(VU5UnitLayer*, int, int, int) {
    unbuilt();
    // A default UnitList, so callers cannot count on a size taken from the int arguments.
    return {};
}

VU5UnitLayer* VU5BattleLayer::createGhostDemonOnPosition(VU5UnitLayer*, Point) {
    unbuilt();
    return {};
}

void VU5BattleLayer::checkGhostMonsterDead(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::createOperator(int, int, Point, const PointPath&) {
    unbuilt();
}

void VU5BattleLayer::createBomberFrom(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::createBomber(int) {
    unbuilt();
}

void VU5BattleLayer::createRogue(int) {
    unbuilt();
}

VU5UnitLayer* VU5BattleLayer::createStatue(VU5Field*, int, int) {
    unbuilt();
    return {};
}

void VU5BattleLayer::createStone(VU5Field*) {
    unbuilt();
}

void VU5BattleLayer::createStone2(VU5Field*) {
    unbuilt();
}
