/*
 * Dungeon set-up, updates and wave-end steps each report a defect on their own; none of them calls
 * another, so a call to one does not mean the rest have run.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::initModeDungeon(int) {
    unbuilt();
}

void VU5BattleLayer::initDungeonUI() {
    unbuilt();
}

void VU5BattleLayer::initDungeonInfo() {
    unbuilt();
}

void VU5BattleLayer::initDungeonPreInfo() {
    unbuilt();
}

void VU5BattleLayer::updateDungeonInfo() {
    unbuilt();
}

// unbuilt() is called afresh on each pass, with no once-only guard here.
void VU5BattleLayer::dungeonThread() {
    unbuilt();
}

void VU5BattleLayer::processDungeonLead(VU5UnitLayer*, bool) {
    unbuilt();
}

void VU5BattleLayer::conjurerLeaderLogic(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::initLeadDruidFields() {
    unbuilt();
}

void VU5BattleLayer::druidActivateTreesForDungeon() {
    unbuilt();
}

void VU5BattleLayer::processDungeonWhenWaveEnd() {
    unbuilt();
}
