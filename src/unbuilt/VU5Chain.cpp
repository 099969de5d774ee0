/*
 * Constructing and starting a chain both just call unbuilt(); start() ignores its arguments.
 */
#include "battle/effects/VU5Chain.h"
#include "unbuilt/Unbuilt.h"

VU5Chain::VU5Chain() {
    unbuilt();
}

void VU5Chain::start(VU5UnitLayer*, int, int, int) {
    unbuilt();
}
