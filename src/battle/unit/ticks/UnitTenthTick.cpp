/*
 * Holds the main sequence of a unit's abilities and timed states, and the tests that tell whether
 * some charged abilities may be used. everyTenth is an ordered list in which several conditions
 * end the tick early, leaving out everything after them. The place of a step therefore decides in
 * which states it still runs.
 */
#include "battle/unit/ticks/UnitTick.h"

namespace {

/// The heart sword's space skill suspends the abilities of a frozen unit.
bool isHeldInSpace(const VU5UnitLayer& unit) {
    return unit.spaceFrozen && unit.isFrozen();
}

} // namespace

void VU5UnitLayer::logicThreadTen() {
    if (UnitTick::isDue(*this))
        UnitTick{*this}.everyTenth();
}

void UnitTick::everyTenth() {
    // Stands before the check so that it also runs while the battle is not running.
    keepHidden();
    if (!battle.battleRunning)
        return;

    ageRaisedUnit();
    showUpgradeTip();
    drawAimLine();
    taunt();
    if (unit.isType(unit::Conjurer, unit::Caster)) {
        // This ends the whole tick, not just the lightning: a conjurer or caster on its way to a
        // cell gets none of the steps below.
        if (battle.isPvp() && unit.movingToCell)
            return;
        gatherLightning();
    }
    markForDeath();
    cleanse();
    recordTrail();
    rewindTime();
    chargeSpells();
    throwHammers();
    chant();
    giveHolyShields();
    burnWithTotem();
    if (unit.holdsLights)
        unit.processLights();
    followSoulLinks();
    earnInterest();
    if (unit.bloodBurstRate > 0 && expired(unit.bloodBurstValue))
        unit.blooadBurstEnd();
    startKillingRun();
    imitate();
    ageDoubles();
    // A true result means the later steps must not run for this unit; ghostGivesWay below works
    // the same way.
    if (armyGhostFades())
        return;
    strikeWithBearClaw();
    copyFriend();
    layWaterBridge();
    bitePiranhas();
    growSapling();
    lowerShieldWall();

    dragChain();
    raiseAndCharge();
    if (!unit.isGhostOrCopy() && !unit.untouchable)
        battle.checkMountain(unit.getPosition(), unit.side);
    if (unit.slamCooldown >= 0)
        unit.slamCooldown -= speed;
    gaze();
    shakeGround();
    if (ghostGivesWay())
        return;
    gatherPace();
    useFishAbilities();
    sendAngel();
    drainSoulMage();
    coolFurnace();
    useWolfAbilities();
    runDownMarks();
    keepWatch();
    healFromShield();
    if (unit.effectOn(equipEffect::HolyBeast) && !unit.tired && filled(unit.holyBurnCount, 10))
        burnEnemiesInRange(unit.getDemage() * 0.5f);

    stirDragonBlood();
    chargeDragon();
    runDownCurses();
    tendBonfire();
    runDownBoosts();
    sufferHolds();
    shareEnergy();
    healOverTime();
    sufferAuras();
    chargeAsMurloc();
    useTenthGifts();
    growPlumes();
}

bool VU5UnitLayer::isReadyToTaunt() const {
    return tauntCounter >= tauntInterval && hp > 0 && !tired && !cantAction();
}

bool VU5UnitLayer::isReadyToClean() const {
    // The cast rounds the shortened threshold down: 75 with a cut of 0.1 gives 67.5, so 67 is
    // enough.
    return cleanCount >= static_cast<int>(cleanCountMax * (1 - buff.cooldownCut)) && !cantAction();
}

bool VU5UnitLayer::isReadyToReborn() const {
    return rebornCounter >= 6000 && !cantAction();
}

bool VU5UnitLayer::isReadyToRebornAll() const {
    return rebornAllCount >= 1500;
}

bool VU5UnitLayer::isReadyToRepair() const {
    return repairCooldown >= 200 && !taunted && !cantAction();
}

bool VU5UnitLayer::isReadyToBlink() const {
    // Spreads the blinks evenly over the health: with 3 in total and 1000 hp, they fall due at
    // 750, 500 and 250 as blinkLeft goes 3, 2, 1.
    return !isHeldInSpace(*this) && !taunted && hp <= getHpMax() * blinkLeft / (blinkTotal + 1);
}
