/*
 * Carries out strikes at close quarters, from stabs and hammer blows to a leaping slam and a
 * quake, and lets ghosts repeat their kind's attack. The damage mostly comes from a ball or area
 * that is set up at once and takes effect only when the swing lands, while pictures and sounds run
 * on timers of their own, so the delays within a method have to agree. fireCrash and fireSlam both
 * start from hammerBlow and then set the damage on the ball it returns. fireGhosts hands each
 * ghost to fireGhost, which chooses the attack by type.
 */
#include "battle/casters/Casting.h"

using namespace casting;

namespace {

/// The brief blow of a hammer on a box.
VU5Ball* hammerBlow(VU5BattleLayer& battle, VU5UnitLayer* unit, Point centre, Size halfExtent, float delay) {
    // The ball is launched at the unit's position, but the box it strikes is set separately by
    // hitCentre.
    VU5Ball* blow = launch(battle, unit->createBallWithType(ballKind::Blank), unit->getPosition());
    blow->origin = unit->getUnitCenter();
    blow->hitShape = hitShapes::Box;
    blow->hitCentre = centre;
    blow->hitWidth = halfExtent.width;
    blow->hitHeight = halfExtent.height;
    blow->keepHitRecords(10);
    blow->setLifetime(6);
    keepDormant(blow, battle.scaled(delay));
    return blow;
}

// Lies one step above the unit. It does not remove itself, so the caller's action has to end with
// removeSelf.
Sprite* addShockWave(VU5BattleLayer& battle, const VU5UnitLayer& unit, Point position) {
    Sprite* wave = battle.addMapSprite("hammerEffect1.png", position, unit.getLocalZOrder() + 1);
    wave->setOpacity(200);
    return wave;
}

/// Stops, and plays frames of its own in place of its usual animations.
void perform(VU5UnitLayer* unit, Action* animation, float holdTicks) {
    unit->stand();
    // The usual animation must stop first, or two animations would change the same image's frames
    // in turn.
    unit->stopAnimate();
    unit->image->runAction(animation);
    unit->holdFor(holdTicks);
}

} // namespace

void VU5BattleLayer::fireMeleeClose(VU5UnitLayer* unit, VU5UnitLayer* target) {
    constexpr int DaggerSound = 69;
    // The hit falls in the middle of the attack: with a scaled attack time of 1, the stab wakes
    // and the sound plays at 0.5. The energy is credited at once, whether or not the stab lands.
    const float swing = scaled(unit->getAttackTime()) / 2;
    unit->endBurst();
    unit->face(target->getUnitCenter());
    VU5Ball* stab = launch(*this, unit->createBallWithType(ballKind::Blank45), unit->getUnitCenter());
    stab->target = target;
    keepDormant(stab, swing);
    unit->addEnergy(unit->getEnergyAttack());
    after(swing, [] { VU5Sound::actionSound(unit::Archer, DaggerSound); });
}

// Drains 20 energy from units of the struck one's own side that stand on cells next to it.
void VU5BattleLayer::crackEvil(VU5UnitLayer* struck) {
    // A null unit, a battle that is not PvP and a unit off the cells all end up as a null cell, so
    // one test below covers them.
    const VU5Field* cell = struck && isPvp() ? struck->currentField.get() : nullptr;
    if (!cell)
        return;
    Sprite* crack = addMapSprite("CrackEvil1.png", cell->getCenter() - Point{0, 30}, mapOrder::Effect, {0.5f, 0});
    crack->setScale(1.3f);
    crack->runAction(act::sequence(frames("CrackEvil", 1, 12, 0.4f), act::removeSelf()));
    for (VU5UnitLayer* ally : getFriendArray(struck->side)) {
        if (ally->currentField && isNext(cell, ally->currentField))
            ally->reduceEnergy(20);
    }
}

