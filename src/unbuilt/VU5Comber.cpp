/*
 * Each member only calls unbuilt(); the two queries then answer false for either value of their
 * flag.
 */
#include "battle/effects/VU5Comber.h"
#include "unbuilt/Unbuilt.h"

VU5Comber::VU5Comber() {
    unbuilt();
}

void VU5Comber::showComber(int, bool, Point) {
    unbuilt();
}

void VU5Comber::startSpace(bool) {
    unbuilt();
}

bool VU5Comber::isInSpace(bool) const {
    unbuilt();
    return {};
}

bool VU5Comber::isHitInThisSecond(bool) const {
    unbuilt();
    return {};
}
