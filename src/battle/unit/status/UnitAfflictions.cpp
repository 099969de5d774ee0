/*
 * Puts afflictions on a unit, lifts them again and lets one unit cleanse another. An affliction
 * lives in fields of the unit, such as a time and a strength, often with an overlay that shows it;
 * the starting method fills them and its counterpart clears them. clean() runs a Cleansing, which
 * calls those counterparts and sets how long the cleaner must wait. canBeCleaned() names the same
 * afflictions beforehand, so a new one that can be cleansed belongs in both places. The poison
 * getters supply the stack limit and damage of the poisoner.
 */
#include "app/ids/Sounds.h"
#include "battle/ball/VU5Ball.h"
#include "battle/unit/look/Frames.h"
#include "battle/unit/stats/StatTerms.h"
#include "model/skill/VU5Skill.h"
#include "util/VU5Sound.h"

namespace {

constexpr Perk TreePoison{&SideTalents::gift17L2, unit::Ranger, 2};
constexpr Perk RangerStacks{&SideTalents::gift17L5, unit::Ranger, 5};
constexpr Perk AlchemistStacks{&SideTalents::gift62L7, unit::WindWalker, 7};

void showPoison(VU5UnitLayer& unit) {
    unit.poisonOverlay->setVisible(true);
    // The overlay grows with the stacks: 0.53 for one, 0.76 for two, and full size from the fourth
    // on.
    unit.poisonOverlay->setScale(std::min(0.3f + 0.23f * unit.poisonCount, 1.0f));
}

/// One cleansing: it lifts the worst affliction of a patient, and all the light ones.
class Cleansing {
public:
    Cleansing(VU5UnitLayer& cleaner, VU5UnitLayer& patient) : cleaner(cleaner), patient(patient) {}

    /// Tells whether there was anything to lift.
    bool run() {
        // The order carries meaning: liftWorst() looks at whether a hold was already lifted, and
        // liftLight() runs whatever happened before.
        liftHolds();
        liftWorst();
        liftLight();
        return done;
    }

private:
    /// The cleaner's wait is prolonged by so many of its intervals.
    void charge(int extraWaits) {
        // With cleanCountMax at 100, one extra wait starts the count at -100 and three at -300.
        // The count is assigned, not lowered, so the last charge of a cleansing decides it.
        cleaner.cleanCount = -extraWaits * cleaner.cleanCountMax;
        done = true;
    }

    // The holds do not exclude one another; a patient under several is freed from them together.
    void liftHolds() {
        if (patient.bound)
            cutBinds();
        if (patient.countdownDeath) {
            patient.CountdownDeadEnd();
            charge(1);
        }
        if (patient.inBonePrison) {
            patient.unBonePrison();
            charge(1);
        }
    }

    void cutBinds() {
        // Cutting binds leaves the cleaner's count at its maximum instead of pushing it back,
        // which is why charge() is not used here.
        cleaner.cleanCount = cleaner.cleanCountMax;
        patient.unBind();
        for (VU5UnitLayer* binder : cleaner.enemies()) {
            // The binder's own list must lose the patient too. Enemies that did not hold the
            // patient are passed over, and a binder left with no captives marches on.
            if (!binder->boundUnits.remove(&patient))
                continue;
            done = true;
            if (binder->boundUnits.empty())
                binder->continueMarch();
        }
    }

    void liftWorst() {
        if (done) {
            // A faint goes along with a hold.
            if (patient.fainted && patient.poisonCount == 0)
                patient.unFaint();
            return;
        }
        // Locked poison cannot be lifted, so the search moves on to the next affliction instead of
        // stopping here.
        if (patient.poisonCount > 0 && !patient.poisonLocked) {
            patient.unPoison();
            return charge(3);
        }
        // Just one branch runs in a cleansing, which makes this chain the ranking of afflictions
        // after poison.
        if (patient.isSlow()) {
            patient.unSlow();
        } else if (patient.fainted) {
            patient.unFaint();
        } else if (patient.drunkTime > 0) {
            patient.drunkTime = 0;
            patient.hideDrunkEffect();
        } else if (patient.inkTime > 0) {
            patient.unInked();
        } else {
            return liftFright();
        }
        charge(1);
    }

