/*
 * Covers spell effects such as ice, totems and poison, with each member calling unbuilt(). Target
 * units passed in are not dereferenced, and no stack count is kept for ice pieces or frost. The
 * poison target queries do not filter their input list.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::springStart() { unbuilt(); }
void VU5UnitLayer::springEnd() { unbuilt(); }
// Returns nothing despite the name; resetIcePiece is the one that hands back a number.
void VU5UnitLayer::getIcePiece(int, int) { unbuilt(); }
// The result is 0, so a caller that scales an effect by it gets no effect.
int VU5UnitLayer::resetIcePiece() { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyToBlizzard() const { unbuilt(); return {}; }
void VU5UnitLayer::addFrost(int) { unbuilt(); }
void VU5UnitLayer::aeroliteAttack(VU5UnitLayer*) { unbuilt(); }
void VU5UnitLayer::createAeroliteBall(float, VU5UnitLayer*) { unbuilt(); }
void VU5UnitLayer::eStarsAttack(VU5UnitLayer*) { unbuilt(); }
void VU5UnitLayer::eXingHuiAttack(VU5UnitLayer*) { unbuilt(); }
void VU5UnitLayer::fireTotemsAttack(VU5UnitLayer*) { unbuilt(); }
void VU5UnitLayer::cureTotemsAttackAnimate() { unbuilt(); }
void VU5UnitLayer::arcaneTimeUsed(VU5UnitLayer*) { unbuilt(); }
void VU5UnitLayer::arcaneTimeAnimate(Point) { unbuilt(); }
void VU5UnitLayer::processFishManPricePathWhenArcaneTime(const FieldList&) { unbuilt(); }
bool VU5UnitLayer::isReadyPoisonBurst() const { unbuilt(); return {}; }
bool VU5UnitLayer::isReadyPoisonToxic() const { unbuilt(); return {}; }
// The input list comes by const reference and stays unchanged; the result is a separate UnitList.
UnitList VU5UnitLayer::getToxicTargets(const UnitList&, int) { unbuilt(); return {}; }
UnitList VU5UnitLayer::getPoisonBurstTargets(const UnitList&, int) { unbuilt(); return {}; }
// No timer is set here, and poisonBurst is not called from this body.
void VU5UnitLayer::poisonBurstScheduce() { unbuilt(); }
void VU5UnitLayer::poisonBurst() { unbuilt(); }
void VU5UnitLayer::unPoisonBurst() { unbuilt(); }
