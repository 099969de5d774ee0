/*
 * Passes the soul, frost, ash, copy and drop calls of VU5BattleLayer straight to unbuilt(). The
 * parameters are unnamed, so no body reads its arguments, and no member here calls another or
 * changes battle state itself.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

float VU5BattleLayer::sorbSoul(Point, Point, float, VU5UnitLayer*) {
    unbuilt();
    // The empty braces value-initialise the float, so the result is 0 whatever points and unit
    // were passed.
    return {};
}

float VU5BattleLayer::flySoulBall(Point, Point) {
    unbuilt();
    // Also 0, even for two points that lie far apart.
    return {};
}

void VU5BattleLayer::sorbFrost(Point, Point, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::sorbAsh(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::sorbEndTargets(const UnitList&) {
    unbuilt();
}

void VU5BattleLayer::sorbEndAll(bool) {
    unbuilt();
}

void VU5BattleLayer::createSoulAttackFrom(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::dropAvengePiece(Point, int) {
    unbuilt();
}

void VU5BattleLayer::createCopy(VU5UnitLayer*, int, float, float) {
    unbuilt();
}

void VU5BattleLayer::imitateAnimate(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::copyAnimate(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::gemCopy(VU5UnitLayer*) {
    unbuilt();
}

// An empty optional and one that holds a number take the same path, since the parameter is not
// read.
void VU5BattleLayer::dropDevilStone(Point, std::optional<int>) {
    unbuilt();
}

void VU5BattleLayer::processDataPiranhas(bool) {
    unbuilt();
}

void VU5BattleLayer::resetBattleDataTree(VU5BattleData*) {
    unbuilt();
}
