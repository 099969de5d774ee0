/*
 * Target lookups report a defect and return null units or default lists; no range, validity or
 * distance is worked out.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

VU5UnitLayer* VU5BattleLayer::getRealTarget(VU5UnitLayer*, VU5UnitLayer*, int) {
    unbuilt();
    return {};
}

UnitList VU5BattleLayer::getRealTargets(VU5UnitLayer*, int) {
    unbuilt();
    return {};
}

VU5UnitLayer* VU5BattleLayer::getArrowMeteorTarget(VU5UnitLayer*) {
    unbuilt();
    return {};
}

VU5UnitLayer* VU5BattleLayer::getValidTarget(VU5UnitLayer*) {
    unbuilt();
    return {};
}

VU5UnitLayer* VU5BattleLayer::getValidTargetInRange(VU5UnitLayer*, float) {
    unbuilt();
    return {};
}

UnitList VU5BattleLayer::getValidTargets(VU5UnitLayer*) {
    unbuilt();
    return {};
}

UnitList VU5BattleLayer::getValidUnits(const UnitList&) {
    unbuilt();
    // A default UnitList, not a filtered copy: units in the input do not reach the output.
    return {};
}

float VU5BattleLayer::getMaxDistance() const {
    unbuilt();
    // 0.0, not a measured distance.
    return {};
}
