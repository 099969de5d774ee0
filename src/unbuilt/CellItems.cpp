/*
 * Routes the chest, temple, door and item calls of two classes to unbuilt(). The battle layer's
 * set-up members do not reach VU5Field::addItem here, and opening or closing leaves no mark on the
 * cell.
 */
#include "battle/VU5BattleLayer.h"
#include "battle/field/VU5Field.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::initChest() {
    unbuilt();
}

void VU5BattleLayer::initTemple() {
    unbuilt();
}

// Takes the battle layer as an argument, so the cell need not look it up; neither argument is
// read.
void VU5Field::addItem(int, VU5BattleLayer*) {
    unbuilt();
}

void VU5Field::cleanItem() {
    unbuilt();
}

void VU5Field::openDoor() {
    unbuilt();
}

void VU5Field::closeDoor() {
    unbuilt();
}

void VU5Field::showTempleLight() {
    unbuilt();
}

void VU5Field::hideTempleLight() {
    unbuilt();
}

void VU5Field::chestClose() {
    unbuilt();
}

void VU5Field::showMarsEyes() {
    unbuilt();
}

void VU5Field::hideMarsEyes() {
    unbuilt();
}

void VU5Field::eventThread() {
    unbuilt();
}

void VU5Field::recoverThread() {
    unbuilt();
}

void VU5Field::burnThread() {
    unbuilt();
}

void VU5Field::lightThread() {
    unbuilt();
}
