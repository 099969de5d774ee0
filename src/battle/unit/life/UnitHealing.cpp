/*
 * Puts hit points and armour back into units, at once or over time. The heals, auras and repairs
 * below come down to healed(), which scales the offer, fills armour before hit points and then
 * sets off what a fuller unit brings: standing up, a machine made ready, a share for neighbours.
 * The slow recoveries write the hit points themselves through refill() and call healed() only at
 * the end, for those consequences. The timed methods count in game speed, so a faster game brings
 * their next step sooner, and they stand still while the battle is halted.
 */
#include "battle/unit/look/Frames.h"

namespace {

constexpr float HealPerkFactor = 1.2f;

int whole(float value) {
    return static_cast<int>(value);
}

// The maximum is cut to a whole number because hit points are whole: with a maximum of 120.7 a
// unit at 120 counts as full, where a comparison with the raw value would never be met.
int fullHp(const VU5UnitLayer& unit) {
    return whole(unit.getHpMax());
}

// Only a rider in the saddle has armour that healing can mend.
bool isMounted(const VU5UnitLayer& unit) {
    return unit.rideHorse() && !unit.dismounted;
}

/// What the unit's state and its side make of a heal.
float healRate(const VU5UnitLayer& unit) {
    // The bonuses are added, not multiplied: a noHealRate of 0.5 and a healBonusRate of 0.2 leave
    // 0.7, and the Guard's gift makes that 0.85.
    float rate = 1 - unit.noHealRate + unit.ownData()->healBonusRate;
    if (unit.hasGift(unit::Guard, 4))
        rate += 0.15f;
    if (unit.hasGift(unit::HolyKnight, 1) && unit.armour > 0)
        rate += 0.1f;
    if (unit.hasGift(unit::Berserker, 10) && unit.hp < unit.getHpMax() * 0.3f)
        rate += 0.5f;
    // Without the floor, a noHealRate above 1 would turn a heal into a loss.
    return std::max(rate, 0.0f);
}

/// Adds to a value as far as its maximum, and returns what it took.
int fill(int& value, int maximum, int offered) {
    // The sum is taken in long long so that a huge offer cannot overflow. A value already above
    // the maximum is brought down to it, and the result is then 0, not negative.
    const int before = value;
    value = static_cast<int>(std::min<long long>(static_cast<long long>(value) + offered, maximum));
    return std::max(value - before, 0);
}

// Ends the tired state and restarts what the unit's type or place adds to the battle. healed()
// calls this only for a tired unit that has regained enough hit points.
void standUp(VU5UnitLayer& unit, VU5BattleLayer& battle) {
    unit.tired = unit.exhausted = false;
    battle.upgradeAnimation(unit.getCenter(), unit.getLocalZOrder() + 1);
    if (!unit.petrified)
        unit.idleAnimate();
    if (unit.isType(unit::DragonKnight))
        battle.dragonCome(&unit);
    // The lesson is over for this unit once it stands, so heal() has to ask whether it is the
    // guide tower before it heals.
    if (battle.guideTower == &unit)
        battle.guideTower = nullptr;
    if (unit.isType(unit::Guard) && unit.isCastingUltra)
        unit.shieldAnimate(unit.gameSpeed());
    if (unit.isType(unit::Seer, unit::Sage))
        unit.spreadLightCircle();
    if (unit.inDungeon() && unit.protecting) {
        unit.protectEggEnd();
        battle.fireBanaAoe(&unit);
        battle.fireRingEffect(unit.getUnitCenter(), unit.getLocalZOrder() - 1);
    }
    if (unit.inDungeon() && unit.isType(unit::Druid, unit::Recluse))
        battle.druidActivateTrees(&unit);
    if (battle.mazeMap && unit.currentField)
        battle.processAStarPathWhenTowerBuild(unit.currentField);
}

/// A machine under construction waits for its operator from seven tenths of its hit points.
void finishMachine(VU5UnitLayer& machine) {
    // The first test makes this happen once; later heals of a finished machine change nothing
    // here. With a maximum of 200 the machine is ready at 140.
    if (machine.machineReady || machine.hp < machine.getHpMax() * 0.7f)
        return;
    machine.machineReady = true;
    machine.image->setTexture(machine.getImageName() + "_ready.png");
    machine.machineReadyBegin();
}

// Splits the amount evenly, so 90 among three neighbours is 30 each. It uses fill() and not
// healed(), so a neighbour's own heal rate does not count, a tired one does not stand up, and the
// share is not passed on again. With no neighbours the loop, and with it the division, does not
// run.
void shareHeal(VU5UnitLayer& unit, int amount) {
    const UnitList neighbours = unit.getAdjacentFriends();
    for (VU5UnitLayer* neighbour : neighbours) {
        unit.battle()->lightEffect(neighbour->getUnitCenter(), neighbour->getLocalZOrder() + 1);
        fill(neighbour->hp, fullHp(*neighbour), amount / neighbours.size());
        neighbour->updateProgress();
    }
}

void hastenHealed(VU5UnitLayer& unit) {
    const float haste = unit.getDProper(dproper::HealedHaste);
    // Both timers must have run out, so heals that follow quickly neither lengthen the haste nor
    // start it anew.
    if (haste <= 0 || unit.dungeonHasteTime > 0 || unit.dungeonHasteCooldown > 0)
        return;
    unit.dungeonHaste = haste;
    unit.dungeonHasteTime = 100;
    unit.dungeonHasteCooldown = 200;
}

void healWithSparkle(VU5UnitLayer& unit, int amount) {
    unit.healed(amount);
    unit.battle()->smallHealEffect(unit.getUnitCenter());
}

/// One hundredth of a second of a slow recovery. Tells whether the unit is full.
bool refill(VU5UnitLayer& unit, float sharePerSecond) {
    // The progress is kept as a fraction, since one step is often less than a hit point: a maximum
    // of 200 at a share of 0.1 gives 0.2 a call, about 1000 calls to full. The hit points are
    // overwritten from it, not added to.
    unit.recoverProgress += unit.getHpMax() * sharePerSecond / 100 * unit.gameSpeed();
    unit.hp = std::min(whole(std::ceil(unit.recoverProgress)), fullHp(unit));
    return unit.hp >= fullHp(unit);
}

// A unit without a battle counts as halted, so the timed methods may use battle() once this has
// returned false.
bool isHalted(const VU5UnitLayer& unit) {
    return !unit.battle() || unit.battle()->isHalted();
}

float druidFactor(const VU5UnitLayer& unit) {
    return unit.hasGift(unit::Druid, 3) ? 1.15f : 1;
}

} // namespace

