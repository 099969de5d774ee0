/*
 * Runs the tick steps of towers, from hiding, upgrade tips and taunts to the skills of single
 * classes. The usual pattern is a guard on type and flag, a counter, a search for a target and
 * then the action. What a failed search does to the counter differs: often a large part is kept
 * for an early retry, sometimes the full wait begins again. Some steps lean on one another, as
 * chargeSpells fills the soul bomb counter of the raiser that followSoulLinks later spends.
 */
#include "battle/records/VU5Shield.h"
#include "battle/unit/ticks/UnitTick.h"
#include "model/skill/VU5Skill.h"

namespace {

// Used for the guard's halo as well as for its victims, so both start with the same time.
constexpr int WatcherTauntTime = 80;

// With canUpgradeHere there is one fixed upgrade to pay for; otherwise one affordable choice is
// enough. A negative type stands for no upgrade and is sorted out before getCost is asked.
bool canAffordUpgrade(const VU5UnitLayer& tower, int gold) {
    const auto affordable = [=](int type) { return type >= 0 && VU5UnitLayer::getCost(type) <= gold; };
    if (tower.canUpgradeHere)
        return affordable(tower.upgradeType);
    return isBetween(tower.getType(), unit::Fighter, unit::Rogue) &&
           std::ranges::any_of(tower.upgradeChoices, affordable);
}

/// A shadower casts more often from hiding.
float shadowInterval(const VU5UnitLayer& shadower, float interval) {
    // A sneakSlowdown of 1.5 turns a wait of 300 into 200. It must not be zero.
    return shadower.sneaking ? interval / shadower.sneakSlowdown : interval;
}

} // namespace

void UnitTick::keepHidden() {
    if (unit.isMonster || unit.tired || !unit.isSneak())
        return;
    const VU5Field* cell = unit.currentField;
    // The equipment effect covers the unit anywhere, even without a field.
    const bool covered = (cell && (cell->isUnderCloud || cell->isNight)) || unit.effectOn(equipEffect::IgnoreDefense);
    // Set before the state may change below, so this line shows a change one tick later.
    unit.image->setOpacity(unit.sneaking ? 140 : 255);
    if (!unit.sneaking && covered)
        unit.sneak();
    else if (unit.sneaking && !covered && !unit.teamAttacking)
        unit.unSneak();
}

void UnitTick::ageRaisedUnit() {
    if (!runsOut(unit.lifeTime) || unit.soulRunning)
        return;
    // Set before the raiser's pets are counted; the other way round, this unit would still be
    // unmarked when the raiser decides whether to go idle.
    unit.removed = true;
    VU5UnitLayer* raiser = unit.master;
    if (raiser && raiser->isType(unit::Necromancer) && raiser->getRebornPetCount() == 0)
        raiser->idleAnimate();
}

void UnitTick::showUpgradeTip() {
    if (battle.arenaStage || unit.noUpgrade)
        return;
    // Compared with canUpTipShown below, so the tip is touched only when the answer changes and
    // not on every tick.
    const bool wanted = !unit.petrified && canAffordUpgrade(unit, battle.getGold());
    if (wanted && !unit.canUpTipShown)
        unit.showCanUpTips();
    else if (!wanted && unit.canUpTipShown)
        unit.hideCanUpTips();
}

void UnitTick::drawAimLine() {
    constexpr float LineLength = 300;
    if (!unit.aimLine || !unit.isType(unit::Sniper))
        return;
    // Has to come before the return, or the line would stay visible after the target is lost.
    unit.aimLine->setVisible(unit.stampTarget && !battle.isPvp());
    if (!unit.stampTarget)
        return;
    const Point line = unit.stampTarget->getUnitCenter() - unit.getUnitCenter();
    unit.aimLine->setPosition(unit.getUnitCenter());
    // The picture counts as LineLength long and is stretched one percent further, so a distance of
    // 150 gives a scale of 0.505.
    unit.aimLine->setScaleX(line.length() / LineLength * 1.01f);
    unit.aimLine->setRotation(-toDegrees(line.angle()));
}

void UnitTick::taunt() {
    if (battle.isPvp())
        return;
    if (unit.isTaunt() && readyOrCount(unit.isReadyToTaunt(), unit.tauntCounter)) {
        // Reset before a target is known, so a taunt that finds nobody still costs the whole wait.
        unit.tauntCounter = 0;
        if (unit.isType(unit::ShieldMan, unit::Guard)) {
            tauntWithShield();
        } else if (unit.isType(unit::WatcherGuard)) {
            tauntAsWatcher();
        } else if (VU5UnitLayer* target = unit.isAroundFree() ? unit.getTauntTarget(otherSide().units) : nullptr) {
            unit.taunt(target);
        }
    }
    if (runsOut(unit.groupTauntTime))
        unit.groupTauntEnd();
}

