/*
 * Sends the demon lords, Billy lords and gates to unbuilt(). createConveyGates keeps no gate here,
 * and getConveyOutGate gives null before it and after it alike.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::createDemonLord(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::demonLordSpread(VU5UnitLayer*) {
    unbuilt();
}

int VU5BattleLayer::getCallRandDemon() {
    unbuilt();
    // A fixed zero; no random number is drawn in this body.
    return {};
}

VU5UnitLayer* VU5BattleLayer::getSuccbusTarget(VU5UnitLayer*) {
    unbuilt();
    // Null, whichever unit asks for a target.
    return {};
}

void VU5BattleLayer::createBillyLord(int) {
    unbuilt();
}

void VU5BattleLayer::createConveyGates() {
    unbuilt();
}

VU5UnitLayer* VU5BattleLayer::getConveyOutGate() {
    unbuilt();
    return {};
}
