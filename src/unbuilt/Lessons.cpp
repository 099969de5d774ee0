/*
 * Backs the set-up of lessons, guides and tips with bodies that only call unbuilt(); the two
 * AfterTime methods start no timer themselves.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::initTeach() {
    unbuilt();
}

void VU5BattleLayer::initTeachSprites() {
    unbuilt();
}

void VU5BattleLayer::initGuide() {
    unbuilt();
}

void VU5BattleLayer::initTips() {
    unbuilt();
}

void VU5BattleLayer::showDemonGuideAfterTime() {
    unbuilt();
}

void VU5BattleLayer::showBillyGuideAfterTime() {
    unbuilt();
}
