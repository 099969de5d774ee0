/*
 * Roars, shields, cleaning, repairs and a few lookups each report a defect, and the lookups add a
 * fixed default. Apply and clear calls such as bladeMasterRoar() and clearBladeMasterRoar() keep
 * no shared record, so their order makes no difference here.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::berserkRoar(VU5Field*, bool, float, float, int) {
    unbuilt();
}

void VU5BattleLayer::berserkRoarPvP(bool, float, float) {
    unbuilt();
}

void VU5BattleLayer::berserkRing(Point) {
    unbuilt();
}

void VU5BattleLayer::bladeMasterRoar(VU5UnitLayer*, VU5Field*, bool, float) {
    unbuilt();
}

void VU5BattleLayer::bladeMasterRoarPvP(VU5UnitLayer*, bool, float) {
    unbuilt();
}

void VU5BattleLayer::clearBladeMasterRoar(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::clearBladeMasterRoarPvP(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::peaceEffect(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::cleanAllTauntStatus() {
    unbuilt();
}

void VU5BattleLayer::initShellField() {
    unbuilt();
}

void VU5BattleLayer::cleanAllShield() {
    unbuilt();
}

bool VU5BattleLayer::noFreeShieldField() const {
    unbuilt();
    // False, which reads as a free shield field being left, though no field is examined.
    return {};
}

void VU5BattleLayer::fireMagicRune(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::energyNetConnect(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::IronSmithFix(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::wolfHit(int) {
    unbuilt();
}

void VU5BattleLayer::processAbi(VU5UnitLayer*, VU5Wave*) {
    unbuilt();
}

VU5UnitLayer* VU5BattleLayer::getMostStamp(bool) {
    unbuilt();
    // Null for both values of the flag.
    return {};
}

VU5Field* VU5BattleLayer::getFieldFront(VU5UnitLayer*) {
    unbuilt();
    return {};
}

int VU5BattleLayer::getUnitNumberHpLimit(const UnitList&, float) const {
    unbuilt();
    // 0 for each list and limit, without counting.
    return {};
}

VU5UnitLayer* VU5BattleLayer::getShenfengyinTarget(VU5UnitLayer*) {
    unbuilt();
    return {};
}

float VU5BattleLayer::rebornEffectTime() {
    unbuilt();
    // 0.0, so a delay built on this value has no length.
    return {};
}
