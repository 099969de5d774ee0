/*
 * Backs calls about statues, evolve circles, mask dancers and other map features with bodies that
 * call unbuilt(). Those with a result then return a value-initialised one, whatever the argument.
 * The init methods store nothing that the queries could read.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::addPirateArrow(VU5Field*) {
    unbuilt();
}

void VU5BattleLayer::cleanPirateArrow() {
    unbuilt();
}

Point VU5BattleLayer::getChargeStartPoint(int) {
    unbuilt();
    return {};
}

void VU5BattleLayer::createEndPoint(VU5Field*) {
    unbuilt();
}

FieldList VU5BattleLayer::getEvolveField() const {
    unbuilt();
    return {};
}

void VU5BattleLayer::initEvolveCircle() {
    unbuilt();
}

int VU5BattleLayer::getEvolveType(int) {
    unbuilt();
    return {};
}

void VU5BattleLayer::initStatue(Point) {
    unbuilt();
}

// The int passed in has no effect on the result: 50 and 500 both give 0 if unbuilt() returns.
int VU5BattleLayer::reachStatueDeamge(int) {
    unbuilt();
    return {};
}

void VU5BattleLayer::destroyStatue(float) {
    unbuilt();
}

GridPath VU5BattleLayer::getStatueStagePath() const {
    unbuilt();
    return {};
}

GridPath VU5BattleLayer::getMermaidHomeErrorPath() {
    unbuilt();
    return {};
}

bool VU5BattleLayer::isMermaidHomeSuccess(VU5Field*, VU5Field*) {
    unbuilt();
    return {};
}

FieldList VU5BattleLayer::getMaskDancerFields() const {
    unbuilt();
    return {};
}

// Gives an empty vector if unbuilt() returns, so check its size before taking an element.
std::vector<int> VU5BattleLayer::getMaskDancerType() const {
    unbuilt();
    return {};
}

void VU5BattleLayer::initMaskDancers() {
    unbuilt();
}

void VU5BattleLayer::initMaskDancerAfterTime() {
    unbuilt();
}

int VU5BattleLayer::getMaskBuffRate(int) {
    unbuilt();
    return {};
}

void VU5BattleLayer::createFrostGoddess() {
    unbuilt();
}
