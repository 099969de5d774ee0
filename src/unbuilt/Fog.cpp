/*
 * Gives the fog calls of two classes, the battle layer and the field, bodies that only call
 * unbuilt(). No field, layer, delay or flag passed in is read. Both class headers are included
 * because a member function can be defined only where its class is complete.
 */
#include "battle/VU5BattleLayer.h"
#include "battle/field/VU5Field.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::initFog() {
    unbuilt();
}

void VU5BattleLayer::clearFogNear(VU5Field*) {
    unbuilt();
}

void VU5BattleLayer::addFog() {
    unbuilt();
}

// Shares its name with the layer's addFog() but belongs to the field and takes a layer pointer;
// neither calls the other.
void VU5Field::addFog(VU5BattleLayer*) {
    unbuilt();
}

void VU5Field::clearFog(bool) {
    unbuilt();
}

void VU5Field::cleanAllFog() {
    unbuilt();
}

void VU5Field::unFog() {
    unbuilt();
}

void VU5Field::unGreenFog() {
    unbuilt();
}

void VU5Field::unBlackFog() {
    unbuilt();
}

void VU5Field::unRedFog() {
    unbuilt();
}

void VU5Field::unMiasmFog() {
    unbuilt();
}

void VU5Field::blackFog() {
    unbuilt();
}

void VU5Field::redFog(int) {
    unbuilt();
}

void VU5Field::redFogDelay(float, int) {
    unbuilt();
}

void VU5Field::greenFogThread() {
    unbuilt();
}

void VU5Field::greenFogThread2() {
    unbuilt();
}

void VU5Field::blackFogThread() {
    unbuilt();
}

void VU5Field::redFogThread() {
    unbuilt();
}

void VU5Field::MiasmaFogThread() {
    unbuilt();
}
