/*
 * Sends the visual effects of VU5BattleLayer to unbuilt(). No sprite is created and no action is
 * started in these bodies, so they leave nothing to clean up. Most return nothing; the two devil
 * meteor effects return a float.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::shake(float) {
    unbuilt();
}

void VU5BattleLayer::redScreen() {
    unbuilt();
}

void VU5BattleLayer::screenShine() {
    unbuilt();
}

// The two overloads differ in the second argument alone. With a literal 0 there the int version is
// the better match, while nullptr picks this one.
void VU5BattleLayer::hitEffect(Point, VU5Ball*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::hitEffect(Point, int, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::deadEffect(int, Point, int) {
    unbuilt();
}

void VU5BattleLayer::fireFocus(bool, Point) {
    unbuilt();
}

void VU5BattleLayer::bonusHeal(float) {
    unbuilt();
}

void VU5BattleLayer::roarEffectOnce(Point) {
    unbuilt();
}

// Does not repeat roarEffectOnce; the two are independent here.
void VU5BattleLayer::roarEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::throwTomato(Point, Point, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::heartBlade(int, Point) {
    unbuilt();
}

void VU5BattleLayer::dragonFromSky(Point, float) {
    unbuilt();
}

void VU5BattleLayer::critalSwordEffect(Point, int, bool, float) {
    unbuilt();
}

void VU5BattleLayer::bladeEffect2(int, bool, Point, bool) {
    unbuilt();
}

// The fourth argument is an int and the fifth a bool, while bladeEffect2 has its bool in fourth
// place. A bool passed fourth here converts to int without an error.
void VU5BattleLayer::bladeEffect(int, bool, Point, int, bool) {
    unbuilt();
}

void VU5BattleLayer::fireBladeEffect(bool, Point, bool) {
    unbuilt();
}

void VU5BattleLayer::earthFire(Point, float) {
    unbuilt();
}

void VU5BattleLayer::chimeraFireRingEffect(Point, float) {
    unbuilt();
}

void VU5BattleLayer::iceRingEffect(Point, float) {
    unbuilt();
}

void VU5BattleLayer::frostRingEffect(Point, int, float, float) {
    unbuilt();
}

void VU5BattleLayer::aeroliteBallEffect(Point, VU5Field*, float) {
    unbuilt();
}

void VU5BattleLayer::aeroliteBombeEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::demonAeroliteEffect(Point, VU5Field*, float) {
    unbuilt();
}

void VU5BattleLayer::lightingFullEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::attractSoulEffect(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

void VU5BattleLayer::purpleSoulEffect(VU5UnitLayer*, VU5UnitLayer*) {
    unbuilt();
}

// The node pointer is not retained here, so its lifetime stays with the caller.
void VU5BattleLayer::ultraStarAnimate(Point, Node*) {
    unbuilt();
}

void VU5BattleLayer::evolveAnimate(int) {
    unbuilt();
}

void VU5BattleLayer::magicLightAnimate(int) {
    unbuilt();
}

void VU5BattleLayer::pirateWaterAnimate(Sprite*) {
    unbuilt();
}

void VU5BattleLayer::avengePieceAnimate(Sprite*) {
    unbuilt();
}

void VU5BattleLayer::burningEarthEffect() {
    unbuilt();
}

float VU5BattleLayer::devilMeteorAnimte(VU5Field*) {
    unbuilt();
    // Zero, with no look at the field, so null gives the same result.
    return {};
}

float VU5BattleLayer::devilMeteorBombEffect(VU5Field*) {
    unbuilt();
    // Zero here too, and independent of devilMeteorAnimte.
    return {};
}
