/*
 * Handles gunfire: aiming, the shot that follows, and rains of bullets. fireAim sets the aim
 * counters and, for an ultra, raises isUltraAim; fireShoot later loads one or two bullets, ends
 * the aim and sets the cooldown. The flag is used up by the first bullet loaded, so anything that
 * depends on it must be decided earlier. In a rain the falling bullets are mere pictures, and the
 * damage comes from blasts added beside them.
 */
#include "battle/combat/Combat.h"

#include "framework/VU5Animate.h"

using namespace combat;

namespace {

/// Two marks close in on the target from both sides.
void showSights(VU5BattleLayer& battle, Point centre, float aimSeconds) {
    // The marks need 0.8 of the aiming time to meet and rest for another 0.3, so they outlast the
    // aim by a tenth.
    for (const int offset : {-300, 300}) {
        battle.addMapSprite("choose.png", centre + Point{offset, 0}, mapOrder::Effect + 1)
            ->runAction(act::sequence(act::moveTo(aimSeconds * 0.8f, centre), act::delay(aimSeconds * 0.3f),
                                      act::removeSelf()));
    }
}

bool rollsDoubleShot(const VU5BattleLayer& battle, const VU5UnitLayer& shooter, const VU5UnitLayer& target) {
    const VU5Skill* twinBarrel = shooter.getLearnSkill(skill::DoubleShoot);
    // The seventh gift adds 15 points against the side's focus unit: a skill number of 20 becomes
    // a chance of 35 percent.
    const bool focused = shooter.hasGift(unit::Sniper, 7) && &target == battle.getBattleData(shooter.side)->focusUnit;
    return twinBarrel && VU5Dice::dice100(twinBarrel->getNumber1() + (focused ? 15 : 0));
}

int ultraShotDamage(const VU5UnitLayer& shooter, int plainDamage) {
    // With the eighth gift the skill number is a percentage of the shooter's damage, so 300 at 200
    // damage gives 600. Without the gift the number is the damage itself. If the skill is missing,
    // the shot keeps its plain damage.
    if (shooter.hasGift(unit::Sniper, 8)) {
        const VU5Skill* snipe = shooter.getLearnSkill(skill::SniperGift);
        return snipe ? static_cast<int>(shooter.getDemage() * snipe->getNumber1() / 100) : plainDamage;
    }
    const VU5Skill* snipe = shooter.getLearnSkill(skill::Sniper);
    return snipe ? snipe->getNumber1() : plainDamage;
}

/// A bullet is not seen to fly: it lies on its target and wakes after the delay.
VU5Ball& loadBullet(VU5BattleLayer& battle, VU5UnitLayer& shooter, VU5UnitLayer& target, float delay) {
    VU5Ball& bullet = *shooter.createBall();
    // Clears the flag while reading it, so an ultra aim strengthens one bullet and no more.
    if (std::exchange(shooter.isUltraAim, false))
        bullet.damage = ultraShotDamage(shooter, bullet.damage);
    // Distance adds 15 percent per 100, on top of ultra damage too: a target 200 away takes 1.3
    // times as much.
    if (shooter.hasGift(unit::Sniper, 5))
        bullet.damage = times(bullet.damage, 1 + 0.15f * (distanceBetween(shooter, target) / 100));
    bullet.isRanged = true;
    bullet.target = &target;
    bullet.image->setPosition(target.getUnitCenter());
    battle.addBall(&bullet);
    bullet.isInvalid = true;
    bullet.validAfterTime(delay);
    return bullet;
}

auto reportOf(VU5BattleLayer& battle, const VU5UnitLayer& shooter) {
    const bool toLeft = shooter.isFlipped();
    // Position, direction and order are copied now, so the second report of a double shot comes
    // from the same place whatever the shooter does meanwhile.
    const Point muzzle = shooter.getPosition() + Point{toLeft ? -85 : 85, 30};
    return [&battle, muzzle, toLeft, zOrder = shooter.getLocalZOrder()] {
        VU5Sound::playOtherEffect(sound::Gun);
        battle.rilfeSmoke(muzzle, toLeft, zOrder);
    };
}

Action* recoilOf(const VU5UnitLayer& shooter) {
    const std::string figure = shooter.getImageName();
    Animation recoil{.delayPerFrame = 0.05f};
    // Frames 4 to 7 carry on from the raised gun, since fireAim has played 1 to 4. The idle
    // picture closes the row, so the shooter does not stay in a firing pose.
    for (int frame = 4; frame <= 7; ++frame)
        recoil.addFrame(figure + "_attack" + std::to_string(frame) + ".png");
    recoil.addFrame(figure + "_idle1.png");
    return act::animate(std::move(recoil));
}

// Bullet rain

int scatter(int reach) {
    const int distance = VU5Dice::below(reach);
    // A second roll picks the sign, so a reach of 80 spreads from -79 to 79.
    return VU5Dice::below(2) == 0 ? distance : -distance;
}

void dropBullet(VU5BattleLayer& battle, Point around, int reach, int zOrder, float delay) {
    Sprite* bullet =
        battle.addMapSprite("bulletRainEffect1.png", around + Point{scatter(reach), scatter(reach)}, zOrder);
    // All bullets of a rain are created at once and wait unseen until their delay has passed.
    bullet->setVisible(false);
    bullet->runAction(act::sequence(act::delay(delay), act::show(),
                                    VU5Animate::animateWithSprite("bulletRainEffect", 1, 8, battle.scaled(0.4f), false),
                                    act::removeSelf()));
}

void showRainRange(VU5BattleLayer& battle, Point centre, float radius, float seconds) {
    Sprite* range = battle.addMapSprite("bulletRainRangePic.png", centre);
    // The picture is stretched to the full diameter: with a radius of 150 and a width of 100 the
    // scale is 3.
    range->setScale(2 * radius / range->getContentSize().width);
    range->runAction(act::sequence(act::delay(seconds), act::removeSelf()));
}

} // namespace