void UnitTick::tauntWithShield() {
    VU5UnitLayer* target = unit.getTauntTarget(otherSide().units);
    if (!target)
        return;
    // With a taunt leader in a dungeon the limit on taunted units is skipped. The time is doubled
    // after the taunt, so it builds on whatever the taunt has set.
    if (unit.inDungeon() && side().tauntLeader) {
        unit.taunt(target);
        target->tauntTime *= 2;
        return;
    }
    // At the limit the first unit in the list is let go, but only for a target that is strictly
    // more dangerous; a tie keeps the old one.
    if (unit.tauntedUnits.size() >= unit.tauntMax()) {
        VU5UnitLayer* oldest = unit.tauntedUnits.front();
        if (!oldest || target->getDangerCoefficient() <= oldest->getDangerCoefficient())
            return;
        unit.freeTaunted(oldest);
    }
    unit.taunt(target);
}

void UnitTick::tauntAsWatcher() {
    unit.givesGuardHalo = true;
    // Monsters need no time, because keepWatch lets their halo run without a limit.
    if (!unit.isMonster)
        unit.guardHaloTime = WatcherTauntTime;
    for (VU5UnitLayer* target : unit.getWatcherGuardTauntTargets(otherSide().units, 3)) {
        if (target->cellBound)
            unit.tauntTower(target);
        else
            unit.taunt(target);
        // Comes after both kinds of taunt and overrides the time they may have set.
        target->tauntTime = WatcherTauntTime;
    }
    for (VU5UnitLayer* enthralled : unit.getMindControlFriends(side().units, 2))
        enthralled->mindControlEnd();
}

void UnitTick::gatherLightning() {
    const float capacity = unit.getLightingMax();
    // A full store ends a running charge and takes no further gain.
    if (unit.lightingPoints >= capacity) {
        if (unit.charging)
            unit.chargeEnergyEnd();
        return;
    }
    // Rolled again on each tick while the store is this low. The regular gain below is added as
    // well.
    if (unit.lightingPoints <= 5 && unit.hasGift(unit::Conjurer, 10) && VU5Dice::dice100(20))
        unit.addLightingPoint(capacity * 0.5f);
    float gain = speed * 0.2f;
    // chargeBoost is a percentage, so 200 doubles the gain. The idle counter in the other branch
    // rests while the unit is charging.
    if (unit.hasQuickCharge && unit.charging)
        gain *= unit.chargeBoost / 100;
    else if (unit.hasQuickCharge && charged(unit.idleSinceLightning, unit.chargeDelay))
        unit.chargeEnergy();
    unit.addLightingPoint(gain);
}

void UnitTick::markForDeath() {
    // A victim that is still alive blocks the counter, so the wait for the next curse begins after
    // its death.
    if (!unit.hasDeathBy || !unit.isType(unit::Minister) || (unit.deathByVictim && !unit.deathByVictim->isDead()))
        return;
    if (!filled(unit.deathByCount, std::trunc(cut(battle.isPvp() ? 220 : unit.deathByInterval))))
        return;
    // A failed search stores null, which lets the counter run again.
    unit.deathByVictim = enemyFor(actionMode::DeathCurse);
    if (unit.deathByVictim) {
        unit.attackAnimate(speed);
        unit.deathByVictim->deathBy(unit.deathByRate, 100);
    }
}

void UnitTick::cleanse() {
    if (!unit.hasClean || !unit.isType(unit::Minister) || !readyOrCount(unit.isReadyToClean(), unit.cleanCount))
        return;
    if (VU5UnitLayer* target = unit.getCleanTarget())
        unit.clean(target);
    else
        unit.cleanCount = 0;
}

void UnitTick::rewindTime() {
    if (!unit.hasArcaneTime || !unit.isType(unit::Arcanist) || battle.isPvp())
        return;
    // The side's permission is asked after the counter, so charging goes on while it is withheld.
    if (!charged(unit.arcaneCount, unit.arcaneInterval) || !side().arcaneTimeReady)
        return;
    VU5UnitLayer* target = enemyFor(actionMode::ArcaneTime);
    if (!target) {
        // Keeps nine tenths, so with an interval of 200 the count resumes at 180 and just the last
        // tenth has to be waited for.
        unit.arcaneCount = unit.arcaneInterval * 9 / 10;
        return;
    }
    unit.arcaneTimeUsed(target);
    if (target->isType(unit::ShadowDemon)) {
        for (VU5Field* cell : target->blackFogCells)
            cell->unBlackFog();
    }
}

