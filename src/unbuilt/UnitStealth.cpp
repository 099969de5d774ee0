/*
 * Covers hiding, being found and striking from behind, by way of unbuilt(). isSneak returns false
 * even straight after sneak(), since no flag is kept here.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::sneak() { unbuilt(); }
void VU5UnitLayer::unSneak() { unbuilt(); }
bool VU5UnitLayer::isSneak() const { unbuilt(); return {}; }
float VU5UnitLayer::getSneakTime() const { unbuilt(); return {}; }
void VU5UnitLayer::found() { unbuilt(); }
void VU5UnitLayer::sneakBomb(bool) { unbuilt(); }
bool VU5UnitLayer::canBackstab(const VU5UnitLayer*) const { unbuilt(); return {}; }
void VU5UnitLayer::prepareBackStab() { unbuilt(); }
// The argument is not passed through: backstab(50.0f) returns 0.0f.
float VU5UnitLayer::backstab(float) { unbuilt(); return {}; }
