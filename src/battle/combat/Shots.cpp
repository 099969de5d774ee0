/*
 * Launches whatever units throw or shoot: single shots, fans, parallel volleys, fly blades and
 * tide blades. The public methods make their balls through the attacking unit, adjust damage and
 * kind, and hand them over to fly or to wait for their moment. Fans and volleys share placeInFan,
 * which spreads shots alternately to both sides of the middle one. Hits that must match an
 * animation start out invalid and are woken after a delay, so damage and picture have to use the
 * same delay.
 */
#include "battle/combat/Combat.h"

#include "battle/effects/VU5Comber.h"

using namespace combat;

namespace {

/// How many steps to the side the shots of a fan or volley lie: 0, -1, 1, -2, 2 and so on.
int placeInFan(int shot) {
    // Shot 3 gives -(3 / 2 + 1) = -2 and shot 4 gives 2. An even number of shots therefore has one
    // more on the negative side: four shots take 0, -1, 1 and -2.
    return shot % 2 == 0 ? shot / 2 : -(shot / 2 + 1);
}

/// The direction that lies so many degrees clockwise of the line from shooter to target.
Point fanDirection(const VU5UnitLayer& shooter, const VU5UnitLayer& target, float degrees) {
    const Point line = target.getUnitCenter() - shooter.getUnitCenter();
    // The angle is turned from counter-clockwise of the x axis to clockwise of north, which is why
    // sine gives x and cosine gives y below. A target straight to the right has angle 0 and so 90
    // from north; 13 degrees more makes 103, slightly downwards. The result has length 1 whatever
    // the distance.
    const float fromNorth = 90 - toDegrees(line.angle());
    const float angle = (degrees + (fromNorth < 0 ? fromNorth + 360 : fromNorth)) * 3.14f / 180;
    return {std::sin(angle), std::cos(angle)};
}

struct Fan {
    int shots;
    int kind;
    float spacing; ///< degrees
    float factor = 1;
};

Fan openFan(const VU5BattleLayer& battle, VU5UnitLayer& shooter) {
    const int arrows = shooter.getEnergyNumber();
    // Up to five arrows lie 13 degrees apart, so five cover 52 degrees. Larger fans are packed
    // closer: six arrows at 10 degrees reach from -30 to 20. The spacing follows the energy number
    // even where the number of shots is replaced below.
    Fan fan{arrows, shooter.getBallType(), arrows <= 5 ? 13.f : shooter.hasGift(unit::GundamBow, 5) ? 5.f : 10.f};
    if (battle.mode == battleMode::Dungeon && shooter.isRogue() && shooter.getDProper(dproper::Darts) > 0) {
        fan.shots = static_cast<int>(shooter.getDProper(dproper::Darts));
        fan.kind = ballKind::HandSword;
    }
    if (!shooter.isType(unit::PhantomBlade))
        return fan;

    // This replaces the whole fan except its spacing, so a dart count set above does not survive
    // for a phantom blade.
    fan = {shooter.bladeCount, ballKind::FlyKnife2, fan.spacing, shooter.bladeFactor};
    // The far strike is counted in fans, not in time: each call uses up one, so openFan may run
    // only once per attack. The fan already holds bladeCount and bladeFactor, so whatever the end
    // of the ultra does to those fields affects later fans only.
    if (shooter.farStrike) {
        if (shooter.phantomBladeTime > 0)
            --shooter.phantomBladeTime;
        if (shooter.phantomBladeTime <= 0)
            shooter.phantomBladeUltraEnd();
        fan.shots += shooter.getGiftLevel() >= 8 ? 1 : 0;
    }
    return fan;
}

/// One of the parallel shots of a volley, which pierce all they meet.
VU5Ball& fireVolleyShot(VU5BattleLayer& battle, VU5UnitLayer& shooter, Point offset, Point direction) {
    // The shot is already flying when it is returned; fireRangePara still overwrites its damage
    // through the reference.
    VU5Ball& shot = *shooter.createBall();
    shot.isRanged = true;
    shot.keepHitRecords(1000);
    launchFrom(battle, shot, shooter.getEnergyPoint() + offset);
    shot.image->setRotation(rotationAlong(direction));
    shot.image->runAction(flightAlong(battle, shot, direction));
    return shot;
}

bool isRaisedShooter(const VU5UnitLayer& shooter) {
    const VU5UnitLayer* master = shooter.master;
    if (!master)
        return false;
    // Archers count under either master, mages under a necromancer alone. fireRange gives the
    // shots of such units blow damage and an unseen hit effect.
    if (shooter.isType(unit::SkeletonArcher))
        return master->isType(unit::DeathEater, unit::Necromancer);
    return shooter.isType(unit::SkeletonMage) && master->isType(unit::Necromancer);
}

// Runs when the delay set in fireFlyBlade is over, so the combo read here already includes that
// throw.
void landFlyBlade(VU5BattleLayer& battle, VU5UnitLayer& hero, Point point) {
    constexpr int FollowUpBlade = 207;
    if (battle.comber) {
        battle.comber->showComber(hero.getComber(), hero.side, point);
        battle.comber->windowOf(hero.side).hit = true;
    }
    // The combo picks one of four variants in turn: combo 5 gives 1 and combo 8 gives 0.
    battle.heartBlade(hero.getComber() % 4, point);
    // This undoes most of the reset of actionCount in fireFlyBlade and leaves the hero ten short
    // of the next action.
    if (hero.isTakeSkill(FollowUpBlade) && VU5Dice::dice100(20))
        hero.actionCount = hero.getActionMax() - 10;
}

/// The column of the other side's foremost unit.
int firstTideColumn(const VU5BattleLayer& battle, bool side) {
    // The own side looks right and meets the enemy's leftmost unit, while the enemy meets the own
    // side's rightmost. With no such unit, or one without a cell, the wave starts at column 6 or
    // 5.
    const VU5UnitLayer* foremost = side ? battle.enemySide->getLeftUnit() : battle.ownSide->getRightUnit();
    const VU5Field* cell = foremost ? foremost->getCurrentField() : nullptr;
    return cell ? cell->col : side ? 6 : 5;
}

void raiseTideBlade(VU5BattleLayer& battle, VU5UnitLayer& pirate, Point centre, float damage, float delay) {
    VU5Aoe& area = *addBlast(battle, pirate, {centre, 0, damage, damageKinds::Water, hitEffects::Water});
    area.shape = areaShape::Rectangle;
    area.width = 88;
    area.height = 60;
    // The ball stays invalid until the delay is over, the same delay that starts the water effect,
    // so nobody is hurt before the blade is seen.
    area.carriedBall->isInvalid = true;
    area.carriedBall->validAfterTime(delay);
    battle.after(delay, [&battle, centre] { battle.bladeWaterEffect(centre - Point{0, 16}); });
}

} // namespace

