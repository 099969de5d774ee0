/*
 * Each member calls unbuilt(); afterwards a monster type is zero and isNoMorePath() is false.
 */
#include "tables/waves/VU5Wave.h"
#include "unbuilt/Unbuilt.h"

void VU5Wave::initModel() {
    unbuilt();
}

int VU5Wave::getMonsterType(int) const {
    unbuilt();
    return {};
}

bool VU5Wave::isNoMorePath() const {
    unbuilt();
    return {};
}
