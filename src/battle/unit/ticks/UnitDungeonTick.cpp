/*
 * Works through a unit's dungeon abilities and timed states in a fixed order on each due tick. An
 * ability tied to a dungeon property stays idle while that property is 0 or less. A new UnitTick
 * is built for each run, so all progress is kept in counters and times on the unit, which the
 * counting helpers move by the game speed.
 */
#include "battle/unit/ticks/UnitTick.h"

namespace {

constexpr int AboutASecond = 10;

bool isShown(const Node* overlay) {
    return overlay && overlay->isVisible();
}

} // namespace

void VU5UnitLayer::logicThreadTenForDungeon() {
    if (inDungeon() && UnitTick::isDue(*this))
        UnitTick{*this}.everyTenthInDungeon();
}

// everyTenthInDungeon raises the count while the side has an astrologerLeader and stops once this
// is true, so a full charge waits.
bool VU5UnitLayer::isConjurerDungeonLogicReady() const {
    return conjurerCount >= 300;
}

void UnitTick::everyTenthInDungeon() {
    if (unit.isType(unit::Conjurer) && side().astrologerLeader)
        readyOrCount(unit.isConjurerDungeonLogicReady(), unit.conjurerCount);
    bleedAndMend();
    // The counter is tested last, so it stands still while the unit is tired or has no holy field.
    // filled counts before it looks: at game speed 1 it acts every 10 ticks, where lapped with the
    // same threshold takes 11.
    if (const float holy = unit.getDProper(dproper::HolyField);
        holy > 0 && !unit.tired && filled(unit.holyBallCount, AboutASecond))
        burnEnemiesInRange(holy);
    runsOut(unit.dungeonStunTime);
    runDownHaste();
    if (const float frost = unit.getDProper(dproper::AbsoluteZero); frost > 0 && charged(unit.zeroCount, 200))
        battle.fireJueduiLingdu(&unit, frost * 10, 100);
    spreadZeal();
    sealFriend();
    spreadMiasma();
    convertEnemies();
    showSideCards();
    giveGlowShields();
    wearMantle();
    claimDruidCells();
}

void UnitTick::bleedAndMend() {
    const float loss = unit.getDProper(dproper::HpLossPercent);
    if (loss > 0 && !unit.tired && battle.isWaveRunning && lapped(unit.hpLossCount, AboutASecond)) {
        // This bypasses demage, so updateProgress has to follow. The cast drops the fraction: at
        // 100 of 150 hp, a loss of 1 percent takes 1.5 and leaves 98.
        unit.hp = std::max(static_cast<int>(unit.hp - loss * unit.getHpMax() / 100), 0);
        unit.updateProgress();
    }
    if (unit.protecting && filled(unit.protectTime, AboutASecond))
        unit.healed(static_cast<int>(unit.getHpMax() * 0.03f));
}

void UnitTick::runDownHaste() {
    runsOut(unit.critHasteTime);
    // runsOut is true only on the tick that ends the haste, so the bonus is cleared once. The
    // cooldown waits for that end and loses its first step on the same tick.
    if (runsOut(unit.dungeonHasteTime))
        unit.dungeonHaste = 0;
    if (unit.dungeonHasteTime <= 0)
        runsOut(unit.dungeonHasteCooldown);

    if (unit.actionFlameTime <= 0)
        return;
    if (expired(unit.actionFlameTime))
        unit.hideActionFlame();
    else if (!isShown(unit.actionFlame))
        unit.showActionFlame();
}

void UnitTick::spreadZeal() {
    const float zeal = unit.getDProper(dproper::ZealAura);
    if (zeal <= 0)
        return;
    const float range = unit.getAttackRange();
    // The aura is set, not added, so repeated ticks do not stack it and a mate out of range drops
    // to 0.
    for (VU5UnitLayer* mate : side().units) {
        if (mate != &unit)
            mate->speedAura = distanceTo(mate) <= range ? zeal : 0;
    }
}

