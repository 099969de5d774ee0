/*
 * The constructor and the three update methods each only call unbuilt(), so no update relies on
 * another.
 */
#include "battle/dungeon/VU5OperationLayer.h"
#include "unbuilt/Unbuilt.h"

VU5OperationLayer::VU5OperationLayer() {
    unbuilt();
}

void VU5OperationLayer::updateChooseRoles() {
    unbuilt();
}

void VU5OperationLayer::updateChooseCards() {
    unbuilt();
}

void VU5OperationLayer::updateEvents() {
    unbuilt();
}