    void liftFright() {
        if (patient.scaryTime <= 0)
            return;
        patient.scaryTime = 0;
        patient.hideScaryEffect();
        // Nothing is added to the wait, but the call still records that something was lifted.
        charge(0);
    }

    void liftLight() {
        // Takes the condition and the method that ends it, so each light affliction is one line
        // below. They are tested one by one and can go together.
        const auto lift = [this](bool afflicted, void (VU5UnitLayer::*end)()) {
            if (afflicted) {
                (patient.*end)();
                charge(0);
            }
        };
        lift(patient.mindControlled, &VU5UnitLayer::mindControlEnd);
        lift(patient.goatCursed, &VU5UnitLayer::goatCurseEnd);
        lift(patient.sleeping, &VU5UnitLayer::unSleep);
        lift(patient.healLowTime > 0, &VU5UnitLayer::healLowEnd);
        // One frost stack goes per cleansing, so three stacks need three.
        if (patient.frostCount > 0) {
            --patient.frostCount;
            charge(0);
        }
    }

    VU5UnitLayer& cleaner;
    VU5UnitLayer& patient;
    bool done = false;
};

} // namespace

// Adds one stack and returns the new count, or 0 when the poison did not take. Force gets past
// immunity but not past a running burst.
int VU5UnitLayer::poisonedBy(int maxStacks, int time, int damage, float armourRate, bool force) {
    if ((immunePoison && !force) || poisonBursting)
        return 0;
    poisonArmourRate = armourRate;
    // Below the limit the damage adds up and the time is set anew, even to a shorter one. At the
    // limit a dose can just prolong the poison: with a limit of 3 and doses of 10, a fourth leaves
    // the damage at 30.
    if (poisonCount < maxStacks) {
        ++poisonCount;
        poisonDemage += damage;
        poisonTime = time;
        showPoison(*this);
    } else {
        poisonTime = std::max<float>(poisonTime, time);
    }
    // One forced dose locks the whole poison, and later ordinary doses do not unlock it;
    // unPoison() does.
    poisonLocked |= force;
    return poisonCount;
}

void VU5UnitLayer::poisonedBy(VU5Ball* ball) {
    constexpr int FewestStacksShown = 4;
    // Unit and ball remember each other, so a ball of this sort poisons the same unit once,
    // however often it touches it.
    if (ball->poisonsOnce) {
        if (poisonBalls.contains(ball))
            return;
        poisonBalls.add(ball);
        ball->poisonedUnits.add(this);
    }
    int damage = ball->poisonDamage;
    // The percentage is taken from the victim's maximum hit points, and bosses are spared it. Two
    // percent of 5000 on top of 20 makes 120.
    if (ball->poisonHpPercent > 0 && !isBoss && !hugeBoss)
        damage = whole(damage + ball->poisonHpPercent / 100 * getHpMax());
    // A double dose makes two calls, so it can raise the count by two and stops at the limit like
    // separate hits.
    for (int dose = 0; dose < (ball->poisonTwice ? 2 : 1); ++dose)
        poisonedBy(ball->poisonMaxStacks, ball->poisonTime, damage, ball->poisonExtra, ball->poisonLevel != 0);
    if (poisonCount >= FewestStacksShown && battle())
        battle()->addPoison(poisonCount, getUnitCenter());
}

void VU5UnitLayer::poisonedMaxAfter(int stacks, int time, int damage, float delay) {
    if (immunePoison)
        return;
    // Stacks and damage are set, not added, replacing what has built up by then. Immunity was
    // tested at the call and is not tested again here. The arguments are captured by value because
    // the call has returned when this runs.
    after(delay, [=, this] {
        poisonCount = stacks;
        poisonTime = time;
        poisonDemage = damage;
        showPoison(*this);
    });
}

