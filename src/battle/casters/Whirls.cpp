/*
 * Fires attacks that turn, spread or sweep: the blade storm wheel, priest and furnace rings, the
 * sweeping blow, chakrams, black frost and hooks, and also rolls the dungeon card effects. An
 * attack here usually makes a ball, puts it on the map through launch() and then gives its image a
 * chain of actions that ends with the ball's endStep(). Values such as damage and hit records are
 * mostly set on the ball just after launch, within the same call. coherentAction stands apart: it
 * runs once a unit has gathered enough dungeon actions, and some of its effects refill
 * actionCount.
 */
#include "battle/casters/Casting.h"
#include "framework/RoundByAction.h"

using namespace casting;

namespace {

// One look of the blade storm: the ball type to create, the frame names for wheel and light, and
// the frame count and time of a turn. The skin is what wheelOf matches against the hero.
struct WheelLook {
    int skin;
    int ballType;
    const char* wheel;
    int frames;
    float turnSeconds;
    const char* light;
};

constexpr WheelLook PlainWheel{-1, ballKind::Wheel, "wheel", 8, 0.25f, "wheelLight"};
constexpr WheelLook SkinWheels[] = {
    {heroSkin::RoseBlade, ballKind::RoseWheel, "roseWheel", 8, 0.25f, "roseWheelLight"},
    {heroSkin::EvolvedBlade, ballKind::EvolvedWheel, "evolWheel", 6, 0.2f, "darkWheelLight"},
    {heroSkin::Guanyu, ballKind::GuanyuWheel, "guanyuWheel", 6, 0.2f, "wheelLight"},
};

// The first matching skin wins, and a hero with none of them gets the plain wheel. The reference
// points at a constant table, so callers may keep it.
const WheelLook& wheelOf(const VU5UnitLayer& hero) {
    for (const WheelLook& look : SkinWheels) {
        if (hero.wearsSkin(look.skin))
            return look;
    }
    return PlainWheel;
}

/// Out towards the enemy and back.
Action* bladeStormPath(const VU5BattleLayer& battle, const VU5UnitLayer& hero) {
    const Point out = ahead(hero.side == EnemySide, {200, 0});
    // The third gift holds the wheel at its far point. At normal speed the trip then lasts 0.24 +
    // 0.8 + 0.5 + 0.8 = 2.34 seconds, against 1.84 without it.
    const float pause = hero.hasGift(unit::LightBlade, 3) ? battle.scaled(0.5f) : 0;
    return act::sequence(act::delay(battle.scaled(0.24f)), act::show(), act::moveBy(0.8f, out), act::delay(pause),
                         act::moveBy(0.8f, -out), act::hide());
}

void addBlueFire(VU5BattleLayer& battle, const VU5UnitLayer& hero, VU5Ball* wheel) {
    setElement(wheel, damageKinds::Fire, hitEffects::BlueFire);
    // fireBladeStorm calls this after the skill percentage, so the 10 is not multiplied: 200 at
    // 150 percent becomes 300, then 310.
    wheel->damage += 10;
    const std::string name = wheelOf(hero).light;
    Sprite* light = battle.addMapSprite(name + "1.png", wheel->image->getPosition(), mapOrder::Ball + 1);
    light->setOpacity(200);
    light->setVisible(false);
    light->runAction(act::repeatForever(frames(name, 1, 8, battle.scaled(0.16f))));
    // The light gets its own copy of the path because one action can't drive two nodes. Both
    // copies are built from the same hero, which keeps light and wheel together, and the light
    // then removes itself.
    light->runAction(act::sequence(bladeStormPath(battle, hero), act::removeSelf()));
}

void spread(const VU5BattleLayer& battle, VU5Ball* ring, float startScale) {
    ring->image->setScale(startScale);
    // rangeScale is a percentage, so 150 ends at a scale of 1.5.
    ring->image->runAction(act::scaleTo(battle.scaled(0.5f), ring->rangeScale / 100));
}

void spreadHolyRing(VU5BattleLayer& battle, VU5Ball* ring, Point centre) {
    VU5Sound::playOtherEffect(sound::HolyAttack);
    spread(battle, launch(battle, ring, centre), 0.05f);
    // Fading starts at 0.4 seconds, shortly before the growth ends at 0.5, and the ball is ended
    // at 0.55.
    ring->image->runAction(
        act::sequence(act::delay(battle.scaled(0.4f)), act::fadeOut(battle.scaled(0.15f)), ring->endStep()));
}

void showRing(VU5BattleLayer& battle, const VU5UnitLayer& caster, VU5Ball* ring) {
    switch (ring->ballType) {
    case ballKind::HolyBall:
    case ballKind::HolyBallSmall:
    case ballKind::HolyBallHigh: spreadHolyRing(battle, ring, caster.getUnitCenter()); break;
    // These rings are placed by hand instead of through launch(). They take their full size from
    // the attack range at once, so a range of 150 gives a scale of 1.5, and the ball is handed to
    // addBallAfterTime with a short delay.
    case ballKind::EvilBall:
    case ballKind::WingEvilBall:
        ring->origin = caster.getUnitCenter();
        ring->image->setPosition(ring->origin);
        battle.mapNode->addChild(ring->image, mapOrder::Ball);
        ring->animate(battle.getShift());
        ring->image->setScale(caster.getAttackRange() / 100);
        ring->addBallAfterTime(battle.scaled(0.06f));
        break;
    case ballKind::FurnaceBall:
        spread(battle, launch(battle, ring, caster.getPosition() + Point{0, 15}, caster.getLocalZOrder() - 1), 0.5f);
        break;
    }
}

bool spendAtonement(VU5UnitLayer& priest) {
    const float cut = std::max(priest.buff.cooldownCut, 0.f);
    // The cooldown cut lowers the count needed, rounded down: a maximum of 10 with a cut of 0.25
    // needs 7. A negative cut is treated as 0. Below the threshold the count is left alone, so it
    // goes on building.
    if (priest.skill68Count < std::trunc(std::trunc(priest.skill68Max) * (1 - cut)))
        return false;
    priest.skill68Count = 0;
    return true;
}

void shareHealPool(VU5BattleLayer& battle, VU5UnitLayer& priest) {
    // The pool is emptied before allies are looked for, so its content is gone even if nobody can
    // be healed. In that case the loop below doesn't run and there is no division by a size of
    // zero.
    const int pool = std::exchange(priest.healPool, 0);
    // Reach is a tenth more than the attack range. Machines share in the healing just when they
    // are marked as healable.
    const UnitList flock =
        priest.friends().filter([&, reach = 1.1f * priest.getAttackRange()](const VU5UnitLayer* ally) {
            return (!ally->isMachine() || ally->healableMachine()) && !ally->isGhostOrCopy() && ally->canBeHealed() &&
                   centreDistance(&priest, ally) <= reach;
        });
    for (VU5UnitLayer* ally : flock) {
        battle.getBattleData(priest.side)->statistics.healingDone += ally->healed(pool / flock.size());
        battle.healEffect(ally->getUnitCenter(), ally->getLocalZOrder() + 1);
    }
}

VU5Ball* throwChakram(VU5BattleLayer& battle, VU5UnitLayer* hero, Point from, float damage, float extraScale) {
    VU5Ball* chakram = launch(battle, makeBall(ballKind::Chakram, hero->side, damage), from, 2000)->setHost(hero);
    chakram->image->setScale(chakram->image->getScale() + extraScale);
    // The circle is measured from the scaled sprite, so the scale has to be set first.
    setHitCircle(chakram, from, chakram->image->getBoundingBox().size.width);
    return chakram;
}

void castCardSpells(VU5BattleLayer& battle, VU5UnitLayer* unit, VU5UnitLayer* target) {
    // The property holds the chance itself, cut to a whole number for the roll. A unit without the
    // property never rolls.
    const auto rolls = [unit](int property) {
        return unit->getDProper(property) > 0 && VU5Dice::dice100(static_cast<int>(unit->getDProper(property)));
    };
    if (rolls(dproper::ChainLightningChance))
        battle.fireLightingChainInDungeon(unit, target, 3);
    if (rolls(dproper::BlizzardChance))
        battle.fireBlizzardInDungeon(unit, target->getPosition() + Point{30, 10}, 3);
}

void continueEndlessSlash(VU5UnitLayer& unit) {
    // While a burst is running, each call fills the action count and uses up one attack; a new
    // burst can't be rolled until none are left.
    if (unit.burstAttacksLeft > 0) {
        unit.actionCount = unit.getActionMax();
        --unit.burstAttacksLeft;
    } else if (const float slashes = unit.getDProper(dproper::EndlessSlash); slashes > 0 && VU5Dice::dice100(5)) {
        unit.burstAttacksLeft = slashes;
    }
}

void drawTwinBlades(VU5UnitLayer& unit) {
    // Waits until the earlier empowered strikes are spent, so the two strikes don't pile up.
    if (unit.getDProper(dproper::TwinBlades) <= 0 || unit.empoweredStrikes != 0)
        return;
    unit.empoweredStrikes = 2;
    unit.empoweredBonus = unit.getDProper(dproper::TwinBlades);
    unit.actionCount = unit.getActionMax();
}

void gatherHurricane(VU5UnitLayer& unit) {
    const float gained = unit.getDProper(dproper::HurricaneGained);
    const float step = unit.getDProper(dproper::HurricaneHaste);
    const float limit = unit.getDProper(dproper::HurricaneLimit);
    // The gain stops exactly at the limit: with 18 gained, a step of 5 and a limit of 20, the
    // result is 20 and later calls change nothing.
    if (step > 0 && limit > 0 && gained < limit)
        unit.resetDProper(dproper::HurricaneGained, std::min(limit, gained + step));
}

} // namespace

