/*
 * Holds readiness tests for monsters of the snow, the demons and the nether world, with the
 * delayed second halves of their changes and blinks. The tests compare a counter with a fixed or
 * per-unit limit and leave it as it is, so resetting it falls to the code that acts on the answer.
 * The blink steps read a target point stored on the unit, which must be set before they run.
 */
#include "battle/unit/kinds/Kinds.h"

using namespace kinds;

// ---- The creatures of the snow

bool VU5UnitLayer::isReadyToFrostRing() const {
    return isDue(*this, frostRingCount, frostRingLimit);
}

bool VU5UnitLayer::isReadyToTransMonster() const {
    return isDue(*this, transMonsterCount, 3000);
}

bool VU5UnitLayer::isReadyToFireSnowBall() const {
    return isDue(*this, snowBallCount, snowBallLimit);
}

bool VU5UnitLayer::isReadyToIceSeal() const {
    return isDue(*this, iceSealCount, 6000);
}

bool VU5UnitLayer::isReadyToIceStorm() const {
    return isDue(*this, iceStormCount, iceStormLimit);
}

// ---- Demons

bool VU5UnitLayer::isReadyToDemonSkin() const {
    return isDue(*this, demonSkinCount, 3000);
}

bool VU5UnitLayer::isReadyToSuccubus() const {
    return isDue(*this, succubusCount, 3000);
}

bool VU5UnitLayer::isReadyToHellFireAside() const {
    return isDue(*this, hellFireCount, 1500);
}

bool VU5UnitLayer::isReadyToQuitaWave() const {
    return isDue(*this, quintaWaveCount, 3000);
}

void VU5UnitLayer::quintaChangeType() {
    // The flicker's return value serves as the delay, so the change is completed by
    // quintaChangeThread after that time.
    scheduleOnce(&VU5UnitLayer::quintaChangeThread, flickerBetween(*this, "quinta", "quinta2"));
}

void VU5UnitLayer::quintaChangeThread() {
    idleAnimate();
    endFlicker(*this);
    updateProgress();
    continueMarch();
    showQuintaFire();
}

void VU5UnitLayer::conveyPointAfterTime() {
    play(sound::Blink);
    blinkTo(*this, conveyPoint);
    // The unit may have been held in place, so both flags are restored and its nearest path point
    // is found again from the new position before it marches on.
    stationary = false;
    marching = true;
    setNearPoint();
    continueMarch();
}

// Unlike the conveyed unit above, this one stays standing after the blink; nothing here resumes
// its march.
void VU5UnitLayer::voidTerrorBlinkThreadAfterTime() {
    play(sound::Blink);
    stand();
    blinkTo(*this, voidBlinkPoint);
    battle()->thunderTotemsAttack(this);
}

void VU5UnitLayer::billyAppearAfterTime() {
    untouchable = false;
    attackAnimate(gameSpeed());
    showBillyFire();
    // The gates open once the attack time has passed, not at the moment of appearing.
    scheduleOnce(&VU5UnitLayer::billyConveyAfterTime, getAttackTime());
}

void VU5UnitLayer::billyConveyAfterTime() {
    battle()->createConveyGates();
}

// ---- The nether world

bool VU5UnitLayer::isReadyToCallDemon() const {
    // Compares the counter directly instead of going through isDue, so no other state of the unit
    // is looked at here.
    return callDemonCount >= 2000;
}

bool VU5UnitLayer::isReadyToCallSoldier() const {
    return isDue(*this, callSoldierCount, callSoldierLimit);
}

bool VU5UnitLayer::isReadyToFireCountdownDead() const {
    return isDue(*this, countdownDeadCount, 2500);
}

bool VU5UnitLayer::isReadyToFireMiasma() const {
    return isDue(*this, miasmaCount, 3000);
}

bool VU5UnitLayer::isReadyToFireHotWar() const {
    return isDue(*this, hotWarCount, hotWarLimit);
}

bool VU5UnitLayer::isReadyToHotWave() const {
    return isDue(*this, hotWaveCount, 1500);
}

bool VU5UnitLayer::isReadyToBurningEarth() const {
    return isDue(*this, burningEarthCount, burningEarthLimit);
}

bool VU5UnitLayer::isReadyToDevilMeteor() const {
    return isDue(*this, devilMeteorCount, 6000);
}

void VU5UnitLayer::iceGhostBegin(float rate, float seconds) {
    iceGhost = true;
    iceGhostRate = rate;
    // The time is kept in hundredths of a second: 2.5 seconds become 250.
    iceGhostTime = seconds * 100;
}

void VU5UnitLayer::iceGhostEnd() {
    iceGhost = false;
    iceGhostRate = iceGhostTime = 0;
}
