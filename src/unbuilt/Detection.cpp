/*
 * Hands the detection calls to unbuilt(); detectThread does not consult the two queries below it.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::detectThread() {
    unbuilt();
}

bool VU5BattleLayer::isOutOfBound(const VU5Ball*) const {
    unbuilt();
    // False for each ball, whose position is not read.
    return {};
}

VU5UnitLayer* VU5BattleLayer::getReflectUnit(Point, int, const UnitList&, const UnitLinks&, VU5UnitLayer*) {
    unbuilt();
    // Null also when the lists hold units. They come by const reference, so the search cannot
    // reorder them.
    return {};
}
