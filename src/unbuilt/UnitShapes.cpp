/*
 * Covers avatars, copies and changes of form by calling unbuilt(); the arguments that describe the
 * new form are not stored.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::avatar(float, float, int, int, int, const SkillLevels&, const ItemRecords&, bool) { unbuilt(); }
void VU5UnitLayer::avatarEnd() { unbuilt(); }
// Returns null for all four combinations of the two flags, so the caller must check before use.
VU5UnitLayer* VU5UnitLayer::getAvatarUnit(bool, bool) { unbuilt(); return {}; }
void VU5UnitLayer::copyBegin(float) { unbuilt(); }
void VU5UnitLayer::copyEnd() { unbuilt(); }
bool VU5UnitLayer::canBeCopy() const { unbuilt(); return {}; }
void VU5UnitLayer::turnTo(int) { unbuilt(); }
void VU5UnitLayer::turnToMonster(int) { unbuilt(); }
