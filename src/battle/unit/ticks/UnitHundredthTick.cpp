/*
 * Moves on a unit's fine-grained states: a sight sprite that follows the head, a walk over magic
 * circles, burning, a pet's behaviour and a countdown to death. A flag, a type or a running time
 * decides whether a step does anything. The counters live on the unit, or on the master in the
 * pet's case, and carry over from tick to tick.
 */
#include "app/ids/BallIds.h"
#include "battle/unit/ticks/UnitTick.h"
#include "battle/waves/VU5WaveManager.h"

namespace {

constexpr int MagicCircles = 3;
constexpr int MostTridents = 5;

bool isOnCircle(const VU5UnitLayer& prince, const VU5Field& circle) {
    // The path only grazes the last circle.
    if (circle.col == 8 && circle.row == 1)
        return prince.getPosition().distance(circle.getUnitPosition()) < 25;
    return prince.getPosition().distance(circle.getCenter()) < 35;
}

bool isExposedToNight(const VU5UnitLayer& unit) {
    return unit.side && !unit.seerAura && !unit.untouchable && !unit.tired && !unit.isGhostOrCopy() &&
           !unit.isDevice() && !unit.isDragon();
}

} // namespace

void VU5UnitLayer::logicThreadHundred() {
    if (UnitTick::isDue(*this))
        UnitTick{*this}.everyHundredth();
}

void UnitTick::everyHundredth() {
    if (unit.isType(unit::Medusa))
        moveSight();
    if (unit.circleWalker)
        walkMagicCircles();
    if (runsOut(unit.healHasteTime))
        unit.healHaste = 0;
    runsOut(unit.selfHealCooldown);
    if (unit.wetTar && expired(unit.wetTarTime))
        unit.wetTarEnd();
    if (battle.worldBossPhase && battle.mode == battleMode::WorldBoss && battle.worldBossType == worldBoss::Fenrir)
        burnAtNight();
    if (unit.hasPet && unit.pet)
        leadSkull();
    // burnCount moves only while the cell is scorched, because lapped is tested last. Progress
    // made on such a cell is kept when the unit leaves it.
    if (unit.cellBound && unit.side && unit.currentField && unit.currentField->isScorched &&
        lapped(unit.burnCount, 100))
        scorch(40, damageKinds::Fire, hitEffects::Fire);
    if (unit.iceGhost && elapsed(unit.iceGhostTime))
        unit.iceGhostEnd();
    if (unit.countdownDeath)
        countDownToDeath();
}

void UnitTick::moveSight() {
    if (!unit.sightSprite) {
        unit.sightSprite = make<Sprite>("medusaSight.png");
        battle.mapNode->addChild(unit.sightSprite, mapOrder::Effect);
    }
    unit.sightSprite->setPosition(unit.getPosition() + unit.getHeadPosition(!unit.isFlipped()));
    // The anchor lies on the edge at the head, so the picture reaches out to the side the unit
    // faces: anchor 1 extends it to the left, 0 to the right.
    unit.sightSprite->setAnchorPoint({unit.isFlipped() ? 1 : 0, 0.5f});
    unit.sightSprite->setFlippedX(unit.isFlipped());
}

void UnitTick::walkMagicCircles() {
    if (unit.magicField && isOnCircle(unit, *unit.magicField)) {
        unit.processFishManPrinceMagicField();
        if (!unit.getTridentTargets().empty()) {
            unit.marching = false;
            ++unit.magicVisits;
            unit.stopActionsAndAnimation();
            unit.attackAnimate(speed);
            unit.tridentAnimateAfterTime(battle.scaled(unit.getAttackTime()));
        }
    }
    // The fourth counted visit adds a shot and leaves the count at 1, so the next shot comes after
    // three more visits (2, 3, 4). Shots stop at 5.
    if (unit.magicVisits > MagicCircles) {
        unit.magicVisits = 1;
        unit.tridentShots = std::min(unit.tridentShots + 1, MostTridents);
    }
    // Once his army is gone, reinforcements come until he falls.
    if (!unit.foreverWaveAdded && battle.isLastWave() && battle.getRemainingNumber() < 3) {
        unit.foreverWaveAdded = true;
        battle.waveManager->addForeverWave(600, 21, 12, 20, 20);
    }
}

void UnitTick::burnAtNight() {
    if (!isExposedToNight(unit))
        return;
    // The wait passes only while the unit is exposed, since the check above returns first. The
    // time has to fall below 0 before the burn, which takes a tenth of full health, 200 of 2000.
    if (unit.nightBurnTime >= 0) {
        unit.nightBurnTime -= speed;
        return;
    }
    unit.nightBurnTime = unit.nightBurnInterval;
    unit.demage(static_cast<int>(unit.getHpMax() * 0.1f));
    unit.goRed();
}

void UnitTick::leadSkull() {
    VU5UnitLayer& skull = *unit.pet;
    if (lapped(unit.petTalkCount, 3000)) {
        skull.showTipTalk(unit.getMorteSpeak());
        skull.scheduleOnce(&VU5UnitLayer::hideTipTalkThread, 3);
    }
    if (lapped(unit.petMoveCount, 2500))
        skull.moveToAround(unit.getAroundPosition(VU5Dice::below(10), unit.getPosition()));
    // charged does not reset the counter, so a skull that cannot act keeps its full charge and
    // acts on the first tick it can. Hence the reset by hand.
    if (charged(unit.petActionCount, skull.petOwnInterval ? skull.getActionMax() : 1000) && !skull.cantAction()) {
        unit.petActionCount = 0;
        battle.doAction(&skull, nullptr, skull.actionMode());
    }
}

void UnitTick::countDownToDeath() {
    if (elapsed(unit.countdownTime)) {
        unit.demage(static_cast<int>(unit.getHpMax()));
        battle.beat(unit.getUnitCenter());
        unit.CountdownDeadEnd();
    } else if (unit.countdownLabel) {
        // The time is in hundredths of a second, so 250 reads "2.50". elapsed can overshoot below
        // 0, and the max keeps a minus sign off the label.
        unit.countdownLabel->setString(fmt::format("{:.2f}", std::max(unit.countdownTime, 0.0f) / 100));
    }
}
