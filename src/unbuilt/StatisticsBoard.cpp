/*
 * Statistics display and its getters report a defect; the getters then return empty or zero
 * values.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::initStatisticsLayer(bool) {
    unbuilt();
}

void VU5BattleLayer::showSTAs() {
    unbuilt();
}

void VU5BattleLayer::showSTA(VU5BattleData*, bool) {
    unbuilt();
}

std::vector<int> VU5BattleLayer::getSTAPropers(VU5UnitLayer*) const {
    unbuilt();
    // An empty vector, so indexing the result without a size check is out of range.
    return {};
}

std::string VU5BattleLayer::getSTAName(int) const {
    unbuilt();
    return {};
}

float VU5BattleLayer::getSTAValue(VU5UnitLayer*, int) const {
    unbuilt();
    return {};
}

void VU5BattleLayer::closeStatisticsBtnEvent() {
    unbuilt();
}

void VU5BattleLayer::groupCloseStatisticsBtnEvent() {
    unbuilt();
}
