/*
 * Backs the calls on the hand of cards with bodies that call unbuilt(); those with a result then
 * return a value-initialised one. No card is stored or removed here, so the queries don't depend
 * on an earlier drawCards() or loseCard().
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::drawCards(int) {
    unbuilt();
}

void VU5BattleLayer::drawCardEvent() {
    unbuilt();
}

// Not const, unlike the other queries here, so it can't be called through a const layer; its
// result is 0 if unbuilt() returns.
int VU5BattleLayer::getRandCardIndex() {
    unbuilt();
    return {};
}

void VU5BattleLayer::drawRandCards(int, int) {
    unbuilt();
}

void VU5BattleLayer::drawRandCards2(int, int, int) {
    unbuilt();
}

void VU5BattleLayer::loseCard(int) {
    unbuilt();
}

void VU5BattleLayer::destroyHandCard(int) {
    unbuilt();
}

void VU5BattleLayer::updateHands() {
    unbuilt();
}

void VU5BattleLayer::hideHands() {
    unbuilt();
}

void VU5BattleLayer::unchooseHands() {
    unbuilt();
}

void VU5BattleLayer::hideCardsSellBtn() {
    unbuilt();
}

bool VU5BattleLayer::isHandHasCard(int) const {
    unbuilt();
    return {};
}

int VU5BattleLayer::getHandsCardNumberOfType(int) const {
    unbuilt();
    return {};
}

std::vector<int> VU5BattleLayer::canChooseTowers() const {
    unbuilt();
    return {};
}

void VU5BattleLayer::initCardArrow() {
    unbuilt();
}

void VU5BattleLayer::hideCardArrow() {
    unbuilt();
}

void VU5BattleLayer::updateCardArrow(Point, Point) {
    unbuilt();
}
