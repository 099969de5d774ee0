/*
 * Dungeon save and load requests, their receivers and the loot and result steps just report;
 * nothing is sent, parsed or stored by these bodies.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::HTTP_SEND_DungeonSave() {
    unbuilt();
}

void VU5BattleLayer::HTTP_RECEIVE_DungeonSave(const Document&, const std::string&) {
    unbuilt();
}

void VU5BattleLayer::HTTP_SEND_DungeonGetSave() {
    unbuilt();
}

void VU5BattleLayer::HTTP_RECEIVE_DungeonGetSave(const Document&, const std::string&) {
    unbuilt();
}

void VU5BattleLayer::saveDungeonConfirm() {
    unbuilt();
}

// The int is dropped, so no loot is accumulated.
void VU5BattleLayer::addDungeonLoot(int) {
    unbuilt();
}

void VU5BattleLayer::processDungeonResult() {
    unbuilt();
}
