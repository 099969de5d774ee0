/*
 * Gives a set of VU5UnitLayer methods bodies that do one thing: call unbuilt(). No member is read
 * or written here, so the methods share no state and need no order of calls between them. Where a
 * result is declared, a value-initialised one follows the call.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::updateProgress() { unbuilt(); }
void VU5UnitLayer::hideProgress() { unbuilt(); }
void VU5UnitLayer::showLevel() { unbuilt(); }
void VU5UnitLayer::updateSoulLabel() { unbuilt(); }
void VU5UnitLayer::hideSoulLevel() { unbuilt(); }
void VU5UnitLayer::showTab() { unbuilt(); }
void VU5UnitLayer::hideTab() { unbuilt(); }
// The string parameter is unnamed because the body ignores it; a caller passing a literal still
// pays for building the temporary std::string.
void VU5UnitLayer::showCancel(const std::string&) { unbuilt(); }
void VU5UnitLayer::hideCancel() { unbuilt(); }
void VU5UnitLayer::showCanUpTips() { unbuilt(); }
void VU5UnitLayer::hideCanUpTips() { unbuilt(); }
void VU5UnitLayer::showSkillColdTips() { unbuilt(); }
void VU5UnitLayer::hideSkillColdTips() { unbuilt(); }
void VU5UnitLayer::choose() { unbuilt(); }
void VU5UnitLayer::unChoose() { unbuilt(); }
// If unbuilt() returns, {} builds an empty but valid std::string, so callers may take its length
// or c_str() without a null check.
std::string VU5UnitLayer::getIntervalString(int) { unbuilt(); return {}; }
std::string VU5UnitLayer::getAbiName(int) { unbuilt(); return {}; }
std::string VU5UnitLayer::getMorteSpeak() const { unbuilt(); return {}; }
void VU5UnitLayer::showTipTalk(const std::string&) { unbuilt(); }
void VU5UnitLayer::hideTipTalkThread() { unbuilt(); }
void VU5UnitLayer::hideTipTalk() { unbuilt(); }
void VU5UnitLayer::expressionNice() { unbuilt(); }
void VU5UnitLayer::expressionBad() { unbuilt(); }
void VU5UnitLayer::expressionAngry() { unbuilt(); }
