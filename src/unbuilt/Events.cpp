/*
 * Hands the choice and outcome of events to unbuilt(). The queries return empty or false results,
 * and eventLogic does not ask them itself.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

std::vector<const QDEventModel*> VU5BattleLayer::getEvents() const {
    unbuilt();
    // Empty, so a loop over it does nothing, but front() or an index into it would be undefined
    // behaviour.
    return {};
}

std::vector<std::string> VU5BattleLayer::getRealEventOptions(int) const {
    unbuilt();
    // Empty for each event number; an option has to be checked against the size before it is read.
    return {};
}

bool VU5BattleLayer::processEventRate(const QDEventModel*) {
    unbuilt();
    // False without a draw, and without reading the model.
    return {};
}

void VU5BattleLayer::eventLogic(int, int, bool) {
    unbuilt();
}

void VU5BattleLayer::unlockDungeonTower(int) {
    unbuilt();
}

void VU5BattleLayer::unlockRandTowerInDungeon(int) {
    unbuilt();
}

void VU5BattleLayer::showDungeonEventEffect(float) {
    unbuilt();
}