void VU5BattleLayer::fireAim(VU5UnitLayer* shooter, VU5UnitLayer* target, bool keepEnergy) {
    constexpr int TicksSavedPerStamp = 18;
    VU5Sound::playOtherEffect(sound::Reload);
    shooter->face(target->getPosition());
    shooter->stopAnimate();
    shooter->image->runAction(
        VU5Animate::animateWithSpriteFrame(shooter->getImageName() + "_attack", 1, 4, scaled(0.2f), false));

    shooter->aiming = true;
    shooter->aimCount = 0;
    shooter->aimLimit = shooter->getActionMax();
    shooter->actionCount = 0;
    shooter->setStampTarget(target);
    if (!shooter->ultraReady) {
        // Each stamp after the first saves 18 ticks, so level 3 shortens the aim by 36. The lower
        // bound of 0 keeps a target without stamps from making it longer.
        shooter->aimLimit -= TicksSavedPerStamp * std::max(0, target->getStampLevel() - 1);
        return;
    }

    // The ninth gift cuts an ultra aim to two thirds, 150 ticks to 100. Stamps do not shorten an
    // ultra, since the plain case has returned above.
    if (shooter->hasGift(unit::Sniper, 9))
        shooter->aimLimit = static_cast<int>(shooter->aimLimit / 1.5);
    // keepEnergy spares the cost and the flash, but the aim is an ultra all the same.
    if (!keepEnergy) {
        shooter->cleanEnergy();
        ultraBlue(shooter->getUnitCenter());
    }
    shooter->isUltraAim = true;
    // A tick is taken as a hundredth of a second, so 100 ticks show the sights for a one-second
    // aim.
    showSights(*this, target->getUnitCenter(), shooter->aimLimit * 0.01f);
}

