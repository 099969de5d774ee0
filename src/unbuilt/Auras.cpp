/*
 * Directs the buff and skill calls to unbuilt(). The thread members do not call the logic members
 * here, so neither pair passes units or battle data along.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::buffThread() {
    unbuilt();
}

void VU5BattleLayer::buffLogic(const UnitList&) {
    unbuilt();
}

void VU5BattleLayer::skillThread() {
    unbuilt();
}

void VU5BattleLayer::skillLogic(VU5BattleData*) {
    unbuilt();
}

void VU5BattleLayer::accceleraSkill(int) {
    unbuilt();
}

void VU5BattleLayer::processPublicSkill(VU5UnitLayer*, int) {
    unbuilt();
}

void VU5BattleLayer::setEffects(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::calcPoets() {
    unbuilt();
}

bool VU5BattleLayer::isNoOneLive(const VU5BattleData*) const {
    unbuilt();
    // Value-initialised to false, whichever battle data is passed; the pointer is not
    // dereferenced, so null gives the same answer.
    return {};
}
