/*
 * Backs monster creation and the related queries with bodies that call unbuilt(); no unit is made
 * and no wave is read here.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::createMonsterOnce(VU5Wave*) {
    unbuilt();
}

void VU5BattleLayer::createMonster(VU5Wave*, int) {
    unbuilt();
}

void VU5BattleLayer::processMonsterProper(VU5UnitLayer*, VU5Wave*) {
    unbuilt();
}

void VU5BattleLayer::createMonsterTest(Point, int) {
    unbuilt();
}

void VU5BattleLayer::createThreadTest() {
    unbuilt();
}

void VU5BattleLayer::createThread2() {
    unbuilt();
}

bool VU5BattleLayer::isUnitExist(int, bool) const {
    unbuilt();
    return {};
}

// Answers with a bool, not with a unit; it is false if unbuilt() returns.
bool VU5BattleLayer::getIdleThief() const {
    unbuilt();
    return {};
}

void VU5BattleLayer::marchSetUnits(const UnitList&) {
    unbuilt();
}

// Makes no random choice: the result is null if unbuilt() returns.
VU5Field* VU5BattleLayer::getRandField(bool) {
    unbuilt();
    return {};
}
