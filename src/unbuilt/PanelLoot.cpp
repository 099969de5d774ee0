/*
 * Backs the showing and hiding of the loot panel with bare calls to unbuilt().
 */
#include "battle/hud/VU5CardLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5CardLayer::updateLootPanel(const ItemAmounts&) {
    unbuilt();
}

void VU5CardLayer::hideLootPanel() {
    unbuilt();
}