void VU5BattleLayer::fireBladeStorm(VU5UnitLayer* unit) {
    const WheelLook& look = wheelOf(*unit);
    ultraBlue(unit->getCenter());
    unit->cleanEnergy();
    // The hero is held from here until endWheel runs at the end of the wheel's path.
    unit->stunned = true;
    unit->stopAnimate();
    unit->image->runAction(act::sequence(frames(unit->getImageName() + "_startWheel", 1, 6, scaled(0.16f)),
                                         stepFor(unit, [](VU5UnitLayer* hero) { hero->idleAnimate(); })));

    VU5Ball* wheel = launch(*this, unit->createBallWithType(look.ballType), unit->getUnitCenter());
    wheel->keepHitRecords(15);
    wheel->hitDelay = 24;
    wheel->setContentSize({200, 200});
    // Hidden until the show step in bladeStormPath, which comes after the opening delay.
    wheel->image->setVisible(false);
    wheel->image->setFlippedX(unit->isFlipped());
    wheel->image->runAction(act::repeat(frames(look.wheel, 1, look.frames, scaled(look.turnSeconds)), 10));
    Action* path = bladeStormPath(*this, *unit);
    // On the battle's clock, so that the hero is set free even if the wheel is ended early.
    runAction(act::sequence(act::targeted(wheel->image, path),
                            stepFor(unit, [this](VU5UnitLayer* hero) { hero->endWheel(getShift()); }),
                            wheel->endStep()));

    if (const VU5Skill* storm = unit->getLearnSkill(skill::BladeStorm))
        wheel->damage = static_cast<int>(static_cast<long long>(wheel->damage) * storm->getNumber1() / 100);
    if (unit->hasGift(unit::LightBlade, 5))
        wheel->closeBonus = true;
    if (unit->effectOn(equipEffect::BlueFire))
        addBlueFire(*this, *unit, wheel);
}

