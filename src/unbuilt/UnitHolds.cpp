/*
 * Defines methods for holds and slows that call unbuilt() and store nothing. The applying methods
 * and their un counterparts share no flag, timer or count. The queries return false and the total
 * slow rate is zero, whatever was applied earlier. Ball and unit pointers are not dereferenced in
 * these bodies.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::slowBy(int, int, int) { unbuilt(); }
// Overload resolution picks this version for a single pointer argument. A literal 0 also lands
// here, since it converts to a null pointer.
void VU5UnitLayer::slowBy(const VU5Ball*) { unbuilt(); }
void VU5UnitLayer::meleeSlowBy(int, int) { unbuilt(); }
void VU5UnitLayer::purifySlowBy(int, int) { unbuilt(); }
void VU5UnitLayer::unSlow() { unbuilt(); }
void VU5UnitLayer::unMeleeSlow() { unbuilt(); }
void VU5UnitLayer::unPurifySlow() { unbuilt(); }
// Not a sum of the slowBy(), meleeSlowBy() and purifySlowBy() effects; it is a plain 0.0f.
float VU5UnitLayer::getTotalSlowRate() const { unbuilt(); return {}; }
void VU5UnitLayer::actionSlowBegin(float, float) { unbuilt(); }
void VU5UnitLayer::actionSlowEnd() { unbuilt(); }
void VU5UnitLayer::swampBegin(float, float) { unbuilt(); }
void VU5UnitLayer::wetTarStart(float) { unbuilt(); }
void VU5UnitLayer::wetTarEnd() { unbuilt(); }
// The first parameter is an int, so passing 1.5f converts it to 1 before the call, whereas faint()
// and sleep() take a float and would receive 1.5f.
void VU5UnitLayer::frozenWithTime(int, bool) { unbuilt(); }
void VU5UnitLayer::frozenBy(const VU5Ball*) { unbuilt(); }
void VU5UnitLayer::unFrozen() { unbuilt(); }
void VU5UnitLayer::frozenIceLifeThread() { unbuilt(); }
void VU5UnitLayer::faint(float, bool, bool) { unbuilt(); }
void VU5UnitLayer::unFaint() { unbuilt(); }
void VU5UnitLayer::sleep(float) { unbuilt(); }
void VU5UnitLayer::unSleep() { unbuilt(); }
void VU5UnitLayer::stone(VU5UnitLayer*) { unbuilt(); }
void VU5UnitLayer::unStone(VU5UnitLayer*) { unbuilt(); }
void VU5UnitLayer::unStoneAll() { unbuilt(); }
// Differs from stone() by one letter and by having no parameter, so check which of the two a call
// means.
void VU5UnitLayer::stoned() { unbuilt(); }
void VU5UnitLayer::unStoned() { unbuilt(); }
void VU5UnitLayer::unStoneThread() { unbuilt(); }
void VU5UnitLayer::sheep(float) { unbuilt(); }
void VU5UnitLayer::unSheep() { unbuilt(); }
void VU5UnitLayer::blast(float, float, bool) { unbuilt(); }
// Has no bool, unlike blast(); the two are separate functions and do not share a body.
void VU5UnitLayer::blast2(float, float) { unbuilt(); }
void VU5UnitLayer::unBlast() { unbuilt(); }
void VU5UnitLayer::drunkByTime(float) { unbuilt(); }
void VU5UnitLayer::drunkAfterTime(float) { unbuilt(); }
void VU5UnitLayer::drunkThread() { unbuilt(); }
void VU5UnitLayer::dodgeBegin() { unbuilt(); }
void VU5UnitLayer::dodgeEnd() { unbuilt(); }
bool VU5UnitLayer::isInDodge() const { unbuilt(); return {}; }
bool VU5UnitLayer::canDodge() const { unbuilt(); return {}; }
void VU5UnitLayer::unBind() { unbuilt(); }
// False reads as not blocked, so callers using it as a guard let the unit act.
bool VU5UnitLayer::cantAction() const { unbuilt(); return {}; }
