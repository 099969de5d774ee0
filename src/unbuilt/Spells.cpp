/*
 * Each spell reports itself through unbuilt() without reading the units it is given. No damage,
 * energy change or follow-up effect starts here, so a caller gets the same outcome whichever spell
 * it picks, apart from the name in the report.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

// Does not choose among the numbered variants; fireTrick1() to fireTrick4() are each reached by
// their own call.
void VU5BattleLayer::fireTrick(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireTrick1(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireTrick2(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireTrick3(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireTrick4(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireMoonFire(VU5UnitLayer*, VU5UnitLayer*, int) {
    unbuilt();
}

void VU5BattleLayer::createDruidStorm(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireDark(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireMagicStorm(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireMagicBlink(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireTwisteNether(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireRedDragonFire(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireLaser(Point) {
    unbuilt();
}

// The list is taken by reference but neither read nor stored, so it need not outlive the call.
void VU5BattleLayer::fireTrident(VU5UnitLayer*, const UnitList&) {
    unbuilt();
}

void VU5BattleLayer::fireSoulExplode(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireSoulExplodeSmall(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::stealEnergy(float, Point) {
    unbuilt();
}
