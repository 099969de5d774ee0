/*
 * Runs close combat: single strikes that build up combos, the spinning wheel, and a direct fire
 * blow. fireMelee first decides whether the strike is a finisher, builds the blow as a ball that
 * stays invalid until the swing lands, then moves the combo or ultra counters on. fireWheel places
 * one wheel on the unit and may send four more outwards through fireWheelPoint. The counters live
 * on the fighter and carry over between strikes, so a finisher must be judged before countCombo
 * changes them.
 */
#include "battle/combat/Combat.h"

#include "framework/VU5Animate.h"

using namespace combat;

namespace {

constexpr int RoseSkin = 1;
constexpr int EvolvedSkin = 3;
constexpr int GuanyuSkin = 9;
// Flat damage that setWheelDamage and fireWheelPoint add under the BlueFire effect.
constexpr int BlueFireBonus = 10;

// A factor for multiplying: carom damage of 0 changes nothing and 1000 doubles the blow.
float comboFactor(const VU5UnitLayer& fighter) {
    return fighter.getCaromDemage() / 1000 + 1;
}

/// With the right blade, a finisher or a wheel now and then comes twice; never three times.
bool rollsRepeat(VU5UnitLayer& fighter, bool mayRepeat) {
    // The flag is rewritten on each call. If it is still set from the last repeat, the roll fails
    // and clears it, which rules out a third time but lets the strike after that roll again. A
    // call with mayRepeat false clears it too.
    fighter.caromRepeat =
        mayRepeat && fighter.hasEffect(equipEffect::FlameSlash) && !fighter.caromRepeat && VU5Dice::dice100(15);
    return fighter.caromRepeat;
}

void tryCondemn(VU5BattleLayer& battle, const VU5UnitLayer& fighter, VU5UnitLayer* target) {
    // The target is tested because fireWheel passes currentTarget, which can be null. The chance
    // is 20 percent, in PvP alone.
    if (fighter.effectOn(equipEffect::Condemn) && battle.isPvp() && VU5Dice::dice100(20) && target)
        battle.crackEvil(target);
}

// Strikes

bool isFinisherDue(const VU5UnitLayer& fighter) {
    if (!fighter.isType(unit::Swordman, unit::HeavySwordman))
        return false;
    const int length = fighter.getCaromMax();
    // The count starts at 0, so in a combo of four the finisher falls on count 3. The remainder is
    // needed because fireWheel raises the count without wrapping it. In a frenzy, an ultra count
    // of 4 means the fifth strike.
    return fighter.comboFinisherNext || fighter.caromCount % length == length - 1 ||
           (fighter.ultraFrenzy && fighter.ultraComboCount == 4);
}

VU5Ball& createBlow(VU5BattleLayer& battle, VU5UnitLayer& fighter, VU5UnitLayer& target) {
    VU5Ball& blow = *fighter.createBall();
    blow.target = &target;
    launchFrom(battle, blow, fighter.getUnitCenter());
    return blow;
}

// Strikes a place instead of a unit: no target is set, and the centre of the hit lies 20 above the
// ground point. fireMelee recognises this ball by its kind and adds the earth fire.
VU5Ball& createEruption(VU5BattleLayer& battle, VU5UnitLayer& fighter, Point ground) {
    VU5Ball& eruption = *fighter.createBallWithType(ballKind::Blank58);
    eruption.hitCentre = ground + Point{0, 20};
    launchFrom(battle, eruption, ground);
    return eruption;
}

VU5Ball& createFinisher(VU5BattleLayer& battle, VU5UnitLayer& fighter, VU5UnitLayer& target) {
    const VU5Skill* splitsEarth = fighter.getLearnSkill(skill::ChopBlade);
    // An eruption cannot follow its target, so it is placed where the target should be 0.3 scaled
    // seconds from now.
    VU5Ball& blow = splitsEarth ? createEruption(battle, fighter, target.getPositionAfterTime(battle.scaled(0.3f)))
                                : createBlow(battle, fighter, target);
    // The skill's number is added after the combo factor and so is not multiplied by it: a blow of
    // 100 with factor 2 and number 30 gives 230. The gift below then raises the whole sum.
    blow.damage = times(blow.damage, comboFactor(fighter)) + (splitsEarth ? splitsEarth->getNumber1() : 0);
    // Reads and clears the request in one step, so a forced finisher comes once, and the blow
    // remembers that it was forced.
    blow.noComboFinisher = std::exchange(fighter.comboFinisherNext, false);
    blow.isCaromHit = true;
    if (fighter.hasGift(unit::HeavySwordman, 1)) {
        blow.hitWidth *= 1.2f;
        blow.hitHeight *= 1.2f;
        // From gift level 6 on, strength counts as well: with 10 strength the factor is 1.1 + 0.3
        // = 1.4.
        blow.damage = times(blow.damage, 1.1 + (fighter.getGiftLevel() >= 6 ? 0.03 * fighter.getStr() : 0));
    }
    if (const VU5Skill* breaksIce = fighter.getLearnSkill(skill::BreakBlade)) {
        blow.shatterBonus = breaksIce->getNumber1() / 100.f;
        blow.keepsChill = fighter.hasGift(unit::HeavySwordman, 4);
    }
    tryCondemn(battle, fighter, &target);
    return blow;
}

void addSameTargetBonus(VU5UnitLayer& fighter, VU5UnitLayer& target, VU5Ball& blow) {
    if (fighter.sameTarget == &target) {
        // The count is raised before it is used, so a count of 0 gives 2 percent extra and the
        // bonus stops growing at 40 percent.
        blow.damage = times(blow.damage, 1 + 0.02 * std::min(static_cast<int>(++fighter.sameTargetCount), 20));
    } else {
        // Changing the target breaks the combo. The strike being built is unaffected, since
        // fireMelee has already judged it.
        fighter.unCarom();
        fighter.sameTarget = &target;
    }
}

/// A quick blade lets the rest of a combo follow without a pause.
void rollQuickBlade(VU5UnitLayer& fighter) {
    const auto rolls = [&](int skillId) {
        const VU5Skill* quickBlade = fighter.getLearnSkill(skillId);
        return quickBlade && VU5Dice::dice100(quickBlade->getNumber1());
    };
    // countCombo has already moved the count on, so this is the place of the next strike.
    const int count = fighter.caromCount;
    if (fighter.isType(unit::HeavySwordman)) {
        if (count == 1 && rolls(skill::QuickBlade))
            fighter.pendingStrikes = 2;
    } else if (fighter.isType(unit::LightBlade)) {
        // From gift level 4 on a roll is allowed at counts 0 to 3, otherwise at 1 alone. Success
        // grants the strikes up to the end of a row of five: at count 3, the 2 strikes at 3 and 4.
        const bool mayRoll = count == 1 || (fighter.getGiftLevel() >= 4 && isOneOf(count, 0, 2, 3));
        if (mayRoll && rolls(skill::BladeQuick))
            fighter.pendingStrikes = 5 - count;
    }
}

void countCombo(VU5UnitLayer& fighter, bool wasFinisher) {
    fighter.caromTime = 0;
    // When the repeat succeeds the count stays where it is, so a finisher reached by counting is
    // due again on the next strike.
    if (!rollsRepeat(fighter, wasFinisher))
        fighter.caromCount = (fighter.caromCount + 1) % fighter.getCaromMax();
    // No new roll while granted strikes are left, so a running series is not overwritten.
    if (fighter.pendingStrikes == 0)
        rollQuickBlade(fighter);
}

/// Tells whether the ultra goes on; its seventh strike ends it with three eruptions.
bool continueComboUltra(VU5BattleLayer& battle, VU5UnitLayer& fighter, Point ground, float strikeDelay) {
    // The first strike pays for the whole ultra: the energy is emptied here and not again for the
    // later six.
    if (fighter.ultraComboCount == 0) {
        battle.ultraRed(fighter.getUnitCenter());
        fighter.cleanEnergy();
    }
    // The test sees the value before the increase, so counts 0 to 5 go on and the seventh strike,
    // at count 6, falls through to the end.
    if (fighter.ultraComboCount++ != 6)
        return true;
    for (int index = 0; index < 3; ++index) {
        // The eruptions follow 0.4 apart: a strike delay of 0.2 puts them at about 0.3, 0.7 and
        // 1.1. All three are created now and stay invalid until their turn.
        const float delay = strikeDelay + 0.4f * index + 0.1f;
        VU5Ball& eruption = createEruption(battle, fighter, ground);
        eruption.isInvalid = true;
        eruption.validAfterTime(battle.scaled(delay));
        battle.earthFire(ground, delay);
    }
    fighter.ultraFrenzy = false;
    fighter.ultraComboCount = 0;
    return false;
}

void addKindsTouch(VU5BattleLayer& battle, VU5UnitLayer& fighter, VU5Ball& blow) {
    // The pending life steal is used up by this one blow. The rate is a percentage and the ball
    // takes a fraction.
    if (std::exchange(fighter.lifeStealPending, false))
        blow.lifeSteal = fighter.lifeStealRate / 100;
    if (fighter.job == job::DarkBlade)
        blow.hitEffectKind = hitEffects::Dark;
    if (fighter.isType(unit::ShadowSong)) {
        if (fighter.avengeAvatar)
            blow.slayStrike = true;
        else
            battle.createChakram(&fighter);
    }
    // A skeleton king counts here only while a necromancer is its master; any other king keeps the
    // usual hit effect.
    const bool raisedKing =
        fighter.isType(unit::SkeletonKing) && fighter.master && fighter.master->isType(unit::Necromancer);
    if (raisedKing || fighter.isType(unit::Bear)) {
        blow.hitEffectKind = hitEffects::Unseen;
        blow.damageKind = damageKinds::Blow;
    }
}

// The wheel

/// Returns the time of the spin.
float spin(const VU5BattleLayer& battle, VU5UnitLayer& hero, bool dark) {
    constexpr float LongSpin = 2;
    const float speed = battle.getShift();
    // The evolved skin is asked first, so it also replaces the dark spin. Outside PvP and without
    // the dark job it has no spin of its own here and falls through to the ordinary choice below.
    if (hero.wearsSkin(EvolvedSkin) && (dark || battle.isPvp())) {
        hero.evolWheelAnimate(speed);
        return LongSpin;
    }
    if (dark) {
        hero.darkWheelAnimate(speed);
        return LongSpin;
    }
    if (hero.wearsSkin(RoseSkin))
        return hero.roseWheelAnimate(speed);
    return hero.wearsSkin(GuanyuSkin) ? hero.guanyuWheelAnimate(speed) : hero.wheelAnimate(speed);
}

// Shared by the wheel around the hero and those sent outwards, so that both hit in the same
// rhythm.
void whet(const VU5BattleLayer& battle, const VU5UnitLayer& hero, VU5Ball& wheel) {
    wheel.isCaromHit = true;
    wheel.keepHitRecords(battle.isPvp() ? 15 : 10);
    wheel.hitDelay = 24;
    wheel.closeBonus = hero.hasGift(unit::LightBlade, 5);
    wheel.setContentSize({200, 200});
}

void setWheelDamage(VU5UnitLayer& hero, VU5Ball& wheel) {
    const int bonus = hero.effectOn(equipEffect::BlueFire) ? BlueFireBonus : 0;
    // The damage is halved before the flat bonus, and the combo factor covers both: 100 with blue
    // fire and factor 2 gives (50 + 10) * 2 = 120.
    wheel.damage = times(wheel.damage / 2 + bonus, comboFactor(hero));
    if (const VU5Skill* wrath = hero.getLearnSkill(skill::BladeWrath)) {
        // Counts living enemies within melee reach at the start of the spin; later arrivals add
        // nothing. With a skill number of 10, three of them multiply the damage by 1.3.
        const int crowd = hero.enemies().countIf([&](const VU5UnitLayer* enemy) {
            return enemy->hp > 0 && !enemy->isDisregard() && hero.isInRange(enemy, actionMode::Melee);
        });
        wheel.damage = times(wheel.damage, 1 + wrath->getNumber1() / 100.f * crowd);
    }
}

// The whole trip lasts a quarter longer than the given time: for 2 seconds it is 0.5 out, 1
// standing and 1 back.
Action* outAndBack(float time, Point offset) {
    return act::sequence(act::moveBy(time / 4, offset), act::delay(time / 2), act::moveBy(time / 2, -offset));
}

} // namespace