void VU5BattleLayer::fireCrash(VU5UnitLayer* unit, VU5UnitLayer* target) {
    const Point centre = unit->getUnitCenter();
    const Point toward = target->getUnitCenter() - centre;
    // The blow goes along the longer axis. An offset of (30, -50) strikes downward, and a tie such
    // as (40, 40) goes sideways.
    const bool vertical = std::abs(toward.y) > std::abs(toward.x);
    const bool up = toward.y > 0;
    unit->face(target->getUnitCenter());
    unit->pushAnimate(getShift());

    VU5Ball* blow =
        hammerBlow(*this, unit, vertical ? unit->getFaceUpDownCenter(up) : unit->getFaceCenter(), {40, 40}, 0.1f);
    // Added to the damage the ball already has, unlike in fireSlam, which replaces it.
    blow->damage += unit->crashDamage;
    blow->crashes = true;
    if (unit->hasGift(unit::Hammerman, 8)) {
        blow->crashStuns = blow->stunForced = true;
        blow->stunTime = unit->effectOn(equipEffect::FlyingHammer) ? 20 : 10;
    }

    const Point direction = vertical ? Point{0, up ? 1 : -1} : ahead(unit->isFlipped(), {1, 0});
    // A sideways wave starts 20 ahead and travels 70, ending 90 from the centre. An upright one
    // starts at the centre itself.
    Sprite* wave = addShockWave(*this, *unit, vertical ? centre : centre + direction * 20);
    if (vertical)
        wave->setRotation(up ? -90 : 90);
    else
        wave->setFlippedX(unit->isFlipped());
    wave->runAction(
        act::sequence(act::delay(scaled(0.08f)), act::moveBy(scaled(0.12f), direction * 70), act::removeSelf()));
}

// The leap rises for 0.3 and falls for 0.2, so the blow, the smoke and the landing sound all wait
// 0.5. The unit stays marked as stunned until 0.7 and returns to its idle animation at 1.2. All of
// these are scaled alike, so a change to the leap means changing the others too.
void VU5BattleLayer::fireSlam(VU5UnitLayer* unit) {
    // Kept before the leap starts, because the unit's own position changes while it is in the air.
    const Point ground = unit->getPosition();
    unit->stopAnimate();
    unit->stunned = unit->isSlamming = true;
    unit->slamCooldown = 20;
    unit->image->setTexture("hammerman_slam.png");
    unit->runAction(act::sequence(act::easeSineOut(act::moveBy(scaled(0.3f), {0, 120})),
                                  act::easeSineIn(act::moveTo(scaled(0.2f), ground))));
    // On the battle's clock, so that a stun in mid-air does not leave it busy for good.
    later(this, scaled(0.5f), unit, [this, ground](VU5UnitLayer* jumper) {
        jumper->isSlamming = false;
        shieldSmoke(ground + Point{0, 15}, jumper->getLocalZOrder() - 1, false);
        VU5Sound::playOtherEffect(sound::Mount);
    });
    later(this, scaled(0.7f), unit, [](VU5UnitLayer* jumper) { jumper->stunned = false; });
    later(unit, scaled(1.2f), unit, [](VU5UnitLayer* jumper) { jumper->idleAnimate(); });

    Sprite* wave = addShockWave(*this, *unit, ground + Point{0, 190});
    wave->setOpacity(0);
    wave->setRotation(90);
    // The wave becomes visible between 0.25 and 0.3, as the unit reaches the top, and then drops
    // 120 in 0.2 together with it.
    wave->runAction(act::sequence(act::delay(scaled(0.25f)), act::fadeTo(scaled(0.05f), 200),
                                  act::moveBy(scaled(0.2f), {0, -120}), act::removeSelf()));

    VU5Ball* blow = hammerBlow(*this, unit, ground + Point{0, 20}, {70, 60}, 0.5f);
    // With the gift, a slam damage of 100 becomes 120.
    blow->damage = unit->hasGift(unit::Hammerman, 4) ? static_cast<int>(unit->slamDamage * 1.2f) : unit->slamDamage;
}

