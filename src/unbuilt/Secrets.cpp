/*
 * Secret and opern set-up, notes and touch tests just report.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::initSecret() {
    unbuilt();
}

void VU5BattleLayer::initOperns() {
    unbuilt();
}

void VU5BattleLayer::note(int) {
    unbuilt();
}

Sprite* VU5BattleLayer::isTouchSecretItem(Point) {
    unbuilt();
    // Null whatever point is passed; isTouchDevilStone() answers the same way.
    return {};
}

Sprite* VU5BattleLayer::isTouchDevilStone(Point) {
    unbuilt();
    return {};
}
