/*
 * Backs loot, task and result-string calls with bodies that call unbuilt() and return a
 * value-initialised result where one is due. Nothing is stored, so the queries take nothing from
 * earlier calls.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::initLoot() {
    unbuilt();
}

void VU5BattleLayer::addLoot(int, int) {
    unbuilt();
}

// Not tied to addLoot(): after addLoot(5, 3) the count is still 0 if unbuilt() returns.
int VU5BattleLayer::getLootCount() const {
    unbuilt();
    return {};
}

ItemAmounts VU5BattleLayer::getLootsArray() {
    unbuilt();
    return {};
}

// Reads nothing from the amounts, so a full list and an empty one both give an empty string if
// unbuilt() returns.
std::string VU5BattleLayer::getLoots(const ItemAmounts&) {
    unbuilt();
    return {};
}

void VU5BattleLayer::showWinLoot() {
    unbuilt();
}

std::string VU5BattleLayer::getReRess() const {
    unbuilt();
    return {};
}

void VU5BattleLayer::processTaskKill(int) {
    unbuilt();
}

std::string VU5BattleLayer::getTaskSring() const {
    unbuilt();
    return {};
}

std::string VU5BattleLayer::getActBuildString() const {
    unbuilt();
    return {};
}

std::string VU5BattleLayer::getActKillString() const {
    unbuilt();
    return {};
}

std::string VU5BattleLayer::getDragonExpResult() {
    unbuilt();
    return {};
}

std::string VU5BattleLayer::ParseHeroEquipInfo() const {
    unbuilt();
    return {};
}