void VU5BattleLayer::fireShoot(VU5UnitLayer* shooter, VU5UnitLayer* target) {
    if (!target)
        return;
    shooter->face(target->getUnitCenter());
    shooter->addEnergy(shooter->getEnergyAttack());
    // Must be settled before loadBullet clears isUltraAim. An ultra shot never comes double.
    const bool twice = rollsDoubleShot(*this, *shooter, *target) && !shooter->isUltraAim;
    const float delay = scaled(shooter->getAttackTime());
    const auto report = reportOf(*this, *shooter);

    VU5Ball& bullet = loadBullet(*this, *shooter, *target, delay);
    report();
    if (twice) {
        // The second bullet wakes 0.1 scaled seconds after its report, which sounds at twice the
        // delay.
        loadBullet(*this, *shooter, *target, 2 * delay + scaled(0.1f));
        after(2 * delay, report);
    } else {
        // Only a single shot takes over and clears aimChained; a double shot leaves it for a later
        // one.
        bullet.noChainAim = std::exchange(shooter->aimChained, false);
    }

    shooter->unAim();
    if (shooter->hasGift(unit::Sniper, 4)) {
        // The fourth gift shortens both cooldowns and skips the recoil picture.
        shooter->aimCooldown = twice ? 80 : 10;
    } else {
        shooter->aimCooldown = twice ? 120 : 40;
        // After a double shot the recoil waits, so that it does not play before the second report.
        shooter->image->runAction(act::sequence(act::delay(twice ? scaled(0.55f) : 0), recoilOf(*shooter)));
    }
}

void VU5BattleLayer::fireShootTargetAround(VU5UnitLayer* shooter, VU5UnitLayer* target) {
    const float radius = shooter->getAttackRange();
    showBulletRainEffect(target, radius);
    const Blast volley{target->getPosition(), radius, 1200, damageKinds::Fire, hitEffects::Fire};
    VU5Ball& ball = *addBlast(*this, *shooter, volley)->carriedBall;
    // The slowing is set on the ball the blast carries, as Blast holds just place, radius, damage,
    // kind and effect.
    ball.actionSlowStrength = 80;
    ball.actionSlowTime = 0.3f;
}

void VU5BattleLayer::showBulletRainEffect(VU5UnitLayer* centre, float radius) {
    float delay = 0;
    for (const VU5UnitLayer* unit : getFriendArray(centre->side)) {
        if (unit->untouchable || !unit->currentField || unit->getPosition().distance(centre->getPosition()) > radius)
            continue;
        // Between 3 and 8 bullets for each unit in the circle.
        for (int bullets = 3 + VU5Dice::below(6); bullets > 0; --bullets) {
            // The delay keeps growing across all units, so the rain moves from one to the next
            // instead of striking everywhere at once. Its final value is how long the range is
            // shown.
            delay += scaled(VU5Dice::below(6) / 10.f);
            dropBullet(*this, unit->getPosition(), 80, centre->getLocalZOrder() - 5, delay);
        }
    }
    showRainRange(*this, centre->getPosition(), radius, delay);
}

void VU5BattleLayer::createBulletRain(VU5UnitLayer* shooter, VU5UnitLayer* target, float damage, float interval,
                                      float duration, float radius) {
    const Blast blast{target->getPosition(), radius, damage, damageKinds::Fire, hitEffects::Fire};
    showRainRange(*this, blast.centre, radius, duration);
    // The waves run later, so everything is captured by value. The shooter is held weakly because
    // it may be gone by then, and its side is kept apart so that the blast still knows whom it
    // belongs to. The place is fixed too: the rain does not follow the target.
    const auto rain = [this, blast, interval, host = Weak{shooter}, side = shooter->side,
                       zOrder = target->getLocalZOrder() - 5] {
        const int bullets = 9 + VU5Dice::below(18);
        // Spreads the bullets evenly over one interval: 10 bullets in 1 second fall at 0.1, 0.2
        // and so on up to 1.0.
        for (int bullet = 1; bullet <= bullets; ++bullet)
            dropBullet(*this, blast.centre, static_cast<int>(blast.radius / 2), zOrder, interval * bullet / bullets);
        addBlast(*this, side, blast)->carriedBall->setHost(host);
    };
    // A float division can come out just under a whole number, such as 2.9999998, and the cast
    // would then lose a wave.
    constexpr float RoundingSlack = 0.001f;
    // The first wave starts at 0: a duration of 3 with an interval of 0.5 gives 6 waves, the last
    // at 2.5.
    for (int wave = 0, waves = static_cast<int>(duration / interval + RoundingSlack); wave < waves; ++wave)
        after(wave * interval, rain);
}
