/*
 * Both lookups call unbuilt(), then give a null wave and an empty list.
 */
#include "tables/waves/VU5Group.h"
#include "unbuilt/Unbuilt.h"

VU5Wave* VU5Group::getWave(int) const {
    unbuilt();
    return {};
}

std::vector<int> VU5Group::getMonsterList() const {
    unbuilt();
    return {};
}
