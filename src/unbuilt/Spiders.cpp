/*
 * Spider hatching, egg, net and death operations report themselves; hatching does not go on to
 * create a spider, and neither does a death.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::spiderHatchEvent(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::createSpiderEgg(int, VU5Field*) {
    unbuilt();
}

void VU5BattleLayer::createRandSpider(VU5UnitLayer*, int, int, Point) {
    unbuilt();
}

void VU5BattleLayer::createSpider(int, int, Point) {
    unbuilt();
}

void VU5BattleLayer::createSpiderNet(VU5Field*, int) {
    unbuilt();
}

void VU5BattleLayer::spiderDieLogic(VU5UnitLayer*) {
    unbuilt();
}