void VU5BattleLayer::fireMelee(VU5UnitLayer* attacker, VU5UnitLayer* target) {
    attacker->face(target->getUnitCenter());
    const bool finisher = isFinisherDue(*attacker);
    VU5Ball& blow = finisher ? createFinisher(*this, *attacker, *target) : createBlow(*this, *attacker, *target);
    // The ball exists before the swing is seen. It must stay invalid until strikeDelay is known
    // and has passed, or the target would be hurt before the blade arrives.
    blow.isInvalid = true;
    blow.isMeleeHit = true;
    attacker->addEnergy(attacker->getEnergyAttack());
    // This merely marks the attacker; the strike under way is still carried out.
    if (target->freezesAttacker && VU5Dice::dice100(13))
        attacker->delayedFreeze = true;
    if (attacker->sameTargetMode)
        addSameTargetBonus(*attacker, *target, blow);

    const float strikeDelay = attacker->attackAnimate(getShift(), attacker->getAttackTime());
    blow.validAfterTime(scaled(strikeDelay));
    if (blow.ballType == ballKind::Blank58)
        earthFire(blow.origin, strikeDelay * 0.7f);
    VU5Sound::actionSound(attacker->getType(), actionMode::Melee);
    if (!attacker->cellBound)
        marchOnAfterAttack(*this, *attacker);

    // The current strike uses up its grant before countCombo runs, so the last granted strike can
    // already roll for a new series.
    if (attacker->pendingStrikes > 0)
        --attacker->pendingStrikes;
    if (attacker->ultraFrenzy) {
        // The seventh ultra strike ends the method here, with its eruptions already under way, and
        // skips the touches of addKindsTouch. During a frenzy the ordinary combo count stands
        // still.
        if (!continueComboUltra(*this, *attacker, target->getPosition(), strikeDelay))
            return;
    } else if (attacker->isCarom()) {
        countCombo(*attacker, finisher);
    }
    addKindsTouch(*this, *attacker, blow);
}