// Returns what armour and hit points really took, not what was offered. Callers add this to the
// statistics, so healing beyond the maximum is not counted.
int VU5UnitLayer::healed(int amount, int critChance, int critMultiplier, VU5UnitLayer* healer) {
    if (!ownData())
        return 0;
    VU5BattleLayer& layer = *battle();
    // Undying units get nothing, yet the method runs on, so the checks after the fill still take
    // place. healLowRate works as a divisor: at 0.5 an amount of 90 becomes 60.
    int base = getDProper(dproper::UndyingDamage) > 0 ? 0 : whole(amount / (1 + healLowRate));
    if (critChance > 0 && VU5Dice::dice1000(critChance)) {
        layer.labelShow(getUnitCenter(), statusLabel::HealCrit);
        base *= critMultiplier;
        // heal() passes a healer only for a Minister with the sixth gift; other callers in this
        // code leave it out and so give no haste.
        if (healer && healer->getGiftLevel() >= 6) {
            healer->healHaste = 20;
            healer->healHasteTime = 1500;
        }
    }
    // In such a duel a Berserker of level 10 or more whose pvpActionReady is off cannot be healed
    // at all.
    const bool spentLastStand = inPvp() && isType(unit::Berserker) && getLevel() >= 10 && !pvpActionReady;
    if (spentLastStand)
        return 0;

    const int offered = whole(healRate(*this) * base);
    // Armour is served first and hit points get the rest: of 100 offered to a rider who lacks 30
    // armour, 70 go to the hit points.
    const int armourGained = isMounted(*this) ? fill(armour, whole(getApMax()), offered) : 0;
    const int forHp = offered - armourGained;
    const int hpGained = fill(hp, fullHp(*this), forHp);
    // A rider on foot took no armour above. Once full he mounts again, and his armour rises by the
    // hit points gained in this heal.
    if (remountOnFullHeal && hp >= fullHp(*this)) {
        remountOnFullHeal = dismounted = false;
        armour += hpGained;
    }

    // This has to follow the fill, as it judges the new hit points. Units that revive at one need
    // a single point, the others all of them.
    if (tired && hp >= (reviveAtOne() ? 1 : fullHp(*this)))
        standUp(*this, layer);
    if (isType(unit::TreeBaby) && !treeGrowing && hp >= getDruidTreeHp())
        treeGrowUpAnimate();
    if (machineWaiting)
        finishMachine(*this);
    updateProgress();
    // The share is taken from what was offered to the hit points, not from what they took, so a
    // unit that is already full still passes healing on.
    if (inPvp() && !isMonster && effectOn(equipEffect::HealShare) && forHp > 0)
        shareHeal(*this, forHp);
    if (inDungeon())
        hastenHealed(*this);
    return armourGained + hpGained;
}

