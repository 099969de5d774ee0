/*
 * Backs the boss and door calls of the battle layer with bodies that only call unbuilt(); the int
 * arguments are ignored.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::initChapter2Boss() {
    unbuilt();
}

void VU5BattleLayer::ironDoorAnimate(int) {
    unbuilt();
}

void VU5BattleLayer::ironDoorAnimateAgain(int) {
    unbuilt();
}

void VU5BattleLayer::smallDoor() {
    unbuilt();
}

void VU5BattleLayer::ironDoorSoundBegin() {
    unbuilt();
}

void VU5BattleLayer::ironDoorSoundEnd() {
    unbuilt();
}