void VU5UnitLayer::unPoison() {
    // A running burst is ended before the counters it may still concern are cleared.
    if (poisonBursting)
        unPoisonBurst();
    poisonCount = poisonDemage = poisonTicks = 0;
    poisonTime = 0;
    poisonLocked = false;
    poisonOverlay->setVisible(false);
}

int VU5UnitLayer::getPoisonMax() const {
    if (!isType(unit::Ranger, unit::WindWalker))
        return isType(unit::Scout) ? 1 : 0;
    // The die is rolled just for units with the gift, and afresh at each call, so the limit may
    // differ between two calls.
    const bool lucky = hasGift(unit::Ranger, 8) && VU5Dice::dice100(15);
    // The booleans count as 0 or 1. Plague alone raises the limit from 3 to 13.
    return 3 + lucky + hasPerk(*this, AlchemistStacks) + hasPerk(*this, RangerStacks) + (buff.plague ? 10 : 0);
}

float VU5UnitLayer::getPoisonDemageBasic() const {
    if (!model.isPoison())
        return 0;
    const int ofKind = isType(unit::WindWalker) ? 23 : 16;
    const int ofGifts = hasGift(unit::Ranger, 9) ? 15 : hasGift(unit::WindWalker, 9) ? 25 : 0;
    // A WindWalker of level 10, power 5 and dexterity 20, without equipment or the ninth gift,
    // gets 50 + 10 - 5 + 23 + 10 = 88.
    return equipValue(property::PoisonDamage) + 5 * level + 2 * power - 5 + ofKind + 0.5f * getDex() + ofGifts;
}

float VU5UnitLayer::getPoisonDemage() const {
    float damage = getPoisonDemageBasic();
    // The skill's points go in before the factors below, so tree, poet and mask enlarge them.
    if (const VU5Skill* potency = getLearnSkill(skill::PoisonEnhance); potency && isType(unit::Ranger))
        damage += potency->getNumber1();
    // The perk adds to the factor instead of multiplying it: a Ranger in a tree goes from 1.3 to
    // 1.5.
    if (onTree && isType(unit::Ranger, unit::Scout))
        damage *= (isType(unit::Ranger) ? 1.3f : 1.2f) + (hasPerk(*this, TreePoison) ? 0.2f : 0);
    damage *= plusPercent(poet.poisonRate);
    return isType(unit::WindWalker, unit::Ranger) ? damage * plusPercent(maskBuff(*this)) : damage;
}

void VU5UnitLayer::bleedBy(float time, float strength) {
    if (isMachine()) {
        if (battle())
            battle()->labelShow(getUnitCenter(), statusLabel::Immune);
    } else if (bleedStrength < strength) {
        bleedTime = time;
        bleedStrength = whole(strength);
    }
}

void VU5UnitLayer::unBleed() {
    bleedStrength = 0;
    bleedTime = bleedMeter = 0;
}

void VU5UnitLayer::inflameBy(float damage, float time) {
    // The overlay is made on first use and afterwards just shown and hidden, so repeated burns do
    // not pile up loops.
    if (!inflameOverlay)
        inflameOverlay = attachLoop(*this, "inflame", 6, 0.3f, getContentSize().centre(), mapOrder::Effect);
    inflameOverlay->setVisible(true);
    inflamed = true;
    // A new burn replaces the old one even if it is weaker, and its ticks start from zero.
    inflameTime = time;
    inflameDemage = whole(damage);
    inflameTicks = 0;
}

void VU5UnitLayer::unInflame() {
    setShown(inflameOverlay, false);
    inflamed = false;
    inflameDemage = 0;
    inflameTime = inflameTicks = 0;
}