void VU5BattleLayer::fireRange(VU5UnitLayer* shooter, VU5UnitLayer* target) {
    const Point aim = leadPoint(*this, *shooter, *target);
    shooter->face(aim);
    shooter->addEnergy(shooter->getEnergyAttack());

    VU5Ball& shot = *shooter->createBallWithType(shooter->getBallType());
    markReach(shot, *shooter);
    shot.ignoresDefense |= isGiftedGhost(*shooter);
    if (isRaisedShooter(*shooter)) {
        shot.hitEffectKind = hitEffects::Unseen;
        shot.damageKind = damageKinds::Blow;
    }
    launchFrom(*this, shot, shooter->getUnitCenter() + shooter->getBallOriginPosition());

    // Measured from the shot's own origin, not from the shooter's centre, so it has to come after
    // launchFrom.
    const Point direction = aim - shot.origin;
    pointAlong(shot, direction);
    if (shot.ballType == ballKind::BigFireBall)
        shot.image->setRotation(shot.image->getRotation() + 90);

    // The shot leaves after 60 percent of the attack time, 0.6 s for an attack of one second, and
    // at once for an arcanist or scholar. Until then it is invalid and hidden; the sequence shows
    // and wakes it just before the flight. Its direction is fixed now, not at release.
    const float release = shooter->isType(unit::Arcanist, unit::Scholar) ? 0 : scaled(shooter->getAttackTime()) * 0.6f;
    shot.isInvalid = true;
    shot.image->setVisible(false);
    shot.image->runAction(act::sequence(act::delay(release), act::show(), shot.wakeStep(),
                                        flightAlong(*this, shot, direction), shot.endStep()));
}

void VU5BattleLayer::fireRangeMulti(VU5UnitLayer* shooter, VU5UnitLayer* target) {
    shooter->face(target->getUnitCenter());
    shooter->addEnergy(shooter->getEnergyAttack());
    const Fan fan = openFan(*this, *shooter);
    for (int index = 0; index < fan.shots; ++index) {
        VU5Ball& shot = *shooter->createBallWithType(fan.kind);
        markReach(shot, *shooter);
        shot.damage = times(shot.damage, fan.factor);
        launchFrom(*this, shot, shooter->getUnitCenter());
        // With a spacing of 13, shot 3 has place -2 and flies 26 degrees off the line to the
        // target.
        const Point direction = fanDirection(*shooter, *target, placeInFan(index) * fan.spacing);
        pointAlong(shot, direction);
        shot.image->runAction(flightAlong(*this, shot, direction));
    }
}

