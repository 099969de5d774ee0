/*
 * Defines an area object whose construction and two hit tests call unbuilt(), with false as the
 * test result.
 */
#include "battle/ball/VU5Aoe.h"
#include "unbuilt/Unbuilt.h"

VU5Aoe::VU5Aoe() {
    unbuilt();
}

bool VU5Aoe::isHit(const Rect&) const {
    unbuilt();
    return {};
}

// Chosen over the Rect version by argument type alone.
bool VU5Aoe::isHit(Point) const {
    unbuilt();
    return {};
}
