/*
 * Backs the set-up of the battle modes with bodies that call unbuilt(); the int getters then
 * return 0. No init method records its arguments, so the getters don't depend on which mode was
 * set up, and the VU5TowerInfo pointers are neither dereferenced nor kept.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::initModeStage(int, int, int, int, VU5TowerInfo*) {
    unbuilt();
}

void VU5BattleLayer::initModePvp(int) {
    unbuilt();
}

void VU5BattleLayer::initEndless(int, int, VU5TowerInfo*) {
    unbuilt();
}

void VU5BattleLayer::initModeWorld(int) {
    unbuilt();
}

void VU5BattleLayer::initDifferentMode(int, int) {
    unbuilt();
}

void VU5BattleLayer::initStageInfo() {
    unbuilt();
}

void VU5BattleLayer::initEndlessInfo() {
    unbuilt();
}

void VU5BattleLayer::initEndlessScene() {
    unbuilt();
}

int VU5BattleLayer::getMapId() const {
    unbuilt();
    return {};
}

int VU5BattleLayer::worldBossMapId(int) {
    unbuilt();
    return {};
}

// Ignores its argument: 1 and 7 both map to 0 if unbuilt() returns.
int VU5BattleLayer::getEndlessMapId(int) {
    unbuilt();
    return {};
}

int VU5BattleLayer::stageC() const {
    unbuilt();
    return {};
}

void VU5BattleLayer::initStaff() {
    unbuilt();
}
