/*
 * Carries out the ultra of a unit. doUltra wraps the caster in a short-lived Ultra, and cast picks
 * the move by unit type. Many moves pay through spend, which flashes and empties the gauge, and
 * some then shut the gauge for as long as their effect lasts. A move that cannot start may return
 * before it pays. Lasting effects are handed to the units and the battle as flags, timers and
 * calls, because the Ultra object is gone once cast returns.
 */
#include "battle/unit/kinds/Kinds.h"

#include <algorithm>

using namespace kinds;

namespace {

/// One use of a tower's ultra.
class Ultra {
public:
    // The battle is dereferenced at once, so the caster must be in one; doUltra tests that first.
    explicit Ultra(VU5UnitLayer& caster) : caster(caster), battle(*caster.battle()) {}

    void cast() {
        // A type without a case does nothing. HeavySwordman and LightBlade leave the gauge alone
        // here and just switch on a state.
        switch (caster.getType()) {
        case unit::HeavySwordman: return startCombo();
        case unit::Cavalry:
        case unit::HolyKnight: return callHorse();
        case unit::Berserker: return rage();
        case unit::Guard: return raiseWall();
        case unit::Hammerman: return hammerAll();
        case unit::LoyalBow: caster.arrowMeteorAnimate(); return caster.cleanEnergy();
        case unit::GundamBow: spend(Blue); return caster.startBurst();
        case unit::Ranger: return laySwamp();
        case unit::Trainer: return enragePets();
        case unit::Wizard: return freezeAll();
        case unit::Warlock: return callAerolite();
        case unit::Arcanist: return turnIntoSheep();
        case unit::Conjurer: return storeLightning();
        case unit::Necromancer: return sacrificeSkeletons();
        case unit::Minister: return healAll();
        case unit::Bishop: return openCrazyEye();
        case unit::Seer: return shieldAll();
        case unit::Druid: return bringPeace();
        case unit::Shaman: return rouseBloodthirst();
        case unit::Assassin: return raid();
        case unit::Stalker: spend(Blue); return battle.createBomberFrom(&caster);
        case unit::Pirate: spend(Blue); return battle.fireTideBladeAll(&caster);
        case unit::Shadower: spend(Blue); return caster.armyGhostBegin();
        case unit::Bard: return charm();
        case unit::LightBlade: caster.bladeStormOn = true; return;
        case unit::WindWalker: return throwPotions();
        case unit::SoulMage: spend(Blue); return battle.createSoulAttackFrom(&caster);
        case unit::DwarfCreater: spend(Blue); return battle.doCraftsManUltra(&caster);
        case unit::DragonKnight: spend(Red); return caster.dragonWhistleBegin(100);
        case unit::PhantomBlade: caster.phantomBladeUltraBegin(); return spend(Purple);
        }
    }

private:
    using Flash = void (VU5BattleLayer::*)(Point);
    static constexpr Flash Red = &VU5BattleLayer::ultraRed;
    static constexpr Flash Blue = &VU5BattleLayer::ultraBlue;
    static constexpr Flash Purple = &VU5BattleLayer::ultraGrape;
    static constexpr Flash Green = &VU5BattleLayer::greenBurst;

    /// Empties the gauge with a flash.
    void spend(Flash flash) {
        (battle.*flash)(caster.getUnitCenter());
        caster.cleanEnergy();
    }
    // Shuts the gauge now and books canEnergy for later. The seconds go to the timer without the
    // game speed, and callers convert their own units first.
    void lockEnergyFor(float seconds) {
        caster.energyLocked = true;
        caster.scheduleOnce(&VU5UnitLayer::canEnergy, seconds);
    }
    void swing() { caster.attackAnimate(battle.getShift()); }
    static bool isRealAndAlive(const VU5UnitLayer* unit) { return unit->hp > 0 && !unit->isGhostOrCopy(); }

    void startCombo() {
        caster.ultraFrenzy = true;
        caster.pendingStrikes = caster.caromCount = 0;
        // The power is cut to an int and divided as one, so 257 gives 25 and then a rate of 0.25.
        caster.ultraFrenzyRate = static_cast<int>(caster.comboUltraPower) / 10 / 100.0f;
    }

    void callHorse() {
        // A rider who is already mounted leaves before the gauge is emptied and so keeps the
        // energy.
        if (!caster.isOnFoot())
            return;
        caster.beginMount();
        caster.cleanEnergy();
    }

