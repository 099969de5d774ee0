/*
 * Sends the damage sums to unbuilt(). The results do not depend on ball, unit or numbers, and
 * processMonsterDemage does not go through calDemage.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

int VU5BattleLayer::processMonsterDemage(VU5Ball*, VU5UnitLayer*) {
    unbuilt();
    // Zero, which leaves a total unchanged when added to it.
    return {};
}

int VU5BattleLayer::calDemage(int, float, int) {
    unbuilt();
    // Zero even for large arguments, so no overflow can arise in this body.
    return {};
}

int VU5BattleLayer::getHolyBeatTimeMax(bool) const {
    unbuilt();
    // Zero for both values of the flag.
    return {};
}

void VU5BattleLayer::fireHolyChant(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}