/// The counters that only fill here; the battle casts these spells.
void UnitTick::chargeSpells() {
    // Counts down, unlike the others here, and in whole steps: a speed of 1.5 takes off 1.
    if (unit.hasIcePiece && unit.isType(unit::Wizard) && unit.icePieceCount >= 0)
        unit.icePieceCount -= static_cast<int>(speed);
    if (unit.totemThunder && unit.isType(unit::Warlock))
        charged(unit.warlockCount, unit.warlockMax);
    // The sum is not clamped, so the count may end above its maximum by up to one tick's worth.
    if (unit.atonement && unit.skill68Count <= unit.skill68Max)
        unit.skill68Count += speed;
    if (unit.hasSacrifice && unit.isType(unit::Necromancer)) {
        // Refreshed here because followSoulLinks compares the raiser's count with this field.
        unit.soulBombMax = cut(220);
        charged(unit.soulBombCount, unit.soulBombMax);
    }
}

void UnitTick::throwHammers() {
    constexpr float Retry = 0.8f;
    if (!unit.isType(unit::Hammerman))
        return;
    if (unit.hasThrow && !unit.stunned && charged(unit.throwCount, unit.throwInterval)) {
        VU5UnitLayer* target = battle.getRealTarget(&unit, nullptr, actionMode::HammerThrow);
        // A miss keeps four fifths of the count, so 100 resumes at 80. Being stunned holds up this
        // throw, but not the marked hammer below.
        unit.throwCount *= target ? 0 : Retry;
        if (target)
            battle.fireThrow(&unit, target);
    }
    if (unit.hammerMarked && charged(unit.hammerCount, unit.hammerInterval)) {
        VU5UnitLayer* target = enemyFor(actionMode::Ranged);
        unit.hammerCount *= target ? 0 : Retry;
        if (target)
            battle.fireHammer(&unit, target);
    }
}

void UnitTick::chant() {
    if (unit.chantActive && !unit.isDead() && lapped(unit.chantCount, unit.chantInterval))
        battle.fireRound2(&unit);
}

void UnitTick::giveHolyShields() {
    if (!unit.hasHolyShield || !unit.isType(unit::Seer))
        return;
    if (charged(unit.seerShieldCount, std::trunc(cut(unit.getGiftLevel() >= 2 ? 108 : 120)))) {
        // While an earlier shield is still given no friend is looked for, and the counter is
        // treated as after a miss.
        VU5UnitLayer* target = unit.givenShield ? nullptr : friendFor(actionMode::HolyShield);
        unit.seerShieldCount = target ? 0 : unit.getActionMax() * 9 / 10;
        if (target)
            battle.fireHolyShield(&unit, target, false);
    }
    // The second shield has its own counter and does not ask for givenShield, so it can come while
    // the first is still up. A miss leaves 20 of the 200 to wait.
    if (unit.getGiftLevel() >= 8 && charged(unit.seerShieldCount2, 200)) {
        VU5UnitLayer* target = friendFor(actionMode::EmergencyShield);
        unit.seerShieldCount2 = target ? 0 : 180;
        if (target)
            battle.fireHolyShield(&unit, target, false);
    }
}

void UnitTick::burnWithTotem() {
    // lapped is asked last, so the totem's count stands still while the unit moves to another
    // cell.
    if (!unit.hasFireTotem || !unit.isType(unit::Shaman) || unit.movingToCell ||
        !lapped(unit.totemCount, unit.totemInterval))
        return;
    // The side's gift stretches a range of 200 to 230.
    const float range = unit.getAttackRange() * (side().gift29L2 ? 1.15f : 1);
    for (VU5UnitLayer* enemy : otherSide().units) {
        if (distanceFromBody(enemy->getUnitCenter()) <= range)
            unit.fireTotemsAttack(enemy);
    }
}

