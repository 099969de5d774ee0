/*
 * Deals with the creation and tuning of a unit's projectiles by calling unbuilt(). The create
 * members then return null, so no object changes hands and a caller must test the pointer before
 * using it. The processBall members do not touch the ball they are given.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
VU5Ball* VU5UnitLayer::createBallWithType(int) { unbuilt(); return {}; }
VU5Ball* VU5UnitLayer::createBall() { unbuilt(); return {}; }
VU5Aoe* VU5UnitLayer::createAoe(int) { unbuilt(); return {}; }
void VU5UnitLayer::processBallSlow(VU5Ball*) { unbuilt(); }
void VU5UnitLayer::processBallScaleRange(VU5Ball*) { unbuilt(); }
void VU5UnitLayer::processBallPoison(VU5Ball*) { unbuilt(); }
void VU5UnitLayer::processBallCrit(VU5Ball*) { unbuilt(); }
void VU5UnitLayer::processBallHitSound(VU5Ball*) { unbuilt(); }
void VU5UnitLayer::processBallHealSteal(VU5Ball*) { unbuilt(); }
// Zero is a possible result, so guard any division by it.
float VU5UnitLayer::getAttackTime() const { unbuilt(); return {}; }
Point VU5UnitLayer::getBallOriginPosition() const { unbuilt(); return {}; }
void VU5UnitLayer::arcaneShoot(Point) { unbuilt(); }
int VU5UnitLayer::getFlameBallDemage() const { unbuilt(); return {}; }
float VU5UnitLayer::getPoisonDemageRate(int) { unbuilt(); return {}; }
// Neither argument feeds the result: getMonsterDemageBasic(10.0f, 3) returns 0.0f.
float VU5UnitLayer::getMonsterDemageBasic(float, int) { unbuilt(); return {}; }
