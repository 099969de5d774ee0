/*
 * Handles the skills of a unit, from set-up to lookup, by calling unbuilt(). The set calls do not
 * copy the SkillLevels they receive, and the lookups return null, 0, false or an empty list. As
 * nothing is stored in between, a lookup after addSkill gives the same answer as one before it.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::formate(int, int, int, const SkillLevels&, const ItemRecords&) { unbuilt(); }
void VU5UnitLayer::setSkills(const SkillLevels&) { unbuilt(); }
void VU5UnitLayer::setSkills2(const SkillLevels&) { unbuilt(); }
void VU5UnitLayer::setSkills3(const SkillLevels&) { unbuilt(); }
// The source unit is only passed in, not read, so null follows the same path here.
void VU5UnitLayer::setSmithySkills(const VU5UnitLayer*) { unbuilt(); }
void VU5UnitLayer::initSkill() { unbuilt(); }
void VU5UnitLayer::initPoetSkill() { unbuilt(); }
// Returns null, so test the result before setting anything on the new skill.
VU5Skill* VU5UnitLayer::addSkill(int, int) { unbuilt(); return {}; }
void VU5UnitLayer::learnAllSkills() { unbuilt(); }
void VU5UnitLayer::clearSkill() { unbuilt(); }
VU5Skill* VU5UnitLayer::getSkill(int) const { unbuilt(); return {}; }
VU5Skill* VU5UnitLayer::getLearnSkill(int) const { unbuilt(); return {}; }
bool VU5UnitLayer::isSkillReady(int) const { unbuilt(); return {}; }
bool VU5UnitLayer::isTakeSkill(int) const { unbuilt(); return {}; }
// Another negative question: false reads as "has skills", even though getSkillList returns an
// empty vector. Do not derive one from the other.
bool VU5UnitLayer::haveNoSkill() const { unbuilt(); return {}; }
int VU5UnitLayer::getSkillLevel(int) const { unbuilt(); return {}; }
int VU5UnitLayer::getSkillMax(int) const { unbuilt(); return {}; }
// False although getSkillLevel and getSkillMax both give 0. Comparing those two numbers, 0 == 0,
// would suggest true, so the comparison cannot replace this call.
bool VU5UnitLayer::isSkillLevelMax(int) const { unbuilt(); return {}; }
std::vector<int> VU5UnitLayer::getSkillList() const { unbuilt(); return {}; }
int VU5UnitLayer::getPoetItemIndex(int) { unbuilt(); return {}; }
int VU5UnitLayer::getBerserkCount() const { unbuilt(); return {}; }
// Zero is possible here, so a charge ratio that divides by this value needs a guard.
float VU5UnitLayer::getLightingMax() const { unbuilt(); return {}; }
float VU5UnitLayer::getLightRate() const { unbuilt(); return {}; }
float VU5UnitLayer::getLightingCost() const { unbuilt(); return {}; }
int VU5UnitLayer::getCaromMax() const { unbuilt(); return {}; }
void VU5UnitLayer::unCarom() { unbuilt(); }
float VU5UnitLayer::getSoulMageAttackGrow() const { unbuilt(); return {}; }
float VU5UnitLayer::getCraftConnectAdvance() const { unbuilt(); return {}; }
