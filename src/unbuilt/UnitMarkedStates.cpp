/*
 * Routes the start, end and countdown calls for unit states to unbuilt() without keeping the float
 * arguments. No flag or timer is stored between calls, so these bodies put no order on a start and
 * its matching end.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5UnitLayer::startBloodthirsty(float, float, float) { unbuilt(); }
void VU5UnitLayer::endBloodthirsty() { unbuilt(); }
void VU5UnitLayer::protectEggStart() { unbuilt(); }
void VU5UnitLayer::protectEggEnd() { unbuilt(); }
void VU5UnitLayer::shadowMantleBegin() { unbuilt(); }
void VU5UnitLayer::shadowMantleEnd() { unbuilt(); }
void VU5UnitLayer::bloodBurstBegin(float, float) { unbuilt(); }
void VU5UnitLayer::feedBackBegin(float) { unbuilt(); }
void VU5UnitLayer::feedBackEnd() { unbuilt(); }
void VU5UnitLayer::feedBackThread() { unbuilt(); }
// Gives false once unbuilt() returns, so a caller that tests this before feedBackBegin would not
// go on to start it.
bool VU5UnitLayer::isReadyFeedBack() const { unbuilt(); return {}; }
void VU5UnitLayer::ExertCountdownDead(float) { unbuilt(); }
void VU5UnitLayer::CountdownDeadEnd() { unbuilt(); }
void VU5UnitLayer::showDeadCountDownText() { unbuilt(); }
void VU5UnitLayer::hideDeadCountDownText() { unbuilt(); }
void VU5UnitLayer::showDeadCountEffect() { unbuilt(); }
void VU5UnitLayer::hideDeadCountEffect() { unbuilt(); }
void VU5UnitLayer::removeComponents() { unbuilt(); }