void VU5BattleLayer::fireRound(VU5UnitLayer* unit) {
    VU5Ball* ring = unit->createBall();
    unit->addEnergy(unit->getEnergyAttack());
    VU5Sound::actionSound(unit->getType(), actionMode::Ring);
    showRing(*this, *unit, ring);
    // spendAtonement is reached just for a priest with atonement, so no other unit's count is
    // reset by it.
    if (unit->atonement && spendAtonement(*unit))
        ring->holyChant = true;
    if (unit->radiantHealing && unit->healPool > 0)
        shareHealPool(*this, *unit);
}

void VU5BattleLayer::fireRound2(VU5UnitLayer* unit) {
    // The ring is made for the opposite side yet centred on this unit. Entering the unit in
    // hitRecords marks it as already hit by its own ring.
    VU5Ball* ring = makeBall(ballKind::HolyBall, !unit->side, unit->chantDamage);
    ring->undeadBonus = unit->undeadBonus;
    ring->rangeScale = unit->chantRadius;
    ring->hitRecords.add(unit);
    spreadHolyRing(*this, ring, unit->getUnitCenter());
}

void VU5BattleLayer::fireSweep(VU5UnitLayer* unit, VU5UnitLayer* target) {
    // Aim and damage are fixed at the start of the swing. The blow lands half an attack time later
    // at this point, even if the target has moved on.
    const Point point = target->getUnitCenter();
    unit->face(point);
    unit->attackAnimate(getShift());
    const float swing = scaled(unit->getAttackTime()) * 0.5f;
    const int damage = static_cast<int>(unit->getDemage() + unit->sweepValue);

    Sprite* arc = addMapSprite("sweepEffect1.png", unit->getPosition() + ahead(unit->isFlipped(), {20, 0}),
                               unit->getLocalZOrder() + 5);
    arc->setFlippedX(unit->isFlipped());
    arc->runAction(act::sequence(frames("sweepEffect", 1, 3, swing), act::removeSelf()));
    later(this, swing, unit, [this, point, swing, damage](VU5UnitLayer* hero) {
        VU5Ball* blow = launch(*this, hero->createBallWithType(ballKind::Blank), point);
        blow->damage = damage;
        blow->keepHitRecords(1000);
        // Lasts as long as the half swing, in hundredths: an attack time of 0.8 gives a swing of
        // 0.4 and a lifetime of 40.
        blow->setLifetime(swing * 100);
        setHitCircle(blow, point, hero->hasGift(unit::DragonKnight, 10) ? 90 : 65);
    });
}