void VU5UnitLayer::heal(VU5UnitLayer* target, float factor) {
    constexpr int LessonHeal = 300;
    if (!target || !ownData())
        return;
    // Each bonus multiplies the result of the one before and is cut to a whole number: a cure of
    // 100 with FirstAid at 50 is 150, the perk makes it 180 and the Minister's gift for a badly
    // hurt target 216.
    int amount = whole(whole(getCurePoint()) * factor);
    if (const float firstAid = getDProper(dproper::FirstAid); inDungeon() && firstAid > 0)
        amount = whole(amount * (firstAid / 100 + 1));
    if (ownData()->gift3L5)
        amount = whole(amount * HealPerkFactor);
    if (hasGift(unit::Minister, 7) && target->hp <= target->getHpMax() * 0.25f)
        amount = whole(amount * 1.2f);

    const int critChance = whole(getHealCrit());
    // Asked before the heal, because a patient who stands up is no longer the guide tower and
    // would miss the second, fixed heal.
    const bool isLessonPatient = battle()->guideTower == target;
    int restored = target->healed(amount, critChance, hasGift(unit::Minister, 4) ? 3 : 2,
                                  hasGift(unit::Minister, 6) ? this : nullptr);
    if (isLessonPatient)
        restored = target->healed(LessonHeal, critChance);
    statistics.healingDone += restored;
    if (isType(unit::TreeBaby))
        battle()->druidHealEffect(target->getUnitCenter());
    else
        battle()->healEffect(target->getUnitCenter(), target->getLocalZOrder() + 1);
}

void VU5UnitLayer::massHeal(float amount) {
    attackAnimate(gameSpeed());
    for (VU5UnitLayer* other : friends()) {
        // canBeHealed() also accepts a rider who lacks only armour; the test of the hit points
        // leaves him out here.
        if (other == this || !other->canBeHealed() || other->hp >= fullHp(*other) ||
            !isInRange(other, actionMode::Ranged))
            continue;
        other->healed(whole(amount));
        battle()->lightEffect(other->getUnitCenter(), other->getLocalZOrder() + 1);
    }
}

// Returns the requested amount at once, while the heal itself follows after the delay. The result
// says nothing about what was really restored.
int VU5UnitLayer::chainHealed(float delay, int amount, int critChance) {
    after(delay, [=, this] {
        if (battle())
            battle()->druidHealEffect(getUnitCenter());
        healed(amount, critChance);
    });
    return amount;
}