    void rage() {
        spend(Red);
        // The ban on going berserk is lifted as a whole, flag, time and thread, before berserk is
        // called; a thread left running would go on working on a ban that has ended.
        caster.cantBerserk = false;
        caster.cantBerserkTime = 0;
        caster.unschedule(&VU5UnitLayer::cantBerserkThread);
        caster.berserk(false);
        caster.bonusShots = 3;
        // Three extra shots are the default. The learned skill replaces that count and also sets
        // the rate, where a second number of 40 becomes 0.4; without the skill the rate is not
        // touched.
        if (const VU5Skill* bloodDebt = caster.getLearnSkill(skill::BloodBerserk)) {
            caster.bonusShots = bloodDebt->getNumber1();
            caster.bonusShotRate = bloodDebt->getNumber2() / 100.0f;
        }
        battle.roarEffect(caster.getPosition());
        battle.axeEffect(caster.getUnitCenter() + Point{0, 80}, caster.getLocalZOrder() + 1);
    }

    void raiseWall() {
        if (caster.wallShieldUp)
            return;
        caster.stopAnimate();
        caster.shieldAnimate(battle.getShift());
        caster.isCastingUltra = caster.wallShieldUp = true;
        caster.openingShieldUp = false;
        caster.showWallShieldEffect();
        caster.cleanEnergy();
        play(sound::ShieldWall);
        if (caster.getGiftLevel() >= 10)
            caster.fireShiledWall();
    }

    void hammerAll() {
        spend(Red);
        for (VU5UnitLayer* enemy : caster.enemies())
            battle.fireHammer(&caster, enemy);
    }

    void laySwamp() {
        spend(Green);
        for (VU5Field* cell : caster.enemyData()->frontFieldList)
            cell->swampBegin(caster.swampUltraTime / 10);
        for (VU5UnitLayer* enemy : caster.enemies()) {
            if (!enemy->isDead())
                enemy->swampBegin(caster.swampUltraTime, caster.swampUltraRate);
        }
        lockEnergyFor(caster.swampUltraTime);
    }

    /// The gauge stays shut until a pet's burst ends, so without a pet it is not shut at all.
    void enragePets() {
        caster.cleanEnergy();
        for (VU5UnitLayer* pet : caster.friends()) {
            // The friends can include pets of another master, so the master is compared. Dead pets
            // and those at peace get no burst and do not shut the gauge.
            if (pet->getMaster() != &caster || pet->isDead() || pet->peace)
                continue;
            caster.energyLocked = true;
            pet->startBurst();
            battle.ultraRed(pet->getUnitCenter());
        }
    }

    void freezeAll() {
        // Counted in tenths of a second. Each use takes 10 off, down to a floor of 10: an
        // iceWorldTime of 30 gives 30, 20, 10 and then 10 again, so the gauge is locked for 3, 2,
        // 1 and 1 seconds.
        const int time = std::max(static_cast<int>(caster.iceWorldTime) - 10 * caster.iceWorldUses++, 10);
        spend(Blue);
        battle.iceNovaEffect(caster.getUnitCenter());
        for (VU5UnitLayer* enemy : caster.enemies()) {
            if (!enemy->isGhostOrCopy())
                enemy->frozenWithTime(time, true);
        }
        lockEnergyFor(time / 10.0f);
    }

    void callAerolite() {
        VU5UnitLayer* target = caster.getTarget(caster.enemies(), caster.actionMode());
        // The ball is aimed at a field, so a target that stands on none will not do. Leaving here
        // costs no energy.
        if (!target || !target->currentField)
            return;
        const Point sky = target->getPosition() + ahead(caster.getPositionX() <= target->getPositionX(), {300, 300});
        battle.aeroliteBallEffect(sky, target->currentField, 0.5f);
        caster.aeroliteAttack(target);
        spend(Red);
    }

    void turnIntoSheep() {
        VU5UnitLayer* victim = caster.enemies().random();
        if (!victim)
            return;
        caster.energyLocked = true;
        if (!isRealAndAlive(victim) || victim->isDevice())
            return;
        spend(Purple);
        victim->sheep(caster.sheepDuration);
        lockEnergyFor(caster.sheepDuration);
    }