void VU5BattleLayer::fireShake(VU5UnitLayer* unit) {
    const auto raiseDust = [this](VU5UnitLayer* machine) {
        shieldSmoke(machine->getPosition() + ahead(machine->isFlipped(), {40, 16}), 2, false);
    };
    perform(unit,
            act::sequence(frames(unit->model.image + "_attack", 1, unit->model.attackFrames, scaled(0.35f)),
                          stepFor(unit, raiseDust)),
            100);

    VU5Ball* quake = launch(*this, makeBall(ballKind::Blank, unit->side, unit->getDemage()), unit->getUnitCenter());
    keepDormant(quake, scaled(unit->getAttackTime()));
    setStun(quake, 200, false);
    setHitCircle(quake, unit->getUnitCenter(), 150);
    quake->keepHitRecords(100);
    quake->setLifetime(10);
    // The march resumes at 0.4, just after the 0.35 of attack frames. The three conditions are
    // tested now, not when the step runs.
    if (!unit->cellBound && !unit->taunted && !unit->stationary)
        later(unit, scaled(0.4f), unit, [](VU5UnitLayer* machine) { machine->continueMarch(); });
}

void VU5BattleLayer::fireHammer(VU5UnitLayer* unit, VU5UnitLayer* target) {
    unit->face(target->getPosition());
    unit->attackCount = 0;
    hammerEffect(target->getPosition(), unit->isFlipped());

    // The unit may not have learnt the skill. The area is then still added, with a damage and a
    // stun of 0.
    const VU5Skill* hammer = unit->getLearnSkill(skill::SoulHammer);
    VU5Aoe* area = makeCircle(unit, target->getPosition() + Point{0, 40}, 80, hammer ? hammer->getNumber1() : 0);
    area->carriedBall->origin = unit->getUnitCenter();
    area->carriedBall->breaksArmour = unit->isBreak();
    setStun(area->carriedBall, hammer ? hammer->getNumber2() : 0, false);
    addAreaAfter(*this, scaled(0.1f), area);
}

void VU5BattleLayer::fireChopDragon(VU5UnitLayer* unit, VU5UnitLayer* target) {
    if (unit->isCarom())
        unit->comboFinisherNext = false;
    unit->face(target->getUnitCenter());
    unit->addEnergy(unit->getEnergyAttack());
    // dragonDown takes no arguments, so the point is stored on the unit before the call.
    unit->dragonPoint = target->getPosition() + Point{0, 10};
    unit->dragonDown();
}

void VU5BattleLayer::fireTreeSkin(VU5UnitLayer* unit, VU5UnitLayer* ally) {
    perform(unit, frames(unit->model.image + "_cast", 1, 3, scaled(0.25f)), 50);
    // The skin begins at once, without waiting for the cast frames. A power of 15 gives it 300.
    ally->treeSkinBegin(unit->getPower() * 20);
}

void VU5BattleLayer::fireGhosts(VU5UnitLayer* unit, VU5UnitLayer* target) {
    for (VU5UnitLayer* ghost : unit->ghosts) {
        // Avatars among the ghosts are left out of the attack.
        if (!ghost->isAvatar)
            fireGhost(ghost, target);
    }
}

// Types without a case of their own fall back on fireRange.
void VU5BattleLayer::fireGhost(VU5UnitLayer* ghost, VU5UnitLayer* target) {
    switch (ghost->getType()) {
    case unit::Hammerman: fireThrow(ghost, target); break;
    case unit::GundamBow:
        fireRangeMulti(ghost, target);
        ghost->attackAnimate(getShift());
        break;
    case unit::Assassin:
    case unit::Stalker: fireSteal2(ghost, target); break;
    case unit::Pirate: fireWater2(ghost, target); break;
    case unit::Sniper: fireShoot(ghost, target); break;
    default: fireRange(ghost, target);
    }
}
