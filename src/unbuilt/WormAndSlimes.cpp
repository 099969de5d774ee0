/*
 * The worm and slime members each only call unbuilt(); none starts or ends another, so slimeEnd()
 * does not depend on slimeBegin() here.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::createWorm(int, int) {
    unbuilt();
}

void VU5BattleLayer::wormBegin() {
    unbuilt();
}

void VU5BattleLayer::slimeBegin(int) {
    unbuilt();
}

void VU5BattleLayer::slimeThread() {
    unbuilt();
}

void VU5BattleLayer::createSlimeHorizontal(int) {
    unbuilt();
}

void VU5BattleLayer::slimeEnd() {
    unbuilt();
}

void VU5BattleLayer::createSlimeFrom(VU5UnitLayer*) {
    unbuilt();
}