void VU5BattleLayer::fireRangeWhirl(VU5UnitLayer* shooter, VU5UnitLayer* target) {
    constexpr int Pins = 7;
    shooter->hedgedogRollAnimate();
    shooter->face(target->getUnitCenter());
    for (int index = 0; index < Pins; ++index) {
        VU5Ball& pin = *shooter->createBall();
        pin.isRanged = true;
        pin.damage += shooter->master ? shooter->master->rollDamage : 0;
        launchFrom(*this, pin, shooter->getUnitCenter());
        // Seven pins take places -3 to 3, which spreads them from -39 to 39 degrees.
        const Point direction = fanDirection(*shooter, *target, placeInFan(index) * 13);
        pin.image->setRotation(rotationAlong(direction));
        pin.image->setVisible(false);
        // The pins appear one after another from the clockwise end: place 3 waits 0.03 s, place 0
        // waits 0.12 s and place -3 waits 0.21 s, before scaling.
        pin.image->runAction(act::sequence(act::delay(scaled((4 - placeInFan(index)) * 0.03f)), act::show(),
                                           flightAlong(*this, pin, direction)));
    }
}

void VU5BattleLayer::fireRangePara(VU5UnitLayer* shooter) {
    // Worked out once and put in place of each ball's own damage, so all shots of the volley hit
    // equally hard.
    const int damage = static_cast<int>(shooter->getDemage() * shooter->paraFactor);
    for (int index = 0, shots = shooter->getEnergyNumber(); index < shots; ++index)
        fireVolleyShot(*this, *shooter, {0, 10 * placeInFan(index)}, {shooter->side ? 1 : -1, 0}).damage = damage;
}

void VU5BattleLayer::fireRangePara2(VU5UnitLayer* shooter, Point point) {
    shooter->face(point);
    --shooter->focusShots;
    const Point direction = (point - shooter->getUnitCenter()).normalized();
    // The line at right angles to the flight. A direction of (1, 0) gives (0, 1), so the shots lie
    // 10 apart above and below each other. This needs the direction to have length 1.
    const Point across{-direction.y, direction.x};
    for (int index = 0, shots = shooter->getEnergyNumber(); index < shots; ++index)
        fireVolleyShot(*this, *shooter, across * (10 * placeInFan(index)), direction);
}

void VU5BattleLayer::fireFlyBlade(VU5UnitLayer* hero, VU5UnitLayer* target) {
    constexpr int DamagePerCombo = 12;
    if (!hero->spaceFrozen)
        hero->attackAnimate(getShift());
    hero->face(target->getUnitCenter());
    hero->addEnergy(hero->getEnergyAttack());
    hero->actionCount = 0;

    VU5Ball& blade = *hero->createBallWithType(hero->getBallType());
    // Uses the combo from before this throw: a combo of 3 adds 36. The combo is only updated
    // further down, growing on the same target or while spaceFrozen, and otherwise starting again
    // at 1.
    blade.damage += DamagePerCombo * hero->getComber();
    blade.target = target;
    blade.ignoreBounds = true;
    blade.hitEffectKind = hitEffects::HeartBlade;
    blade.isInvalid = true;
    launchFrom(*this, blade, hero->getUnitCenter());

    hero->setComber(target == hero->flyBladeTarget || hero->spaceFrozen ? hero->getComber() + 1 : 1);
    hero->flyBladeTarget = target;
    const float delay = scaled(0.15f);
    blade.validAfterTime(delay);
    // The point is taken now, so the effect lands where the target stood at the throw, even if it
    // has moved on.
    afterFor(delay, hero,
             [this, point = target->getUnitCenter()](VU5UnitLayer* thrower) { landFlyBlade(*this, *thrower, point); });
}

void VU5BattleLayer::fireTideBladeAll(VU5UnitLayer* unit) {
    unit->addEnergy(unit->getEnergyAttack());
    unit->attackAnimate(getShift());
    // The ball serves only to read the unit's damage for this type; the hits come from the areas
    // raised below.
    int damage = unit->createBallWithType(unit->getBallType())->damage;
    if (const VU5Skill* waterBlade = unit->getLearnSkill(skill::WaterBlade))
        damage = damage * waterBlade->getNumber1() / 100;

    const int firstColumn = firstTideColumn(*this, unit->side);
    // The wave rolls away from the caster, one column every 0.3 s before scaling. From column 6
    // the own side strikes 6, 7 and 8; from column 5 the enemy strikes 5, 4 and 3. Cells that do
    // not exist are skipped.
    for (int step = 0; step < 3; ++step) {
        for (const int row : {2, 3, 4}) {
            if (const VU5Field* cell = getField(firstColumn + (unit->side ? step : -step), row))
                raiseTideBlade(*this, *unit, cell->getCenter(), damage, scaled(step * 0.3f));
        }
    }
}

void VU5BattleLayer::fireBatteryRange(VU5UnitLayer* battery, const UnitList& targets) {
    battery->shineSpark();
    // Each target gets a complete fireRange, so the battery gains attack energy once per target
    // and ends up facing the last one.
    for (VU5UnitLayer* target : targets)
        fireRange(battery, target);
}