void UnitTick::followSoulLinks() {
    constexpr float LastMoments = 8;
    if (unit.soulLinked && unit.soulPartner)
        unit.drawPurpleLine();
    if (!unit.greenLineOn)
        return;
    VU5UnitLayer* raiser = unit.master;
    if (!raiser) {
        // Clears the pointer together with the removal, so the line is neither drawn nor removed a
        // second time.
        if (Sprite* line = std::exchange(unit.greenLine, nullptr))
            line->removeFromParent();
        return;
    }
    if (unit.greenLine)
        unit.drawGreenLine();
    // The skeleton becomes a bomb only near the end of its life, and only if its raiser has a full
    // soul bomb counter.
    if (!raiser->hasSacrifice || unit.lifeTime > LastMoments || raiser->soulBombCount < raiser->soulBombMax)
        return;
    if (VU5UnitLayer* target = enemyFor(unit.actionMode())) {
        // Emptied before anything else happens, so another skeleton of the same raiser fails the
        // check above and one full counter pays for one bomb.
        raiser->soulBombCount = 0;
        unit.skeletonSoulMoveToBomb(target);
        battle.thunderTotemsAttack(raiser);
    }
}

void UnitTick::earnInterest() {
    if (!unit.hasInterest || (unit.inDungeon() && !battle.isWaveRunning) || unit.isDead() || unit.tired)
        return;
    if (!filled(unit.interestCount, unit.interestInterval))
        return;
    // Pays at least 1: 3 gold at a rate of 0.2 would be cut to 0.
    const int gold = std::max(static_cast<int>(unit.interestGold * side().getInterestRate()), 1);
    // Outside PvP the gold belongs to the battle. In PvP each side has its own, and the display is
    // updated for just one of them.
    if (!battle.isPvp()) {
        battle.addGold3(gold, unit.getUnitCenter());
        battle.setGold(battle.getGold() + gold);
        battle.updateGold();
        return;
    }
    side().setGold(side().getGold() + gold);
    if (unit.side) {
        battle.addGold3(gold, unit.getUnitCenter() + Point{0, 20});
        battle.updateThiefGold();
    }
}

void UnitTick::startKillingRun() {
    if (!unit.hasKilling)
        return;
    const float wait = unit.hasGift(unit::Assassin, 2) ? 25 : 30;
    if (!readyOrCount(unit.killCount >= wait && !unit.teamAttacking, unit.killCount))
        return;
    const bool crowded = enemyFor(unit.actionMode()) && unit.getKillStrikeEnermys() >= 3;
    // A miss sets the count from killRetry, not from the wait above, so the two have to be tuned
    // together.
    unit.killCount = crowded ? 0 : unit.killRetry * 0.9f;
    if (crowded)
        unit.killingBegin();
}

void UnitTick::imitate() {
    if (!unit.hasImitate)
        return;
    const float wait = shadowInterval(unit, unit.imitateInterval);
    unit.imitateCount += speed;
    if (!charged(unit.imitateCount, wait))
        return;
    VU5UnitLayer* ghost = unit.getAvatarTarget();
    unit.imitateCount = ghost ? 0 : wait * 0.5f;
    if (ghost)
        battle.imitateAnimate(&unit, ghost);
}

void UnitTick::ageDoubles() {
    if (unit.isAvatar && expired(unit.avatarTime))
        unit.avatarEnd();
    if (unit.copying && expired(unit.copyTime))
        unit.copyEnd();
}

// Returns true in the tick the ghost's life ends, after it has been removed, so that the caller
// can tell.
bool UnitTick::armyGhostFades() {
    if (!unit.isGhostSoldier || !elapsed(unit.ghostLife))
        return false;
    unit.isGhostSoldier = false;
    // A real tower may have taken the cell meanwhile.
    if (unit.currentField && unit.currentField->tower == &unit)
        battle.unBuildTower2(unit.currentField);
    else
        battle.clearGhost(&unit);
    return true;
}

void UnitTick::copyFriend() {
    if (!unit.hasCopySkill)
        return;
    const float wait = shadowInterval(unit, unit.copySkillInterval);
    if (!charged(unit.copySkillCount, wait))
        return;
    VU5UnitLayer* original = friendFor(actionMode::Copy);
    // Half of the wait is kept after a miss. It is taken from the wait already shortened by
    // sneaking, so 200 instead of 300 resumes at 100.
    unit.copySkillCount = original ? 0 : wait * 0.5f;
    if (original)
        battle.copyAnimate(&unit, original);
}

