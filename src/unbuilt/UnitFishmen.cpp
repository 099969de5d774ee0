/*
 * Contains methods that call unbuilt(), plus one bool query and two target getters that return
 * value-initialised results. The animation and thread methods do not ask the target getters for
 * units, and none of the methods calls another.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::fishmanTauntAnimate() { unbuilt(); }
void VU5UnitLayer::processFishManPrinceMagicField() { unbuilt(); }
// The list is returned by value and default-constructed, so the caller owns it and may change it
// without affecting the unit.
UnitList VU5UnitLayer::getTridentTargets() const { unbuilt(); return {}; }
// The delay is ignored: 0.5f and 5.0f behave alike, and tridentAnimate() is not called from here.
void VU5UnitLayer::tridentAnimateAfterTime(float) { unbuilt(); }
void VU5UnitLayer::tridentAnimateThread() { unbuilt(); }
void VU5UnitLayer::tridentFlyThread() { unbuilt(); }
void VU5UnitLayer::tridentAnimate() { unbuilt(); }
void VU5UnitLayer::processFishKingPath() { unbuilt(); }
bool VU5UnitLayer::isReadyToHorn() const { unbuilt(); return {}; }
UnitList VU5UnitLayer::getFishManKingBlowTargets() const { unbuilt(); return {}; }
void VU5UnitLayer::blowAnimateAfterTime(float) { unbuilt(); }
void VU5UnitLayer::blowThread() { unbuilt(); }
// Starts with a capital letter, unlike most names around it; C++ is case-sensitive, so calls must
// match.
void VU5UnitLayer::SirenSleepBegin() { unbuilt(); }
void VU5UnitLayer::SirenSleepEnd() { unbuilt(); }
void VU5UnitLayer::MurlocChargeBegin() { unbuilt(); }
void VU5UnitLayer::MurlocChargeEnd() { unbuilt(); }
void VU5UnitLayer::addPiranha() { unbuilt(); }
void VU5UnitLayer::cleanPiranhas() { unbuilt(); }
void VU5UnitLayer::cleanEvolves() { unbuilt(); }
