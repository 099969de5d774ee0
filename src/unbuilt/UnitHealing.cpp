/*
 * Groups methods that call unbuilt() and, where they have a result, return false or zero. No hit
 * points are read or changed in these bodies, so the healing methods and the getters do not affect
 * each other.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
int VU5UnitLayer::healed(int, int, int, VU5UnitLayer*) { unbuilt(); return {}; }
void VU5UnitLayer::heal(VU5UnitLayer*, float) { unbuilt(); }
void VU5UnitLayer::massHeal(float) { unbuilt(); }
// The zero returned does not depend on the float or on either int.
int VU5UnitLayer::chainHealed(float, int, int) { unbuilt(); return {}; }
void VU5UnitLayer::trueQiRecover() { unbuilt(); }
void VU5UnitLayer::recover() { unbuilt(); }
void VU5UnitLayer::repairBegin() { unbuilt(); }
void VU5UnitLayer::repairThread() { unbuilt(); }
int VU5UnitLayer::getRepairPoint() const { unbuilt(); return {}; }
void VU5UnitLayer::repair(VU5UnitLayer*) { unbuilt(); }
float VU5UnitLayer::repairAnimate() { unbuilt(); return {}; }
void VU5UnitLayer::healThreadStart(int, float, float) { unbuilt(); }
void VU5UnitLayer::healThreadEnd() { unbuilt(); }
void VU5UnitLayer::healLowBegin(float, float) { unbuilt(); }
void VU5UnitLayer::healLowEnd() { unbuilt(); }
// The name ends in Thead, so searching for Thread will miss it.
void VU5UnitLayer::nohurtHealThead() { unbuilt(); }
void VU5UnitLayer::triggerHealThread() { unbuilt(); }
void VU5UnitLayer::headRecoverThread() { unbuilt(); }
void VU5UnitLayer::invincibleThread() { unbuilt(); }
void VU5UnitLayer::rebornBegin() { unbuilt(); }
void VU5UnitLayer::rebornThread() { unbuilt(); }
int VU5UnitLayer::getRebornMax() const { unbuilt(); return {}; }
int VU5UnitLayer::getRebornPetCount() const { unbuilt(); return {}; }
// A rate of 0.0f satisfies low-health tests such as rate < 0.3f, although isDead() returns false
// at the same time.
float VU5UnitLayer::getHealthRate() const { unbuilt(); return {}; }
// False here turns away any caller that checks before healing, but healed() and heal() do not make
// that check themselves.
bool VU5UnitLayer::canBeHealed() const { unbuilt(); return {}; }
float VU5UnitLayer::getSpringHealPoint() const { unbuilt(); return {}; }
float VU5UnitLayer::getSpringHighHealRate() const { unbuilt(); return {}; }
