/*
 * Hands the making, set-up and counting of VU5BattleLayer to unbuilt(). No hit points, heroes or
 * wave numbers are stored here, so the getters give fixed values that no setter in this group can
 * change.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

// Base classes and members are constructed before this body runs, so the call comes after their
// set-up.
VU5BattleLayer::VU5BattleLayer() {
    unbuilt();
}

// A destructor is noexcept unless it or a base or member says otherwise, so an exception that left
// this body would end the program.
VU5BattleLayer::~VU5BattleLayer() {
    unbuilt();
}

VU5BattleLayer* VU5BattleLayer::createInScene() {
    unbuilt();
    // A null pointer, which a caller has to test before it uses the layer.
    return {};
}

bool VU5BattleLayer::init(Ref*) {
    unbuilt();
    // False, the usual sign of a failed init in cocos2d-x.
    return {};
}

void VU5BattleLayer::initHp() {
    unbuilt();
}

int VU5BattleLayer::getHpMax(int) {
    unbuilt();
    // Zero for each argument, so a caller must not divide by it unchecked.
    return {};
}

void VU5BattleLayer::initHeroLimit() {
    unbuilt();
}

void VU5BattleLayer::initHeroNum() {
    unbuilt();
}

void VU5BattleLayer::setHP(int) {
    unbuilt();
}

int VU5BattleLayer::getCurrentMonsterNumber() const {
    unbuilt();
    return {};
}

int VU5BattleLayer::getRemainingNumber() const {
    unbuilt();
    return {};
}

bool VU5BattleLayer::isLastWave() const {
    unbuilt();
    // False, and not derived from the two counts above.
    return {};
}

void VU5BattleLayer::safeRelease(VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::testDemage() {
    unbuilt();
}
