/*
 * Covers a projectile's set-up, motion and timed steps by calling unbuilt(). Geometry and flag
 * queries then return empty-brace values, and the timed members set no timer in these bodies.
 */
#include "battle/ball/VU5Ball.h"
#include "unbuilt/Unbuilt.h"

// There is no initialiser list, so bases and members get their default initialisation before
// unbuilt() runs; initProper is not called from here.
VU5Ball::VU5Ball(int) {
    unbuilt();
}

void VU5Ball::initProper() {
    unbuilt();
}

void VU5Ball::logicBegin() {
    unbuilt();
}

void VU5Ball::logicThead() {
    unbuilt();
}

// The result is null, not this ball, so do not chain another call onto it.
VU5Ball* VU5Ball::setHost(VU5UnitLayer*) {
    unbuilt();
    return {};
}

int VU5Ball::getSpeed() const {
    unbuilt();
    return {};
}

Rect VU5Ball::getRect() const {
    unbuilt();
    return {};
}

// Returns false whatever the rectangle and point are.
bool VU5Ball::isHit(const Rect&, Point) const {
    unbuilt();
    return {};
}

bool VU5Ball::needRotate() const {
    unbuilt();
    return {};
}

bool VU5Ball::needFlip() const {
    unbuilt();
    return {};
}

bool VU5Ball::isFly() const {
    unbuilt();
    return {};
}

void VU5Ball::adjustDirection(Point) {
    unbuilt();
}

void VU5Ball::adjustSpeed(float) {
    unbuilt();
}

void VU5Ball::cleanHitRecords() {
    unbuilt();
}

// The float sets no delay here, and a negative value is not refused.
void VU5Ball::validAfterTime(float) {
    unbuilt();
}

void VU5Ball::invalidThread() {
    unbuilt();
}

void VU5Ball::addBallAfterTime(float) {
    unbuilt();
}

void VU5Ball::cantMirrorThread() {
    unbuilt();
}

void VU5Ball::blackFrostThread() {
    unbuilt();
}

void VU5Ball::delayExplode(float) {
    unbuilt();
}
