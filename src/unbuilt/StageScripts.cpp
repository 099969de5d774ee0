/*
 * Script and talking set-up each amount to one defect report.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::initScript() {
    unbuilt();
}

void VU5BattleLayer::initTalking() {
    unbuilt();
}
