/*
 * Backs the battle layer's smoke, explosion, death and water effects with bodies that only call
 * unbuilt(). No body reads its arguments or calls another effect, so the methods are independent
 * of one another and need no call order. What separates them for a caller is the parameter list: a
 * point alone, or a point with an int, a float, a bool or a mix of these. C++ converts silently
 * between those three types, so a misplaced argument still compiles.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::ghostBeginSmoke(Point, int) {
    unbuilt();
}

void VU5BattleLayer::ghostEndSmoke(Point, int) {
    unbuilt();
}

void VU5BattleLayer::shapeSmoke(Point, int) {
    unbuilt();
}

void VU5BattleLayer::blackSmoke(Point, int) {
    unbuilt();
}

void VU5BattleLayer::blueSmoke(Point, int) {
    unbuilt();
}

void VU5BattleLayer::grapeSmoke(Point, int) {
    unbuilt();
}

void VU5BattleLayer::redSmoke(Point, int) {
    unbuilt();
}

void VU5BattleLayer::brownSmoke(Point, int) {
    unbuilt();
}

void VU5BattleLayer::greenSmoke(Point, int) {
    unbuilt();
}

void VU5BattleLayer::slimeSmoke(Point, int) {
    unbuilt();
}

void VU5BattleLayer::shieldSmoke(Point, int, bool) {
    unbuilt();
}

// The bool comes before the int here, the reverse of shieldSmoke(). A call such as rilfeSmoke(p,
// 3, true) still compiles, but the 3 becomes true and the true becomes 1.
void VU5BattleLayer::rilfeSmoke(Point, bool, int) {
    unbuilt();
}

void VU5BattleLayer::evolveSmokeAnimate(Point, int) {
    unbuilt();
}

void VU5BattleLayer::buildSmokeAnimation(Point) {
    unbuilt();
}

void VU5BattleLayer::buildAnimate(Point, int) {
    unbuilt();
}

void VU5BattleLayer::shellEffect(Point, int) {
    unbuilt();
}

void VU5BattleLayer::shellXEffect(Point, int) {
    unbuilt();
}

void VU5BattleLayer::explodeEffect(Point, bool) {
    unbuilt();
}

void VU5BattleLayer::silentBombExp(Point, float, bool) {
    unbuilt();
}

void VU5BattleLayer::missileBombExp(Point, float) {
    unbuilt();
}

void VU5BattleLayer::skeletonBombEffect(Point, float) {
    unbuilt();
}

void VU5BattleLayer::missileBombEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::missileBombEffect2(Point) {
    unbuilt();
}

void VU5BattleLayer::nuclearEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::sporeEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::machineExplode(Point) {
    unbuilt();
}

void VU5BattleLayer::bucketBreak(Point, int) {
    unbuilt();
}

void VU5BattleLayer::iceBombEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::starBombEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::slimeDead(Point, int) {
    unbuilt();
}

void VU5BattleLayer::woodDead(Point, int) {
    unbuilt();
}

void VU5BattleLayer::boneDead(Point, int) {
    unbuilt();
}

void VU5BattleLayer::freshDead(Point, int) {
    unbuilt();
}

void VU5BattleLayer::ashesEffect(Point, bool, int) {
    unbuilt();
}

void VU5BattleLayer::ashesBurn(Point, int) {
    unbuilt();
}

void VU5BattleLayer::rebornSkeletonEffect(Point, float) {
    unbuilt();
}

void VU5BattleLayer::skeletonRebornEffect(Point, int, float) {
    unbuilt();
}

void VU5BattleLayer::waterEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::fistWaterEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::bladeWaterEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::shipWaterEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::smallWaterEffect(Point, int) {
    unbuilt();
}

void VU5BattleLayer::shipBreakEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::dropEffect(Point) {
    unbuilt();
}
