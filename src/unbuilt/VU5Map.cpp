/*
 * Each member calls unbuilt(); init() then reports false and the tree type is zero.
 */
#include "tables/maps/VU5Map.h"
#include "unbuilt/Unbuilt.h"

bool VU5Map::init(int) {
    unbuilt();
    return {};
}

int VU5Map::getTreeType(int) {
    unbuilt();
    return {};
}

bool VU5Map::isMapPathLeft(int, int) const {
    unbuilt();
    return {};
}