void VU5BattleLayer::fireWheel(VU5UnitLayer* unit) {
    // Any wheel may repeat, not just a finisher. A repeat leaves the combo count alone, while
    // wheelCount rises either way.
    if (!rollsRepeat(*unit, true))
        ++unit->caromCount;
    ++unit->wheelCount;

    VU5Ball& wheel = *unit->createBallWithType(ballKind::Blank65);
    wheel.isMeleeHit = true;
    wheel.image->setPosition(unit->getCenter());
    addBall(&wheel, 0);
    whet(*this, *unit, wheel);
    setWheelDamage(*unit, wheel);
    // The first gift makes the wheel last a fifth longer, 132 against 110.
    wheel.setLifetime(unit->hasGift(unit::LightBlade, 1) ? 132 : 110);
    if (unit->hasGift(unit::LightBlade, 6))
        wheel.image->setScale(1.2f);

    const bool dark = unit->job == job::DarkBlade && !isPvp();
    const float time = spin(*this, *unit, dark);
    if (dark) {
        wheel.hitEffectKind = hitEffects::Dark;
        wheel.absorbs = true;
        wheel.absorbPoint = unit->getUnitCenter();
    }
    // Comes after the dark settings on purpose: a dark wheel with blue fire still absorbs, but its
    // hit effect changes from Dark to Burn.
    if (unit->effectOn(equipEffect::BlueFire) && !isPvp()) {
        wheel.damageKind = damageKinds::Fire;
        wheel.hitEffectKind = dark ? hitEffects::Burn : hitEffects::BlueFire;
    }
    tryCondemn(*this, *unit, unit->currentTarget);

    if (unit->job == job::LightBladeMaster) {
        // Four wheels go right, up, left and down by 120. They take over the finished damage of
        // the main wheel, combo and crowd bonus included, and the time of its spin.
        for (const Point direction : {Point{1, 0}, Point{0, 1}, Point{-1, 0}, Point{0, -1}})
            fireWheelPoint(unit, wheel.damage, time, direction * 120);
    }
    if (unit->hasGift(unit::LightBlade, 10)) {
        // Cleared before the roll, so a wheel granted earlier does not linger when the 10 percent
        // chance fails.
        unit->nextWheel = false;
        if (VU5Dice::dice100(10))
            unit->scheduleOnce(&VU5UnitLayer::NextWheelThread, scaled(wheel.lifetime / 100));
    }
}