void VU5UnitLayer::trueQiRecover() {
    if (!ownData())
        return;
    const int beads = qiLinks[0].size() + qiLinks[1].size();
    // Three stacks and five beads give 3 * 8 * 5 = 120, or 144 with the perk. Without stacks or
    // beads the amount is 0, and the method ends before the effect is shown.
    const int amount = whole(qiStacks * 8 * beads * (ownData()->gift3L5 ? HealPerkFactor : 1));
    if (amount < 1)
        return;
    ownData()->statistics.qiHealing += healed(amount);
    battle()->QiHealEffect(getUnitCenter());
}

// Brings the unit back through reset() and not through healed(), so no heal rate, critical or
// share plays a part.
void VU5UnitLayer::recover() {
    stopAnimate();
    idleAnimate();
    reset();
    updateProgress();
    tired = exhausted = false;
    if (isType(unit::DragonKnight) && battle())
        battle()->dragonCome(this);
}

void VU5UnitLayer::repairBegin() {
    schedule(&VU5UnitLayer::repairThread, 0.1f);
}

void VU5UnitLayer::repairThread() {
    // The order of the tests matters: the timer advances only while the battle runs and the unit
    // is hurt. With a call every tenth of a second, normal speed gives one repair in two seconds.
    if (isHalted(*this) || hp >= fullHp(*this) || (repairTimer += gameSpeed()) < 20)
        return;
    healWithSparkle(*this, getRepairPoint());
    repairTimer = 0;
}

int VU5UnitLayer::getRepairPoint() const {
    return isType(unit::GundamBow) ? 20 + (hasEnergyBoost ? whole(repairBonus) : 0) : 14;
}

void VU5UnitLayer::repair(VU5UnitLayer* target) {
    if (!target || !battle())
        return;
    repairCooldown = 0;
    face(target->getPosition());
    stand();
    setLocalZOrder(VU5BattleLayer::calZorder(getPosition()));
    const float time = repairAnimate();
    // The target is mended as the animation starts; only the march waits for its end. Six
    // hundredths of a maximum of 500 offer 30 points, which healed() may still scale.
    healWithSparkle(*target, whole(target->getHpMax() * 0.06f));
    after(time, [this] {
        repairCooldown = 0;
        continueMarch();
    });
}

float VU5UnitLayer::repairAnimate() {
    stopAnimate();
    image->runAction(act::repeat(playFrames("repairer_repair", 2, 0.1f / gameSpeed()), 5));
    // The time shrinks with the game speed as the frames do, so at double speed repair() marches
    // on after a quarter of a second.
    return 0.5f / gameSpeed();
}

// Only notes the terms of a heal over time. No timer is started and no hit points change here.
void VU5UnitLayer::healThreadStart(int count, float interval, float share) {
    healOverTime = true;
    healThreadLeft = count;
    healThreadCount = 0;
    healThreadInterval = interval;
    healThreadShare = share;
}

void VU5UnitLayer::healThreadEnd() {
    healOverTime = false;
    healThreadLeft = 0;
    healThreadCount = healThreadInterval = healThreadShare = 0;
}

// A new call replaces the rate and time of the one before instead of adding to them. healed()
// divides by 1 plus the rate, so a rate of 1 halves every heal.
void VU5UnitLayer::healLowBegin(float rate, float time) {
    healLowRate = rate;
    healLowTime = time;
    healLowOverlay->setVisible(true);
}

void VU5UnitLayer::healLowEnd() {
    healLowRate = healLowTime = 0;
    healLowOverlay->setVisible(false);
}

