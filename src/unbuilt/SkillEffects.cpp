/*
 * Each effect method takes a position or a unit and does nothing with it beyond reporting the
 * call. The methods share no state and call none of their neighbours, so their order does not
 * matter. No sprite or action is created in these bodies.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::ultraBlue(Point) {
    unbuilt();
}

void VU5BattleLayer::ultraRed(Point) {
    unbuilt();
}

void VU5BattleLayer::ultraGrape(Point) {
    unbuilt();
}

void VU5BattleLayer::greenBurst(Point) {
    unbuilt();
}

void VU5BattleLayer::dragonBurst(Point) {
    unbuilt();
}

void VU5BattleLayer::bladeMasterEffect(Point, int) {
    unbuilt();
}

void VU5BattleLayer::crazyEyeEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::crossEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::iceNovaEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::lionRoar(Point) {
    unbuilt();
}

void VU5BattleLayer::amazing(Point, bool) {
    unbuilt();
}

void VU5BattleLayer::musicEffect(Point, int, bool) {
    unbuilt();
}

void VU5BattleLayer::healEffect(Point, int) {
    unbuilt();
}

// Has its own body and does not scale healEffect() down, so a report names this method and not
// healEffect().
void VU5BattleLayer::smallHealEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::druidHealEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::angelHealEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::highHealEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::lightEffect(Point, int) {
    unbuilt();
}

void VU5BattleLayer::QiHealEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::cleanEffect(Point, int) {
    unbuilt();
}

void VU5BattleLayer::smallPurifyEffect(Point) {
    unbuilt();
}

// The float is not used as a time or a divisor, so zero needs no special case here.
void VU5BattleLayer::saintEffect(Point, int, float, bool) {
    unbuilt();
}

// No unit receives a buff: the method gets a point, not a unit, and reads none of its arguments.
void VU5BattleLayer::faithBuff(Point, int, float) {
    unbuilt();
}

void VU5BattleLayer::wisdomEffect(Point, int, float) {
    unbuilt();
}

void VU5BattleLayer::thornEffect(Point, int) {
    unbuilt();
}

void VU5BattleLayer::iceShieldEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::laurelEffect(Point, bool) {
    unbuilt();
}

void VU5BattleLayer::heavenArmourEffect(Point, int) {
    unbuilt();
}

// No unit is created or removed at the point.
void VU5BattleLayer::releaseUndead(Point, int) {
    unbuilt();
}

void VU5BattleLayer::rebornEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::upgradeAnimation(Point, int) {
    unbuilt();
}

// Separate from upgradeAnimation(); neither calls the other.
void VU5BattleLayer::upgradeAnimationGreen(Point, int) {
    unbuilt();
}

void VU5BattleLayer::jobEffect(Point, int) {
    unbuilt();
}

void VU5BattleLayer::activateEffect(Point, int) {
    unbuilt();
}

void VU5BattleLayer::blinkAnimation(Point) {
    unbuilt();
}

void VU5BattleLayer::cantMove(Point) {
    unbuilt();
}

void VU5BattleLayer::soulAnimation(Point) {
    unbuilt();
}

// Takes a unit where its neighbours take a point; the pointer is not dereferenced here, so null
// makes no difference.
void VU5BattleLayer::iceMachineEffect(VU5UnitLayer*) {
    unbuilt();
}
