/*
 * Trap work on the battle layer, on a field and on the trap itself reports a defect, with no
 * shared trap state set up or cleared.
 */
#include "battle/VU5BattleLayer.h"
#include "battle/field/VU5Field.h"
#include "battle/stage/VU5Trap.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::createTrigger(VU5Field*) {
    unbuilt();
}

void VU5BattleLayer::triggerLogic(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::createRollStone(VU5Field*) {
    unbuilt();
}

void VU5BattleLayer::trapFieldEvent(VU5Field*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::createSpine(VU5Field*, float) {
    unbuilt();
}

bool VU5BattleLayer::checkFieldEvent(VU5UnitLayer*) {
    unbuilt();
    // False for a trapped field and a plain one alike.
    return {};
}

void VU5Field::setTrapField() {
    unbuilt();
}

void VU5Field::createTrap(int) {
    unbuilt();
}

void VU5Field::clearTrap() {
    unbuilt();
}

void VU5Field::trapLauchEnd() {
    unbuilt();
}

int VU5Trap::getTrapHpBasic() const {
    unbuilt();
    return {};
}

float VU5Trap::getTrapHpMax() const {
    unbuilt();
    // 0.0, so dividing by it gives no usable ratio.
    return {};
}