void UnitTick::sealFriend() {
    constexpr float SealTime = 200;
    if (const float seal = unit.getDProper(dproper::DivineSeal); seal > 0 && elapsed(unit.sealCooldown)) {
        if (VU5UnitLayer* chosen = battle.getShenfengyinTarget(&unit)) {
            unit.sealCooldown = 100;
            chosen->healed(3000);
            chosen->sealValue = seal;
            chosen->sealTime = unit.sealTime = SealTime;
        }
    }
    if (runsOut(unit.sealTime))
        unit.sealValue = 0;
}

void UnitTick::spreadMiasma() {
    const float seconds = unit.getDProper(dproper::ToxicMiasma);
    if (seconds <= 0 || !lapped(unit.toxicMiasmaCount, seconds * 10))
        return;
    for (VU5UnitLayer* enemy : otherSide().units) {
        if (!enemy->untouchable)
            enemy->poisonedBy(1, 10, 30);
    }
}

void UnitTick::convertEnemies() {
    if (const float wait = unit.getDProper(dproper::Inquisition);
        wait > 0 && !unit.cantAction() && lapped(unit.mineConvertCount, wait)) {
        // lapped has just set the counter to 0. With no enemies it is put at 80 percent instead:
        // for a wait of 100, the next try comes after 20 more.
        if (otherSide().units.empty())
            unit.mineConvertCount = wait * 0.8f;
        else
            battle.changeUnitType(&unit, unit::SkeletonFighter, 1);
    }

    const float left = unit.getDProper(dproper::ConversionsLeft);
    if (!unit.mineCharge || left <= 0)
        return;
    if (VU5UnitLayer* victim = battle.getChangeMineTargets(&unit, unit::SkeletonFighter).random()) {
        victim->turnToMonster(unit::SkeletonFighter);
        victim->continueMarch();
        unit.resetDProper(dproper::ConversionsLeft, left - 1);
    }
}

void UnitTick::showSideCards() {
    if (side().critTimerOn)
        unit.showEncijietuoEffect();
    else if (isShown(unit.encijietuoOverlay))
        unit.hideEncijietuoEffect();

    if (side().lastBreathTimerOn)
        unit.showBuryEffect();
    else if (isShown(unit.buryOverlay))
        unit.hideBuryEffect();
}

void UnitTick::giveGlowShields() {
    if (unit.getDProper(dproper::GlowShield) != 1 || !readyOrRestart(unit.isReadyToGlowShield(), unit.glowShieldCount))
        return;
    unit.attackAnimate(speed);
    const float points = unit.isHeal() ? unit.getCurePoint() : unit.getDemage();
    for (VU5UnitLayer* mate : side().units) {
        if (mate != &unit && mate->cellBound)
            battle.fireGlowShield(&unit, mate, points, unit.getDProper(dproper::GlowShieldDamage));
    }
}

void UnitTick::wearMantle() {
    if (unit.getDProper(dproper::ShadowMantle) <= 0)
        return;
    // elapsed is tested before the health, so the cooldown runs down at any hp. The mantle then
    // begins at 30 percent or less, such as 300 of 1000.
    if (unit.shadowMantle) {
        if (charged(unit.mantleCount, unit.mantleTime))
            unit.shadowMantleEnd();
    } else if (elapsed(unit.mantleCooldown) && unit.hp <= unit.getHpMax() * 0.3f) {
        unit.shadowMantleBegin();
    }
}

void UnitTick::claimDruidCells() {
    if (!unit.isType(unit::Druid) || side().dungeonLead != &unit)
        return;
    const float range = unit.getAttackRange();
    for (VU5Field* cell : battle.fields) {
        // This runs on every tick, so addOnce is needed to keep a cell from being listed twice.
        if (distanceFromBody(cell->getCenter()) <= range)
            unit.druidCells.addOnce(cell);
    }
}
