/*
 * Backs the battle layer's map set-up with a single call to unbuilt().
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::initMap() {
    unbuilt();
}
