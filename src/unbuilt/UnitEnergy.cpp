/*
 * Provides methods that call unbuilt() without keeping an energy value. Adding, reducing and
 * cleaning leave the getters unaffected, since those return a fixed zero, false or default Point.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::addEnergy(float) { unbuilt(); }
// The amount is ignored, so reducing by 10.0f and by 0.0f have the same effect.
void VU5UnitLayer::reduceEnergy(float) { unbuilt(); }
void VU5UnitLayer::cleanEnergy() { unbuilt(); }
bool VU5UnitLayer::hasUltra() const { unbuilt(); return {}; }
// Returns false on its own account and does not call hasUltra().
bool VU5UnitLayer::canUseUltra() const { unbuilt(); return {}; }
void VU5UnitLayer::startUltraThread() { unbuilt(); }
void VU5UnitLayer::stopUltraThread() { unbuilt(); }
void VU5UnitLayer::ultraThread() { unbuilt(); }
// Returns void in spite of the can prefix, so it cannot be used as a condition.
void VU5UnitLayer::canEnergy() { unbuilt(); }
void VU5UnitLayer::updateEnergyProgress() { unbuilt(); }
void VU5UnitLayer::shineEnergyBar() { unbuilt(); }
void VU5UnitLayer::hideEnergyShine() { unbuilt(); }
void VU5UnitLayer::chargeEnergy() { unbuilt(); }
void VU5UnitLayer::chargeEnergyAnimate() { unbuilt(); }
void VU5UnitLayer::chargeEnergyEnd() { unbuilt(); }
float VU5UnitLayer::getEnergyAttack() const { unbuilt(); return {}; }
float VU5UnitLayer::getEnergyHeal() const { unbuilt(); return {}; }
float VU5UnitLayer::getEnergyTime() const { unbuilt(); return {}; }
// The input does not scale the result: 50.0f gives 0.0f, just as 1.0f does.
float VU5UnitLayer::getEnergyHurt(float) const { unbuilt(); return {}; }
float VU5UnitLayer::getEnergyCrit() const { unbuilt(); return {}; }
float VU5UnitLayer::getEnergyRateBasic() const { unbuilt(); return {}; }
// Not derived from getEnergyRateBasic(). Used as a multiplier it wipes out the other factor, as in
// 12.0f * 0.0f = 0.0f.
float VU5UnitLayer::getEnergyRate() const { unbuilt(); return {}; }
int VU5UnitLayer::getEnergyNumber() const { unbuilt(); return {}; }
Point VU5UnitLayer::getEnergyPoint() const { unbuilt(); return {}; }