void UnitTick::strikeWithBearClaw() {
    if (!unit.hasBearClaw || !unit.isType(unit::Bear) || !charged(unit.bearClawCount, unit.bearClawInterval))
        return;
    // A group taunt counts as a miss, so the claw stays nearly charged and can follow soon after
    // it.
    const bool strikes = enemyFor(unit.actionMode()) && !unit.groupTaunting;
    unit.bearClawCount = strikes ? 0 : unit.bearClawInterval * 9 / 10;
    if (strikes)
        unit.fireBearClaw(unit.getUnitCenter() + Point{unit.isFlipped() ? -60 : 60, 0});
}

void UnitTick::layWaterBridge() {
    // Takes the side's request and clears it in one step, so a single pirate answers it. It must
    // stay the last test, or units of other types would use the request up.
    if (!unit.hasTideChart || !unit.isType(unit::Pirate) || !std::exchange(side().bridgeRequested, false))
        return;
    unit.attackAnimate(speed);
    battle.waterBridge();
    if (VU5Skill* chart = side().getPublicSkill(skill::TideMap))
        chart->count = 0;
}

void UnitTick::lowerShieldWall() {
    if (unit.wallShieldUp && lapped(unit.wallShieldCount, unit.wallShieldMax)) {
        // Also clears openingShieldUp, so the second block cannot end the same shield again in
        // this tick.
        unit.isCastingUltra = unit.wallShieldUp = unit.openingShieldUp = false;
        unit.wallShieldTime = 0;
        unit.hideWallShieldEffect();
        unit.stopAnimate();
        unit.idleAnimate();
        if (unit.getGiftLevel() >= 10)
            unit.StopShiledWall();
    }
    if (unit.openingShieldUp && elapsed(unit.wallShieldTime)) {
        unit.isCastingUltra = unit.openingShieldUp = false;
        unit.wallShieldTime = 0;
        unit.idleAnimate();
    }
}

void UnitTick::sendAngel() {
    if (!unit.effectOn(equipEffect::Angel) || !battle.isPvp() || !lapped(unit.pvpHealCount, unit.pvpHealInterval))
        return;
    if (VU5UnitLayer* wounded = friendFor(actionMode::AngelHeal)) {
        battle.angelHealEffect(wounded->getPosition());
        // The cast comes before the multiplication, so 20.7 heals 100 and not 103.
        wounded->healed(static_cast<int>(unit.getInt()) * 5);
    }
}

void UnitTick::drainSoulMage() {
    if (!unit.isType(unit::SoulMage))
        return;
    if (unit.hasSoulDamageRate && unit.hp > 0 && !unit.tired && lapped(unit.soulDrainCount, unit.soulDrainInterval)) {
        // Written straight to hp without a call of demage, and held at 0. A share of 0.02 takes 20
        // from a unit with 1000 full health.
        unit.hp = std::max(static_cast<int>(unit.hp - unit.soulDrainShare * unit.getHpMax()), 0);
        unit.updateProgress();
    }
    if (unit.pet)
        unit.pet->setLocalZOrder(VU5BattleLayer::calZorder(unit.pet->getPosition()));
    if (unit.job == job::SoulMageMaster && runsOut(unit.soulSplitTime)) {
        unit.soulSplitOn = false;
        unit.hideSoulSplite();
    }
}

void UnitTick::shareEnergy() {
    if (!unit.effectOn(equipEffect::DragonTongue) || !battle.isPvp() || !lapped(unit.teamEnergyCount, 40))
        return;
    for (VU5UnitLayer* mate : side().units) {
        if (mate->canUseUltra())
            mate->addEnergy(1);
    }
}

void UnitTick::useTenthGifts() {
    if (unit.hasGift(unit::Minister, 10) && readyOrRestart(unit.isReadyToRebornTeamMate(), unit.rebornMateCount))
        unit.RebornRandomTeamMate();
    if (unit.hasGift(unit::PhantomBlade, 10) && charged(unit.knifeFanCount, 600))
        unit.MustKnifeFanStart();
    if (unit.furnaceDrops && readyOrRestart(unit.isReadyToFurnaceDrop(), unit.furnaceDropCount))
        unit.fireFurnaceDrop();
}

void UnitTick::growPlumes() {
    // The steps are counted only after the first readiness is reached. From 0 the bonus needs 20
    // steps of 50 to arrive at its cap.
    if (unit.effectOn(equipEffect::ThousandFeathers) &&
        readyOrCount(unit.isReadyToPlumeDemageAddition(), unit.plumeCount) && lapped(unit.plumeStepCount, 10))
        unit.plumeBonus = std::min(unit.plumeBonus + 50, 1000.0f);
}
