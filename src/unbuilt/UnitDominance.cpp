/*
 * Implements VU5UnitLayer methods as calls to unbuilt(), with false or zero returned where a
 * result is needed. Pointers to other units are accepted but not dereferenced or stored, so no
 * link between two units comes about here. The begin and end methods are independent of each
 * other.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
bool VU5UnitLayer::isTaunt() const { unbuilt(); return {}; }
bool VU5UnitLayer::isFullTaunt() const { unbuilt(); return {}; }
bool VU5UnitLayer::canBeTaunted() const { unbuilt(); return {}; }
// A limit of 0 makes a check like count < tauntMax() fail from the start, since 0 < 0 is false.
int VU5UnitLayer::tauntMax() const { unbuilt(); return {}; }
float VU5UnitLayer::getTauntRange() const { unbuilt(); return {}; }
// The unit pointer is unnamed and unread in this body, so null and non-null arguments are handled
// alike.
void VU5UnitLayer::taunt(VU5UnitLayer*) { unbuilt(); }
void VU5UnitLayer::tauntTower(VU5UnitLayer*) { unbuilt(); }
void VU5UnitLayer::monsterTaunt() { unbuilt(); }
void VU5UnitLayer::groupTauntBegin() { unbuilt(); }
void VU5UnitLayer::groupTauntEnd() { unbuilt(); }
void VU5UnitLayer::freeTaunted(VU5UnitLayer*) { unbuilt(); }
void VU5UnitLayer::freeAllTaunted() { unbuilt(); }
void VU5UnitLayer::clearTaunt() { unbuilt(); }
bool VU5UnitLayer::canCharm() const { unbuilt(); return {}; }
void VU5UnitLayer::charmBy(VU5UnitLayer*) { unbuilt(); }
void VU5UnitLayer::ultraCharmBy(VU5UnitLayer*) { unbuilt(); }
void VU5UnitLayer::charmBySuccubus(VU5UnitLayer*, float) { unbuilt(); }
// Returns an int, unlike freeAllCharm(), which is void; the value is 0 whichever unit is passed.
int VU5UnitLayer::freeCharm(VU5UnitLayer*) { unbuilt(); return {}; }
void VU5UnitLayer::freeAllCharm() { unbuilt(); }
void VU5UnitLayer::fear() { unbuilt(); }
void VU5UnitLayer::unFear() { unbuilt(); }
void VU5UnitLayer::stayAndFear() { unbuilt(); }
void VU5UnitLayer::fearEndAfterTime() { unbuilt(); }
void VU5UnitLayer::mindControlBegin() { unbuilt(); }
void VU5UnitLayer::mindControlEnd() { unbuilt(); }
void VU5UnitLayer::changeMine(bool) { unbuilt(); }
