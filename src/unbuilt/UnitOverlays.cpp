/*
 * Passes the show and hide requests for a unit's visual effects to unbuilt(). These members return
 * nothing, so a caller gets no handle to an effect and no sign of whether one was shown. The
 * bodies keep no list of active effects, which means that a repeated show or a hide without a show
 * takes the same path as a matched pair.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::initEffect() { unbuilt(); }
void VU5UnitLayer::showCharmEffect() { unbuilt(); }
void VU5UnitLayer::hideCharmEffect() { unbuilt(); }
void VU5UnitLayer::showHolyShieldEffect() { unbuilt(); }
void VU5UnitLayer::hideHolyShieldEffect() { unbuilt(); }
void VU5UnitLayer::holyShieldBreakEffect() { unbuilt(); }
void VU5UnitLayer::fragileEffect() { unbuilt(); }
void VU5UnitLayer::showLostTargetEffect() { unbuilt(); }
void VU5UnitLayer::blockEffect() { unbuilt(); }
void VU5UnitLayer::showDrunkEffect() { unbuilt(); }
void VU5UnitLayer::hideDrunkEffect() { unbuilt(); }
// The flag is unnamed and unused: showPurifyEffect(true) and showPurifyEffect(false) run the same
// single call.
void VU5UnitLayer::showPurifyEffect(bool) { unbuilt(); }
void VU5UnitLayer::showSneakEffect() { unbuilt(); }
void VU5UnitLayer::hideSneakEffect() { unbuilt(); }
void VU5UnitLayer::showWallShieldEffect() { unbuilt(); }
void VU5UnitLayer::hideWallShieldEffect() { unbuilt(); }
void VU5UnitLayer::showBloodthirstyEffect() { unbuilt(); }
void VU5UnitLayer::hideBloodthirstyEffect() { unbuilt(); }
void VU5UnitLayer::showPlague() { unbuilt(); }
void VU5UnitLayer::hidePlague() { unbuilt(); }
void VU5UnitLayer::showCurseEffect() { unbuilt(); }
void VU5UnitLayer::hideCurseEffect() { unbuilt(); }
void VU5UnitLayer::showProtectEgg() { unbuilt(); }
void VU5UnitLayer::hideProtectEgg() { unbuilt(); }
void VU5UnitLayer::showActionFlame() { unbuilt(); }
void VU5UnitLayer::hideActionFlame() { unbuilt(); }
void VU5UnitLayer::showEncijietuoEffect() { unbuilt(); }
void VU5UnitLayer::hideEncijietuoEffect() { unbuilt(); }
void VU5UnitLayer::showBuryEffect() { unbuilt(); }
void VU5UnitLayer::hideBuryEffect() { unbuilt(); }
void VU5UnitLayer::showShadowMantleEffect() { unbuilt(); }
void VU5UnitLayer::hideShadowMantleEffect() { unbuilt(); }
void VU5UnitLayer::showBloodBurstEffect() { unbuilt(); }
void VU5UnitLayer::hideBloodBurstEffect() { unbuilt(); }
void VU5UnitLayer::showPoisonUltra() { unbuilt(); }
// The number is not range-checked or stored, so connectEffect(0) and connectEffect(-1) behave
// alike.
void VU5UnitLayer::connectEffect(int) { unbuilt(); }
// Takes no argument to pick an effect, and this body names none.
void VU5UnitLayer::hideEffectAnimate() { unbuilt(); }