void VU5BattleLayer::createChakram(VU5UnitLayer* unit) {
    // A new throw has to wait until chakramBalls is empty, so the circling blades can't build up.
    if (unit->avengeAvatar || !unit->chakramBalls.empty())
        return;
    const float seconds = scaled(unit->hasGift(unit::ShadowSong, 2) ? 3 : 2);
    const Point centre = unit->getUnitCenter();
    // Half the attack range, widened by the bonus: a range of 200 with a bonus of 0.2 gives 120.
    // The blades start at the top of this circle.
    const float radius = unit->getAttackRange() * 0.5f * (1 + unit->chakramScaleBonus);
    for (int index = 0; index < (unit->sneaking ? 2 : 1); ++index) {
        const bool second = index == 1;
        VU5Ball* chakram =
            throwChakram(*this, unit, centre + Point{0, radius}, unit->getDemageBasic(), unit->chakramScaleBonus);
        unit->chakramBalls.add(chakram);
        chakram->closeBonus = true;
        chakram->closeBonusValue = unit->chakramCloseBonus;
        chakram->image->runAction(spin(0.25f, second && unit->isFlipped() ? 360 : -360));
        // A sneaking unit throws two blades from the same point. Comparing the flip with second
        // sends them round in opposite directions.
        chakram->image->runAction(act::sequence(
            RoundByAction::create(seconds, centre, radius, 0, unit->isFlipped() != second), chakram->endStep()));
    }
}

void VU5BattleLayer::createChakram2(VU5UnitLayer* unit, VU5UnitLayer* target) {
    // Uses a fixed damage and isn't entered in chakramBalls, so this throw doesn't hold back
    // createChakram.
    VU5Ball* chakram = throwChakram(*this, unit, unit->getUnitCenter(), 140, 0);
    chakram->image->runAction(spin(0.25f));
    throwAndRecall(*this, chakram, target->getUnitCenter(), 700);
}

void VU5BattleLayer::fireBlackFrost(VU5UnitLayer* unit, VU5UnitLayer* target) {
    VU5Ball* frost =
        launch(*this, unit->createBallWithType(ballKind::BlackFrost), unit->getUnitCenter())->setHost(unit);
    unit->blackFrostBall = frost;
    // The ball itself carries no damage; the unit's basic damage goes into blackFrostDamage,
    // beside the count of 8, and blackFrostThread is scheduled on the ball.
    frost->damage = 0;
    frost->travelEnd = target->getUnitCenter();
    frost->blackFrostCount = 8;
    frost->blackFrostDamage = unit->getDemageBasic();
    frost->schedule(&VU5Ball::blackFrostThread, 0.01f);
    // Time is distance over speed, so 300 at a speed of 150 takes 2 seconds before scaling. The
    // end point is fixed at launch.
    const float seconds = scaled(centreDistance(unit, target) / frost->getSpeed());
    frost->image->runAction(act::sequence(act::moveTo(seconds, frost->travelEnd), frost->endStep()));
}

void VU5BattleLayer::coherentAction(VU5UnitLayer* unit) {
    if (mode != battleMode::Dungeon || unit->dungeonActionCount < unit->getActionMax())
        return;
    // Reset before the target is checked, so the gathered actions are spent even when there is no
    // target in range.
    unit->dungeonActionCount = 0;
    VU5UnitLayer* target = unit->currentTarget;
    if (!target || centreDistance(unit, target) > unit->getAttackRange())
        return;

    castCardSpells(*this, unit, target);
    continueEndlessSlash(*unit);
    // The property is a percentage of the unit's damage, not a chance; the chance is the fixed
    // roll of 10.
    if (const float percent = unit->getDProper(dproper::BulletSmoke); percent > 0 && VU5Dice::dice100(10))
        createBulletRain(unit, target, unit->getDemage() * percent / 100, scaled(1), scaled(5), 200);
    drawTwinBlades(*unit);
    gatherHurricane(*unit);
    if (const float percent = unit->getDProper(dproper::SoulHarvest); percent > 0 && VU5Dice::dice100(10))
        fireHook(unit, percent / 100 * unit->getDemage());
}

void VU5BattleLayer::fireHook(VU5UnitLayer* unit, float damage) {
    VU5Ball* hook = launch(*this, unit->createBallWithType(ballKind::Hook), unit->getUnitCenter());
    hook->damage = static_cast<int>(damage);
    hook->keepHitRecords(1000);
}