void VU5BattleLayer::fireWheelPoint(VU5UnitLayer* unit, float damage, float time, Point offset) {
    const bool rose = unit->wearsSkin(RoseSkin);
    const int kind = rose ? ballKind::RoseWheel : unit->wearsSkin(GuanyuSkin) ? ballKind::GuanyuWheel : ballKind::Wheel;
    VU5Ball& wheel = *unit->createBallWithType(kind);
    wheel.damage = static_cast<int>(damage);
    wheel.ignoreBounds = true;
    wheel.image->setPosition(unit->getUnitCenter());
    addBall(&wheel, mapOrder::Effect);
    whet(*this, *unit, wheel);
    // The wheel's end is tied to its return and not to a lifetime set here.
    wheel.image->runAction(act::sequence(outAndBack(time, offset), wheel.endStep()));
    if (!unit->effectOn(equipEffect::BlueFire))
        return;

    wheel.hitEffectKind = hitEffects::BlueFire;
    wheel.damageKind = damageKinds::Fire;
    wheel.damage += BlueFireBonus;
    const std::string frames = rose ? "roseWheelLight" : "wheelLight";
    // The light is a separate sprite that runs the same outAndBack as the wheel, one order above
    // it. If one path changes, the other has to change with it.
    Sprite* light = addMapSprite(frames + "1.png", unit->getUnitCenter(), mapOrder::Effect + 1);
    light->setOpacity(200);
    light->runAction(act::repeatForever(VU5Animate::animateWithSprite(frames, 1, 8, scaled(time / 4), false)));
    light->runAction(act::sequence(outAndBack(time, offset), act::removeSelf()));
}

void VU5BattleLayer::fireUnit(VU5UnitLayer* attacker, VU5UnitLayer* target) {
    VU5Ball& blow = *attacker->createBallWithType(ballKind::Blank);
    blow.target = target;
    blow.isOwn = attacker->side;
    // Four times the attacker's damage, placed straight on the target without waiting for a swing.
    blow.damage = static_cast<int>(4 * attacker->getDemage());
    blow.hitEffectKind = hitEffects::Fire;
    blow.hitSoundKind = hitSounds::Fire;
    blow.ignoreBounds = true;
    blow.image->setPosition(target->getUnitCenter());
    addBall(&blow);
}
