/*
 * Backs the pirate, captain and ship calls with bodies that only call unbuilt(). The plural and
 * single forms are not linked: createPirates() does not call createPirate(), and shipMuchBomb()
 * does not call shipBomb().
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::createPirates(VU5Wave*) {
    unbuilt();
}

void VU5BattleLayer::createPirate(VU5Wave*) {
    unbuilt();
}

void VU5BattleLayer::pirateMove(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::captainBegin() {
    unbuilt();
}

void VU5BattleLayer::captainThread() {
    unbuilt();
}

void VU5BattleLayer::createCaptains() {
    unbuilt();
}

void VU5BattleLayer::shipBomb(Point, float, float) {
    unbuilt();
}

void VU5BattleLayer::shipMuchBomb() {
    unbuilt();
}

// Does not itself end the battle; it calls no other method of the layer.
void VU5BattleLayer::shipLose() {
    unbuilt();
}

void VU5BattleLayer::processPirateGold() {
    unbuilt();
}

void VU5BattleLayer::showMermaid() {
    unbuilt();
}
