/*
 * Backs the battle layer's hit effects with bodies that only call unbuilt(). Most take just a
 * point, and no body reads it. Names that differ by one digit, such as burnEffect() and
 * burnEffect2() or soulBeat() and soulBeat2(), are separate methods rather than overloads, and
 * neither of a pair calls the other. A change made to one therefore has to be made to its partner
 * by hand if both should keep behaving alike.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::beat(Point) {
    unbuilt();
}

void VU5BattleLayer::bloodHitEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::trueQiEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::darkHitEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::bleedBeat(Point) {
    unbuilt();
}

void VU5BattleLayer::waterBeat(Point) {
    unbuilt();
}

void VU5BattleLayer::roseBeat(Point) {
    unbuilt();
}

void VU5BattleLayer::heartBladeEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::laserEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::wingEvilBeat(Point) {
    unbuilt();
}

void VU5BattleLayer::thurderBeat(Point) {
    unbuilt();
}

void VU5BattleLayer::evilBeat(Point) {
    unbuilt();
}

void VU5BattleLayer::fireBeat(Point) {
    unbuilt();
}

void VU5BattleLayer::blueFireBeat(Point) {
    unbuilt();
}

void VU5BattleLayer::burnEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::burnEffect2(Point) {
    unbuilt();
}

void VU5BattleLayer::undeadBeat(Point) {
    unbuilt();
}

void VU5BattleLayer::arcaneBeat(Point) {
    unbuilt();
}

void VU5BattleLayer::poisonBeat(Point) {
    unbuilt();
}

void VU5BattleLayer::holyBeat(Point) {
    unbuilt();
}

void VU5BattleLayer::energyBeat(Point) {
    unbuilt();
}

void VU5BattleLayer::iceBeat(Point) {
    unbuilt();
}

void VU5BattleLayer::soulBeat(Point) {
    unbuilt();
}

void VU5BattleLayer::soulBeat2(Point) {
    unbuilt();
}

void VU5BattleLayer::soulTrebleBeat(Point) {
    unbuilt();
}

void VU5BattleLayer::soulTrebleBeat2(Point) {
    unbuilt();
}

void VU5BattleLayer::iceEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::aeroliteFireEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::pokerBeat(Point) {
    unbuilt();
}

void VU5BattleLayer::zeusThunderBeat(Point) {
    unbuilt();
}

void VU5BattleLayer::flameBeat(Point) {
    unbuilt();
}

void VU5BattleLayer::firecrackerBeat(Point) {
    unbuilt();
}

void VU5BattleLayer::spurtEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::inflectEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::iceChop(Point) {
    unbuilt();
}

void VU5BattleLayer::fireBurst(Point) {
    unbuilt();
}

// The int after the point is ignored here and in the other effects that take one, so
// thunderEffect(p, 1) and thunderEffect(p, 9) run the same statement.
void VU5BattleLayer::feedBackEffect(Point, int) {
    unbuilt();
}

void VU5BattleLayer::holyBeatEffect(Point, int) {
    unbuilt();
}

void VU5BattleLayer::furnaceBallEffect(Point, int) {
    unbuilt();
}

void VU5BattleLayer::shieldBreak(Point) {
    unbuilt();
}

void VU5BattleLayer::fireRingEffect(Point, int) {
    unbuilt();
}

void VU5BattleLayer::thunderEffect(Point, int) {
    unbuilt();
}

void VU5BattleLayer::bigThunderEffect(Point, int) {
    unbuilt();
}

void VU5BattleLayer::moonFireEffect(Point) {
    unbuilt();
}

// The second parameter is a bool, not the int that feedBackEffect() takes. Any nonzero number
// passed here becomes true, so 2 and 5 can't be told apart inside.
void VU5BattleLayer::hammerEffect(Point, bool) {
    unbuilt();
}

void VU5BattleLayer::hammerExplode(Point) {
    unbuilt();
}

void VU5BattleLayer::chimeraHitEffect(Point, int) {
    unbuilt();
}

void VU5BattleLayer::axeEffect(Point, int) {
    unbuilt();
}

void VU5BattleLayer::wolfClawEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::bearBladeEffect(Point, bool) {
    unbuilt();
}

// Takes the int before the bool. Swapping them compiles: armourBreak(p, true, 4) arrives as 1 and
// true, and the 4 is lost.
void VU5BattleLayer::armourBreak(Point, int, bool) {
    unbuilt();
}

// Has a different member-function type from iceBeat(), iceEffect() and iceChop(), which take a
// point alone, so one table of member pointers can't hold all four.
void VU5BattleLayer::iceBreak(Point, int) {
    unbuilt();
}

void VU5BattleLayer::darkEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::trapEventEffect(Point, int) {
    unbuilt();
}

void VU5BattleLayer::prick(Point, int) {
    unbuilt();
}

void VU5BattleLayer::guardHit(Point) {
    unbuilt();
}

void VU5BattleLayer::guardEffect(Point) {
    unbuilt();
}

// Has the same parameter types as armourBreak(), so the compiler won't notice a call made to the
// wrong one of the two.
void VU5BattleLayer::wardoffEffect(Point, int, bool) {
    unbuilt();
}

void VU5BattleLayer::flyBladeEffect(Point) {
    unbuilt();
}

void VU5BattleLayer::holyChargeEffect(Point) {
    unbuilt();
}
