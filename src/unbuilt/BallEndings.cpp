/*
 * Routes what follows the end of a ball's flight to unbuilt(). processCrash and processCrashPvP
 * are separate entry points, and neither falls back on the other here.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::processBallOver(VU5Ball*) {
    unbuilt();
}

void VU5BattleLayer::processBallAoe(VU5Ball*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::processCrash(VU5Ball*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::processCrashPvP(VU5Ball*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::checkMountain(Point, bool) {
    unbuilt();
}

void VU5BattleLayer::mirrorBall(VU5Ball*) {
    unbuilt();
}

void VU5BattleLayer::featherBallLogic(VU5Ball*) {
    unbuilt();
}

void VU5BattleLayer::fadeMan(VU5UnitLayer*, VU5Field*) {
    unbuilt();
}
