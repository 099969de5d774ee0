/*
 * Backs the octopus fight, from its start through attacks and tentacles to its end, with bodies
 * that only call unbuilt(). No body calls the next stage or sets a member, so the sequence of the
 * fight is not held here and must come from the callers.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::ocopusBegin() {
    unbuilt();
}

void VU5BattleLayer::createOcopusHands() {
    unbuilt();
}

void VU5BattleLayer::ocopusAppear() {
    unbuilt();
}

void VU5BattleLayer::ocopusEat() {
    unbuilt();
}

void VU5BattleLayer::createOcopus(int) {
    unbuilt();
}

void VU5BattleLayer::ocopusIdle() {
    unbuilt();
}

void VU5BattleLayer::tentaclThread() {
    unbuilt();
}

void VU5BattleLayer::ocopusTentacle(VU5Field*) {
    unbuilt();
}

// Makes no random pick: the field list and the int are both ignored, so an empty list and a full
// one take the same path.
void VU5BattleLayer::ocopusTentacleRand(const FieldList&, int) {
    unbuilt();
}

void VU5BattleLayer::ocopusTentacleTotal(const FieldList&) {
    unbuilt();
}

void VU5BattleLayer::ocopusAttack() {
    unbuilt();
}

void VU5BattleLayer::ocopusShake() {
    unbuilt();
}

void VU5BattleLayer::ocopusRoar() {
    unbuilt();
}

void VU5BattleLayer::ocopusInk(Point, VU5Field*) {
    unbuilt();
}

void VU5BattleLayer::ocopusEnd() {
    unbuilt();
}

void VU5BattleLayer::ocopusEndShow() {
    unbuilt();
}

void VU5BattleLayer::showOcopusHands() {
    unbuilt();
}

void VU5BattleLayer::hideOcopusHands() {
    unbuilt();
}
