/*
 * Sends card effects to unbuilt() without reading the card or the units.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::useCard(QDCard*, const UnitList&) {
    unbuilt();
}

void VU5BattleLayer::kuangluanwenyiLogic(const UnitList&) {
    unbuilt();
}

float VU5BattleLayer::getDungeonMajorDemage() const {
    unbuilt();
    // Zero leaves a sum as it was but wipes out a product, which matters to a caller that would
    // use it as a factor.
    return {};
}

void VU5BattleLayer::strongTowers(int, float, bool, int) {
    unbuilt();
}
