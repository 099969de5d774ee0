/*
 * Backs monsterThread() and sneakTeachs() with a bare call to unbuilt(); neither body loops or
 * starts a thread itself.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::monsterThread() {
    unbuilt();
}

void VU5BattleLayer::sneakTeachs() {
    unbuilt();
}
