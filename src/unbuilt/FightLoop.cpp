/*
 * Routes the player and arena fight loops to unbuilt(). pvpModeStart does not schedule pvpThread,
 * and refreshArenaBattleAfterTime does not schedule refreshArenaBattleThread, so starting one sets
 * no other going here.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::pvpModeStart() {
    unbuilt();
}

void VU5BattleLayer::pvpStartOnceThread() {
    unbuilt();
}

void VU5BattleLayer::pvpThread() {
    unbuilt();
}

void VU5BattleLayer::moveForward(bool, int) {
    unbuilt();
}

bool VU5BattleLayer::noOneMoving(bool) const {
    unbuilt();
    // False for both values of the flag; a caller that waits for true cannot rely on this value to
    // end its wait.
    return {};
}

void VU5BattleLayer::pvpTimeOver() {
    unbuilt();
}

void VU5BattleLayer::arenaThread() {
    unbuilt();
}

void VU5BattleLayer::createArenaStageEnemys() {
    unbuilt();
}

void VU5BattleLayer::refreshArenaBattleAfterTime(float) {
    unbuilt();
}

void VU5BattleLayer::refreshArenaBattleThread() {
    unbuilt();
}

void VU5BattleLayer::refreshArenaTeam() {
    unbuilt();
}

void VU5BattleLayer::ballCountThread() {
    unbuilt();
}