    /// Spends only as much energy as the lightning store has room for.
    void storeLightning() {
        battle.lightingFullEffect(caster.getPosition() + Point{0, 40});
        battle.thunderTotemsAttack(&caster);
        const float perEnergy = caster.lightingPerEnergy;
        const float room = caster.getLightingMax() - caster.lightingPoints;
        // With room for 30 points at 4 per energy, 7.5 is cut to 7, so 28 points go in and the
        // store does not overflow. A rate of zero or less takes the branch that uses the whole
        // gauge, which avoids dividing by zero.
        const float needed = perEnergy > 0 ? std::trunc(room / perEnergy) : caster.energy;
        if (needed >= caster.energy) {
            caster.addLightingPoint(caster.energy * perEnergy);
            return caster.cleanEnergy();
        }
        caster.energy -= needed;
        caster.addLightingPoint(needed * perEnergy);
        // Some energy remains on this path, so cleanEnergy is not called and the ready state, its
        // shine and its thread are taken back one by one.
        caster.ultraReady = caster.ultraShown = false;
        caster.hideEnergyShine();
        caster.stopUltraThread();
        caster.updateEnergyProgress();
    }

    void sacrificeSkeletons() {
        // Has to be set before the skeletons are sent. serveMaster reads it for each of them and
        // adds their strength to the caster's sums, which are complete when the king is built
        // after the loop.
        caster.soulFeeding = true;
        spend(Red);
        battle.thunderTotemsAttack(&caster);
        swing();
        // The skeletons draw from this list one at a time, so several may run at the same enemy.
        // skeletonSoulMoveToBomb returns at once if it is given no target.
        const UnitList targets =
            caster.enemies().filter([](VU5UnitLayer* enemy) { return isRealAndAlive(enemy) && !enemy->untouchable; });
        for (VU5UnitLayer* skeleton : caster.pets) {
            if (!skeleton->isDead() && !skeleton->soulRunning)
                skeleton->skeletonSoulMoveToBomb(targets.random());
        }
        battle.buildRebornSkeleton(unit::SkeletonKing, &caster);
    }

    void healAll() {
        // Kept aside and put back after the loop, so the cleanings given here do not alter the
        // count.
        const int cleanCount = caster.cleanCount;
        for (VU5UnitLayer* ally : caster.friends()) {
            if (!isRealAndAlive(ally) || (ally->isMachine() && !ally->healableMachine()))
                continue;
            ally->healed(static_cast<int>(caster.massHealAmount), static_cast<int>(caster.getHealCrit()));
            battle.healEffect(ally->getUnitCenter(), ally->getLocalZOrder() + 1);
            if (caster.getGiftLevel() >= 8)
                caster.clean(ally);
        }
        caster.cleanCount = cleanCount;
        spend(Red);
        swing();
    }

    void openCrazyEye() {
        for (VU5UnitLayer* enemy : caster.enemies()) {
            // The duration is in seconds and skeletonBegin takes hundredths, so 6 becomes 600; the
            // buff below takes tenths. Enemies that fail this test still get the three visual
            // effects.
            if (isRealAndAlive(enemy) && !enemy->untouchable && !enemy->isMachine() && !enemy->isBeast() &&
                !enemy->isSkeleton())
                enemy->skeletonBegin(caster.crazyEyeDuration * 100, caster.crazyEyeDamage);
            battle.holyBeat(enemy->getUnitCenter());
            battle.crossEffect(enemy->getUnitCenter());
            battle.crazyEyeEffect(enemy->getPosition() + Point{0, enemy->getUnitHeight() + 5});
        }
        caster.crazyEyeBuffBegin(caster.crazyEyeDuration * 10);
        spend(Red);
        lockEnergyFor(caster.crazyEyeDuration);
    }

    void shieldAll() {
        spend(Red);
        swing();
        for (VU5UnitLayer* ally : caster.friends()) {
            if (!ally->shield && !ally->isGhostOrCopy())
                battle.fireHolyShield(&caster, ally, true);
        }
    }

    void bringPeace() {
        spend(Red);
        swing();
        battle.thunderTotemsAttack(&caster);
        battle.peaceEffect(&caster);
        for (VU5UnitLayer* enemy : caster.enemies())
            enemy->startPeace(caster.peaceDuration, caster.peaceRate);
        play(sound::Peace);
    }

    void rouseBloodthirst() {
        spend(Red);
        swing();
        play(sound::ButtonBloodThirsty);
        const float lifeSteal = caster.getGiftLevel() >= 10 ? 50 : 0;
        for (VU5UnitLayer* ally : caster.friends()) {
            if (!ally->isGhostOrCopy() && !ally->shadowClone && !ally->peace)
                ally->startBloodthirsty(caster.bloodthirstyDuration, caster.bloodthirstyFactor, lifeSteal);
        }
    }

