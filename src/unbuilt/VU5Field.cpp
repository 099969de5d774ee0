/*
 * A field's positions, checks and thread control all come down to a call to unbuilt(). The two
 * numbers given to the constructor are not stored and the queries read no member, so each answer
 * depends only on its return type: false, zero or a default Point.
 */
#include "battle/field/VU5Field.h"
#include "unbuilt/Unbuilt.h"

VU5Field::VU5Field(int, int) {
    unbuilt();
}

// `{}` builds a default Point, the same result for all four position queries, whichever field is
// asked.
Point VU5Field::getVec() const {
    unbuilt();
    return {};
}

Point VU5Field::getLocation() const {
    unbuilt();
    return {};
}

Point VU5Field::getCenter() const {
    unbuilt();
    return {};
}

Point VU5Field::getUnitPosition() const {
    unbuilt();
    return {};
}

// The other field is not looked at, so null or the field itself also gives false.
bool VU5Field::isNear(const VU5Field*) const {
    unbuilt();
    return {};
}

bool VU5Field::isInField(VU5UnitLayer*) const {
    unbuilt();
    return {};
}

void VU5Field::show() {
    unbuilt();
}

void VU5Field::showChoosen() {
    unbuilt();
}

bool VU5Field::isTree() const {
    unbuilt();
    return {};
}

bool VU5Field::isHathpace() const {
    unbuilt();
    return {};
}

bool VU5Field::isInFog() const {
    unbuilt();
    return {};
}

bool VU5Field::canTree() const {
    unbuilt();
    return {};
}

bool VU5Field::canSpade() const {
    unbuilt();
    return {};
}

bool VU5Field::canCraftsManBuild() const {
    unbuilt();
    return {};
}

int VU5Field::getConnectNumber() const {
    unbuilt();
    return {};
}

void VU5Field::updateAlgorithmParent(VU5Field*, float) {
    unbuilt();
}

bool VU5Field::isAStarCanThrough(bool) const {
    unbuilt();
    return {};
}

void VU5Field::continueAllThread() {
    unbuilt();
}

void VU5Field::stopAllThread() {
    unbuilt();
}