void VU5UnitLayer::deathBy(float rate, float time) {
    deathMarkRate = rate;
    deathMarkTime = time;
    if (!repentOverlay) {
        repentOverlay = attachLoop(*this, "repent", 7, 0.7f / gameSpeed(), onAxis(*this, 90), overBody(*this, 20));
        repentOverlay->setScale(0.8f);
    }
    // Dividing by the game speed keeps the effect in step with the battle: at double speed the
    // light takes 0.15 seconds.
    const float descent = 0.3f / gameSpeed();
    attachOnce(*this, "repentLight", 7, descent, repentOverlay->getPosition(), repentOverlay->getLocalZOrder() + 1);
    // The mark stays hidden until the light has played.
    repentOverlay->setVisible(false);
    repentOverlay->after(descent, [this] {
        // By now the mark may have been lifted by unDeath(), which zeroes the rate, or the unit
        // may have died; in both cases the overlay stays hidden.
        repentOverlay->setVisible(deathMarkRate > 0 && !isDead());
        VU5Sound::playOtherEffect(sound::Repent);
    });
}

void VU5UnitLayer::unDeath() {
    setShown(repentOverlay, false);
    deathMarkRate = deathMarkTime = 0;
}

void VU5UnitLayer::curelessBy(float rate, float time) {
    // A rate that is no stronger changes neither rate nor time, so it does not prolong the effect.
    if (noHealRate < rate) {
        noHealRate = rate;
        noHealTime = time;
    }
    curelessOverlay->setVisible(true);
}

void VU5UnitLayer::uncureless() {
    noHealRate = noHealTime = 0;
    curelessOverlay->setVisible(false);
}

void VU5UnitLayer::fragileBy(float amount, float time) {
    fragileEffect();
    // The latest amount replaces the former one, and getDefense() subtracts it.
    fragileAmount = amount;
    fragileTime = time;
}

void VU5UnitLayer::unFragile() {
    fragileAmount = fragileTime = 0;
}

void VU5UnitLayer::goatCurseBegin(float time) {
    goatCursed = true;
    goatCurseTime = time;
    goatCurseOverlay->setVisible(true);
}

void VU5UnitLayer::goatCurseEnd() {
    goatCursed = false;
    goatCurseTime = 0;
    goatCurseOverlay->setVisible(false);
}

void VU5UnitLayer::unAim() {
    aiming = false;
    aimCount = aimLimit = 0;
}

void VU5UnitLayer::clean(VU5UnitLayer* target) {
    if (!target || !battle())
        return;
    // The effect plays even if there turns out to be nothing to lift.
    battle()->cleanEffect(target->getUnitCenter(), target->getLocalZOrder() + 1);
    // The cleansing runs first in the condition, so it happens with or without the gift. The
    // healing of a tenth follows when something was lifted, and not from avatars or copies.
    if (Cleansing{*this, *target}.run() && hasGift(unit::Minister, 3) && !isAvatar && !isCopy)
        target->healed(whole(getCurePoint() / 10));
}

bool VU5UnitLayer::canBeCleaned() const {
    // Locked poison alone does not make a unit worth cleansing, as Cleansing leaves it in place.
    return slowTime > 0 || (poisonCount > 0 && !poisonLocked) || fainted || bound || drunkTime > 0 || inkTime > 0 ||
           inBonePrison || scaryTime > 0 || goatCursed || sleeping || countdownDeath || frostCount > 0 ||
           healLowTime > 0 || mindControlled;
}

bool VU5UnitLayer::isSteal() const {
    return isType(unit::Rogue, unit::Stalker, unit::Thief);
}

bool VU5UnitLayer::canBeStolen() const {
    const VU5BattleLayer* layer = battle();
    // In this teaching battle the usual limit on thefts is waived.
    if (layer && layer->isTeachBattle && layer->isStage(chapters::Bandits, 1, difficulties::Normal))
        return true;
    const VU5BattleData* thieves = enemyData();
    // The limit depends on the other side's gift: two thefts with it, one without it or without
    // data.
    return stolenCount < (thieves && thieves->gift31L5 ? 2 : 1);
}
