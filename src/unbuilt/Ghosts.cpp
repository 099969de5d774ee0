/*
 * Backs the calls that build, show and remove ghosts with bodies that only call unbuilt(). No unit
 * pointer is dereferenced, so a null unit takes the same path as a real one.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::buildGhost(VU5Field*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::buildGhostArmy(VU5Field*, VU5UnitLayer*, int) {
    unbuilt();
}

void VU5BattleLayer::addGhosts(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::showAllGhosts() {
    unbuilt();
}

void VU5BattleLayer::removeGhost(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::removeGhosts(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::clearGhost(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::removeBombGhosts(VU5UnitLayer*) {
    unbuilt();
}
