/*
 * Covers the wolf forms, gold armour, claw and tear actions of a unit through unbuilt(). Show and
 * hide calls record nothing here, and the checks return false without looking at the unit. The
 * change of wolf type is spread over several members that do not call one another.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
bool VU5UnitLayer::isNoGoldArmor() const { unbuilt(); return {}; }
int VU5UnitLayer::getWolfType() const { unbuilt(); return {}; }
void VU5UnitLayer::showGoldArmorEffect(bool) { unbuilt(); }
void VU5UnitLayer::playGoldArmorBreakEffect() { unbuilt(); }
// The int is not added to a running time in this body, and negative values are not refused.
void VU5UnitLayer::AddGoldArmorTime(int) { unbuilt(); }
void VU5UnitLayer::wolfTypeChangeAnimate(int) { unbuilt(); }
void VU5UnitLayer::changeWolfTypeAfterTime() { unbuilt(); }
// The float is unused, and wolfChangeThread is not started from here.
void VU5UnitLayer::wolfChangeAfterTime(float) { unbuilt(); }
void VU5UnitLayer::wolfChangeThread() { unbuilt(); }
bool VU5UnitLayer::isGuardFeteReadyToAction() const { unbuilt(); return {}; }
// Neither the list nor the number is read, so an empty list needs no special case in this body.
void VU5UnitLayer::fireWolfFeteHeal(const UnitList&, int) { unbuilt(); }
bool VU5UnitLayer::isReadyToWolfAction() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToWolfHitAll() const { unbuilt(); return {}; }
void VU5UnitLayer::wolfHitAllBeBreak() { unbuilt(); }
void VU5UnitLayer::wolfClawAnimteStart() { unbuilt(); }
void VU5UnitLayer::wolfClawAnimateEnd() { unbuilt(); }
void VU5UnitLayer::showClaw() { unbuilt(); }
void VU5UnitLayer::hideClaw() { unbuilt(); }
// Not const, unlike isReadyToWolfAction and isReadyToIronSmith, so it needs a non-const unit.
bool VU5UnitLayer::isReadyToTear() { unbuilt(); return {}; }
// An action that returns nothing, although its name begins like a yes-or-no query.
void VU5UnitLayer::isBeTearStart(float) { unbuilt(); }
void VU5UnitLayer::isBeTearEnd() { unbuilt(); }
void VU5UnitLayer::wolfTearEnd() { unbuilt(); }
void VU5UnitLayer::showTearEffect() { unbuilt(); }
void VU5UnitLayer::showTearEffectAfterTime() { unbuilt(); }
void VU5UnitLayer::hideTearEffect() { unbuilt(); }
void VU5UnitLayer::showTearFocusEffect() { unbuilt(); }
void VU5UnitLayer::fireTearFocusSmokeAnimate(float) { unbuilt(); }
void VU5UnitLayer::showScaryEffect() { unbuilt(); }
void VU5UnitLayer::hideScaryEffect() { unbuilt(); }
// Returns 0.0f, so a caller that waits for this long does not wait.
float VU5UnitLayer::marquipsFireScaryAnimate() { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToIronSmith() const { unbuilt(); return {}; }
