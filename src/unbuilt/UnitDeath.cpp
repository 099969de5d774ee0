/*
 * Covers methods that call unbuilt() and return false, 0 or null where a result is declared.
 * isDead() is a constant here and is not derived from any health value.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
bool VU5UnitLayer::isDead() const { unbuilt(); return {}; }
void VU5UnitLayer::fadeOut() { unbuilt(); }
void VU5UnitLayer::dieSound() { unbuilt(); }
int VU5UnitLayer::getDeadEffectType() const { unbuilt(); return {}; }
// {} turns into a null pointer, so a caller has to test the result before using it.
VU5Corpse* VU5UnitLayer::getCorpse() const { unbuilt(); return {}; }
void VU5UnitLayer::processMonsterGem(int) { unbuilt(); }
void VU5UnitLayer::AddDevour(int) { unbuilt(); }
void VU5UnitLayer::armoured(int) { unbuilt(); }
void VU5UnitLayer::shellDemageAfter() { unbuilt(); }
void VU5UnitLayer::updateDemageLabel() { unbuilt(); }
