/*
 * Backs the jail, tramcar, bridge and way-changing calls with bodies that only call unbuilt().
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::initJail() {
    unbuilt();
}

void VU5BattleLayer::tramcar() {
    unbuilt();
}

void VU5BattleLayer::bridgeRotate() {
    unbuilt();
}

void VU5BattleLayer::changeWay() {
    unbuilt();
}
