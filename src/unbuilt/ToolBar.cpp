/*
 * Tool, reborn and end layer set-up each just report.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::initTool() {
    unbuilt();
}

void VU5BattleLayer::initRebornLayer() {
    unbuilt();
}

void VU5BattleLayer::initEndLayer() {
    unbuilt();
}