    /// A free cell of the enemy's formation, best of all one behind a taunter.
    VU5Field* chooseRaidCell() const {
        // The list runs column by column, three cells to each, so the cell ahead of index 5 is
        // index 2. The search below starts in the second column, which keeps that index from going
        // negative.
        constexpr int ColumnHeight = 3;
        const FieldList& cells = caster.enemyData()->frontFieldList;
        // Without a second column or without a tower there is nobody to stand behind, and the
        // first cell is taken.
        if (cells.size() <= ColumnHeight || !cells.findIf([](VU5Field* cell) { return cell->hasTower; }))
            return cells.front();
        VU5Field* best = nullptr;
        int bestScore = 0;
        for (int index = ColumnHeight; index < cells.size(); ++index) {
            const VU5UnitLayer* ahead = cells[index - ColumnHeight]->tower;
            // A taken cell scores 0. A free one scores 50 behind an empty cell, 150 behind a unit
            // and 250 behind a taunter.
            const int score = cells[index]->hasTower ? 0 : !ahead ? 50 : ahead->isTaunt() ? 250 : 150;
            // A score of 0 cannot beat the starting value, so a taken cell is never picked, and
            // null comes back if no cell scores. Among equals the first one stays.
            if (score > bestScore) {
                best = cells[index];
                bestScore = score;
            }
        }
        return best;
    }

    void raid() {
        if (caster.teamAttacking)
            return;
        caster.sneak();
        spend(Blue);
        VU5Field* cell = chooseRaidCell();
        if (!cell)
            return;
        // A ghost can lie on a cell that counts as free. It has to go before the tower pointer is
        // overwritten.
        if (cell->hasGhost && cell->tower)
            battle.clearGhost(cell->tower);
        // The origin must be saved before currentField changes. After that the cell and the caster
        // point at each other, and hasTower shows the cell as taken.
        caster.teamAttackOrigin = caster.currentField;
        caster.currentField = cell;
        cell->hasTower = true;
        cell->tower = &caster;
        caster.setPosition(cell->getCenter() - Point{0, 30});
        if (caster.teamAttackOrigin)
            caster.face(caster.teamAttackOrigin->getCenter());
        if (const VU5Skill* strikes = caster.getLearnSkill(skill::SneakBackstab))
            caster.teamAttackState = strikes->getNumber1();
        caster.teamAttacking = true;
        battle.ghostBeginSmoke(caster.getPosition(), caster.getLocalZOrder() + 1);
    }

    void charm() {
        // Earlier victims go free even if no new candidate turns up; in that case the gauge stays
        // as it is.
        if (!caster.charmedUnits.empty())
            caster.freeAllCharm();
        UnitList candidates = caster.enemies().filter(isRealAndAlive);
        if (candidates.empty())
            return;
        spend(Purple);
        // The comparison counts as 1 when true, so gift level 7 asks for one more victim than
        // level 6.
        const int count = 1 + caster.effectOn(equipEffect::DoubleCharm) + (caster.getGiftLevel() >= 7);
        for (VU5UnitLayer* victim : drawFrom(candidates, count))
            victim->ultraCharmBy(&caster);
    }

    void throwPotions() {
        spend(Green);
        for (VU5UnitLayer* enemy : caster.enemies()) {
            if (!enemy->isDead())
                battle.firePotion1(&caster, enemy);
        }
    }

    // References are enough, since the object serves a single call and none of its methods passes
    // it to a timer.
    VU5UnitLayer& caster;
    VU5BattleLayer& battle;
};

} // namespace

void VU5UnitLayer::doUltra() {
    if (battle())
        Ultra{*this}.cast();
}

void VU5UnitLayer::arrowMeteorAnimate() {
    attackAnimate(gameSpeed());
    // The last step of the glint's sequence lowers stunned, not the timer for the strike pose.
    // isArrowMeteor stays set when this method is done.
    stunned = isArrowMeteor = true;
    after(getAttackTime() / gameSpeed(), [this] { strikePose(*this, "loyalbow_attackEffect.png"); });

    Sprite* glint =
        attachSprite(*this, "arrowMeteorEffect1.png", isFlipped() ? Point{48, 52} : Point{50, 55}, overBody(*this, 10));
    glint->setFlippedX(isFlipped());
    glint->runAction(act::sequence(playFrames("arrowMeteorEffect", 5, 0.35f / gameSpeed()), act::removeSelf(),
                                   [this] { stunned = false; }));
}
