/*
 * Defines methods that call unbuilt() and return zero, false or a default WaveProperty where a
 * result is due. Experience, levels and properties are not stored, so the reset methods do not
 * feed the getters.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
float VU5UnitLayer::getSoulExpNeed(int) const { unbuilt(); return {}; }
// Equal to the zero from getSoulExpNeed(), so an exp >= need comparison holds at once: 0 >= 0.
float VU5UnitLayer::getSoulExp() const { unbuilt(); return {}; }
// A zero maximum is a hazard as a divisor: with IEEE floats, 0.0f / 0.0f is NaN and 1.0f / 0.0f is
// infinity.
float VU5UnitLayer::getSoulTimeMax() const { unbuilt(); return {}; }
// Takes an amount and returns nothing, so despite the get prefix it is not the reader for
// getSoulExp().
void VU5UnitLayer::getExp(float) { unbuilt(); }
void VU5UnitLayer::soulLevel5() { unbuilt(); }
int VU5UnitLayer::getSoulAbiLearn() const { unbuilt(); return {}; }
int VU5UnitLayer::getSoulAbiRemaining() const { unbuilt(); return {}; }
int VU5UnitLayer::getSoulAbiNumber() const { unbuilt(); return {}; }
bool VU5UnitLayer::canGetSoulAbi() const { unbuilt(); return {}; }
void VU5UnitLayer::setRandomSoulAbi() { unbuilt(); }
int VU5UnitLayer::getPirateLevelMax() const { unbuilt(); return {}; }
bool VU5UnitLayer::canPirateUp() const { unbuilt(); return {}; }
int VU5UnitLayer::getPirateFitNumber() const { unbuilt(); return {}; }
int VU5UnitLayer::getPirateBuildCost(int) const { unbuilt(); return {}; }
int VU5UnitLayer::getPirateFitCost() const { unbuilt(); return {}; }
int VU5UnitLayer::getBatteryLevelMAX() const { unbuilt(); return {}; }
int VU5UnitLayer::getStampLevel() const { unbuilt(); return {}; }
float VU5UnitLayer::getDProper(int) const { unbuilt(); return {}; }
// Index and value are both dropped: after resetDProper(3, 1.5f), getDProper(3) still returns 0.0f.
void VU5UnitLayer::resetDProper(int, float) { unbuilt(); }
WaveProperty VU5UnitLayer::getDProperTemporary(int) const { unbuilt(); return {}; }
float VU5UnitLayer::getDProperOfWave(int) const { unbuilt(); return {}; }
// Written Dproper with a small p, unlike getDProperTemporary(), which matters for calls and for
// searches.
void VU5UnitLayer::resetDproperTemporary(int, float, int) { unbuilt(); }
void VU5UnitLayer::resetTemporaryProper() { unbuilt(); }
void VU5UnitLayer::updateContin() { unbuilt(); }
