/*
 * Gives the arrow, eagle, aim and bullet calls of VU5BattleLayer one common body, a call of
 * unbuilt(). Neither the unit pointers nor the numbers are read, and fireEagle does not lead to
 * fireEagleOnce, nor showBulletRainEffect to createBulletRain.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::fireBarrage(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireArrowMeteor(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireThroughArrow(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::firePrick(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireEagle(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireEagleOnce(VU5UnitLayer*, Point, VU5UnitLayer*, int) {
    unbuilt();
}

void VU5BattleLayer::fireAim(VU5UnitLayer*, VU5UnitLayer*, bool) {
    unbuilt();
}

void VU5BattleLayer::fireShoot(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::fireShootTargetAround(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::showBulletRainEffect(VU5UnitLayer*, float) {
    unbuilt();
}

void VU5BattleLayer::createBulletRain(VU5UnitLayer*, VU5UnitLayer*, float, float, float, float) {
    unbuilt();
}
