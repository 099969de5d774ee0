/*
 * Void methods that call unbuilt(), without creating or removing any node themselves. Since no
 * handle to an effect is kept, show and hide methods are not linked, and hiding something that was
 * not shown takes the same path as any other call.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::initAttach() { unbuilt(); }
void VU5UnitLayer::clearAttach() { unbuilt(); }
void VU5UnitLayer::showChainsEffect() { unbuilt(); }
void VU5UnitLayer::hideChainsEffect() { unbuilt(); }
void VU5UnitLayer::showSkinEffect() { unbuilt(); }
void VU5UnitLayer::hideSkinEffect() { unbuilt(); }
void VU5UnitLayer::showSpeedLine() { unbuilt(); }
void VU5UnitLayer::showSpeedLine2() { unbuilt(); }
// There is one hide method beside two show methods, showSpeedLine() and showSpeedLine2(), and no
// parameter says which is meant.
void VU5UnitLayer::hideSpeedLine() { unbuilt(); }
void VU5UnitLayer::showBounceEffect() { unbuilt(); }
void VU5UnitLayer::showForceEffect() { unbuilt(); }
void VU5UnitLayer::showSoulRound() { unbuilt(); }
void VU5UnitLayer::hideSoulRound() { unbuilt(); }
void VU5UnitLayer::showSoulSplite() { unbuilt(); }
void VU5UnitLayer::hideSoulSplite() { unbuilt(); }
void VU5UnitLayer::showSuckBloodEffect() { unbuilt(); }
void VU5UnitLayer::showSpliteEffect() { unbuilt(); }
void VU5UnitLayer::resetEyeEffectPosition() { unbuilt(); }
void VU5UnitLayer::showQuintaFire() { unbuilt(); }
// The float is ignored, so its value makes no difference to the call.
void VU5UnitLayer::showQuintaWave(float) { unbuilt(); }
void VU5UnitLayer::showBillyFire() { unbuilt(); }
void VU5UnitLayer::showDemonSkinEffect() { unbuilt(); }
void VU5UnitLayer::hideDemonSkinEffect() { unbuilt(); }