void VU5UnitLayer::nohurtHealThead() {
    // noHurtTicks goes back to 0 with each wound to the hit points, so the unit must stay unhurt
    // for a while before the heal timer even begins to count.
    if (isHalted(*this) || noHurtTicks < 50 || (noHurtHealTimer += gameSpeed()) < 10)
        return;
    if (hp < fullHp(*this))
        healWithSparkle(*this, whole(noHurtHeal));
    noHurtHealTimer = 0;
}

void VU5UnitLayer::triggerHealThread() {
    if (isHalted(*this))
        return;
    if (!refill(*this, 0.1f))
        return updateProgress();
    unschedule(&VU5UnitLayer::triggerHealThread);
    // The hit points are full already, so this adds none. It is called for what follows a heal,
    // above all to let a tired unit stand up.
    healed(fullHp(*this));
}

void VU5UnitLayer::headRecoverThread() {
    if (isHalted(*this) || !refill(*this, 10 / headRecoverTime))
        return;
    unschedule(&VU5UnitLayer::headRecoverThread);
    // tired is cleared before healed() is called, so standUp() does not run and the idle animation
    // is started below instead.
    tired = untouchable = invulnerable = false;
    recoverProgress = 0;
    healed(fullHp(*this));
    idleAnimate();
    setShown(headUltraNode, headUltraOn);
}

void VU5UnitLayer::invincibleThread() {
    if (isHalted(*this))
        return;
    invincibleTime -= whole(gameSpeed());
    // The state ends when its time is up, or at the next step after something else has cleared the
    // flag.
    if (invincible && invincibleTime > 0)
        return;
    unschedule(&VU5UnitLayer::invincibleThread);
    invincible = false;
    lastStandBonus = 0;
    // An undying unit has only put its death off: when the time is over its hit points drop to 0.
    if (getDProper(dproper::UndyingDamage) > 0) {
        resetDProper(dproper::UndyingDamage, 0);
        hp = 0;
    }
    if (isType(unit::Chimera))
        discard(invincibleMark);
}

void VU5UnitLayer::rebornBegin() {
    // While reborning is set each hit is reduced to nothing. After a second rebornThread()
    // replaces it with invulnerable, so there is no gap between the two.
    reborning = true;
    scheduleOnce(&VU5UnitLayer::rebornThread, 1);
}

void VU5UnitLayer::rebornThread() {
    reborning = false;
    reborned = invulnerable = true;
    hp = fullHp(*this);
    // A timer, because whatever stops the unit's actions meanwhile must not leave it invulnerable.
    scheduleOnce("rebornGrace", 1 / gameSpeed(), [this](float) {
        continueMarch();
        updateProgress();
        invulnerable = false;
    });
}

int VU5UnitLayer::getRebornMax() const {
    if (isType(unit::Necromancer))
        return effectOn(equipEffect::SummonSkeleton) ? 6 : 5;
    return isType(unit::DeathEater) ? 3 : 0;
}

// Skeleton knights and kings are summoned too but are left out of this count.
int VU5UnitLayer::getRebornPetCount() const {
    return pets.countIf([](const VU5UnitLayer* raised) {
        return raised->isSummonedPet && !raised->isType(unit::SkeletonKnight, unit::SkeletonKing);
    });
}

float VU5UnitLayer::getHealthRate() const {
    // In the saddle, armour counts like hit points: 80 of 100 hit points and 40 of 100 armour make
    // 0.6.
    return rideHorse() && !isOnFoot() ? (hp + armour) / (getHpMax() + getApMax()) : hp / getHpMax();
}

bool VU5UnitLayer::canBeHealed() const {
    if (isGhostOrCopy() || isType(unit::DemonCircle))
        return false;
    // The maxima are cut as in healed(), so a unit that healing cannot fill further is not offered
    // as a patient.
    return (isMounted(*this) && armour < whole(getApMax())) || hp < fullHp(*this);
}

float VU5UnitLayer::getSpringHealPoint() const {
    return springHeal * druidFactor(*this);
}

float VU5UnitLayer::getSpringHighHealRate() const {
    return springHighHealRate * druidFactor(*this);
}
