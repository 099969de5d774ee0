/*
 * Carries out a battle's spells: a hero's four tricks, balls and storms cast at a target, blinks,
 * a vortex and bursts of souls. Most of them turn the caster, launch a ball or build an area that
 * carries one, and then set the ball's fields. The ball often stays dormant until the picture that
 * goes with it has caught up. The tricks enter through fireTrick and share beginTrick, which has
 * to turn the hero before anything is placed ahead of it. Both blinks work in two steps, with
 * vanish first and the move BlinkDelay later.
 */
#include "battle/casters/Casting.h"

using namespace casting;

namespace {

// The trick skills are numbered on from here, so skill 210 selects fireTrick1 and 213 selects
// fireTrick4.
constexpr int FirstTrickSkill = 210;
constexpr float BlinkDelay = 0.12f;

// Each trick passes its own animation as a member pointer, which is played at the hero's game
// speed. The target may be null, in which case the hero keeps the direction it already has.
void beginTrick(VU5UnitLayer* hero, const VU5UnitLayer* target, void (VU5UnitLayer::*animation)(float)) {
    hero->trickAction = false;
    if (target)
        hero->face(target->getUnitCenter());
    (hero->*animation)(hero->gameSpeed());
    hero->actionCount = 0;
}

/// A flurry of thrusts that stands in front of the hero.
struct Flurry {
    int comboStage;
    int hitPeriod;
    // Goes to setLifetime as it is, whereas the delay below goes through scaled first.
    float lifetime;
    float delay;
};

// The place is worked out at once from the way the hero is flipped, so the hero must have been
// turned before this call.
void thrust(VU5BattleLayer& battle, VU5UnitLayer* hero, Flurry flurry) {
    VU5Ball* ball = launch(battle, hero->createBall(), hero->getUnitCenter() + ahead(hero->isFlipped(), {100, 0}));
    ball->comboStage = flurry.comboStage;
    ball->keepHitRecords(flurry.hitPeriod);
    ball->setLifetime(flurry.lifetime);
    keepDormant(ball, battle.scaled(flurry.delay));
}

Point scatterRound(Point point) {
    const int x = VU5Dice::below(81) - 50;
    const int y = VU5Dice::below(81) - 50;
    return point + Point{x, y};
}

// Gives only the sound and the picture. The unit stays where it is until the caller moves it.
void vanish(VU5BattleLayer& battle, const VU5UnitLayer* unit) {
    VU5Sound::playOtherEffect(sound::Blink);
    battle.blinkAnimation(unit->getUnitCenter());
}

bool canBePulled(const VU5UnitLayer* unit) {
    return !unit->isDisregard() && !unit->stationary && !unit->isBoss && !unit->hugeBoss && !unit->cellBound &&
           !unit->isType(unit::Joker, unit::SnowBall) && !unit->isBarrel && !unit->isBinding;
}

// The trident is a monster of its own that marches along a path of just two cells, from the
// caster's to the goal's. It is also listed in the caster's tridents.
void throwTrident(VU5BattleLayer& battle, VU5UnitLayer* caster, GridPos from, VU5Field* goal) {
    VU5UnitLayer* trident = placeMonster(battle, unit::Trident, caster->getPower() / 70, caster->getFaceCenter());
    trident->setLocalZOrder(mapOrder::Effect);
    trident->originField = goal;
    trident->marching = trident->fixedZOrder = true;
    trident->logicThreadStart();
    caster->tridents.add(trident);
    battle.processMonsterPath(GridPath{from, goal->getGridPos()}, trident, false);
    trident->continueMarch();

    // A sprite turns about its anchor, so the image is anchored in its middle and then moved to
    // the middle of the trident, or the spin would swing it round a corner.
    trident->image->setAnchorPoint(CentreAnchor);
    trident->image->setPosition(trident->getContentSize().centre());
    trident->image->runAction(spin(0.25f));
}

// Spreads the souls evenly over a ring and sends each one outward over the battle's greatest
// distance. A count of zero launches none.
void burstSouls(VU5BattleLayer& battle, VU5UnitLayer* unit, int count, int bonusPerLevel) {
    const float distance = battle.getMaxDistance();
    for (int index = 0; index < count; ++index) {
        VU5Ball* soul = launch(battle, unit->createBall(), unit->getUnitCenter());
        soul->host = nullptr;
        soul->followsHost = false;
        soul->ignoresDefense = true;
        soul->damage += bonusPerLevel * unit->getSoulLevel();
        const Point offset = ringOffset(index, count, distance);
        soul->image->setRotation(heading({}, offset));
        // Distance over speed gives each soul its own pace: 900 at a speed of 300 takes 3 seconds
        // before scaling. The speed must not be zero.
        soul->image->runAction(act::moveBy(battle.scaled(distance / soul->getSpeed()), offset));
    }
}

} // namespace

void VU5BattleLayer::fireTrick(VU5UnitLayer* hero, VU5UnitLayer* target) {
    // exchange hands back the old flag, so the opening effect and setTricks run only on the first
    // call of a run.
    if (!std::exchange(hero->trickRunning, true)) {
        ultraGrape(hero->getUnitCenter());
        hero->setTricks();
    }
    switch (hero->getNextTrick() - FirstTrickSkill) {
    case 0: fireTrick1(hero, target); break;
    case 1: fireTrick2(hero, target); break;
    case 2: fireTrick3(hero, target); break;
    case 3: fireTrick4(hero, target); break;
    // A skill outside 210 to 213 ends the run. With both flags cleared, the next call opens a new
    // one.
    default: hero->trickRunning = hero->trickAction = false;
    }
}

void VU5BattleLayer::fireTrick1(VU5UnitLayer* hero, VU5UnitLayer* target) {
    beginTrick(hero, target, &VU5UnitLayer::rose);
    thrust(*this, hero, {.comboStage = 1, .hitPeriod = 12, .lifetime = 76, .delay = 0.6f});
}

void VU5BattleLayer::fireTrick2(VU5UnitLayer* hero, VU5UnitLayer* target) {
    beginTrick(hero, target, &VU5UnitLayer::stramonium);
    thrust(*this, hero, {.comboStage = 2, .hitPeriod = 10, .lifetime = 80, .delay = 0.82f});
}

void VU5BattleLayer::fireTrick3(VU5UnitLayer* hero, VU5UnitLayer* target) {
    beginTrick(hero, target, &VU5UnitLayer::Laurel);
    VU5Aoe* area = makeCircle(hero, hero->getUnitCenter(), 120, 6 * hero->getDemage());
    area->carriedBall->comboStage = 3;
    // The effect reads the hero's place when it plays, while the area stays centred on where the
    // hero stood at the call.
    later(this, scaled(0.1f), hero,
          [this](VU5UnitLayer* dancer) { laurelEffect(dancer->getUnitCenter(), dancer->isFlipped()); });
    addAreaAfter(*this, scaled(0.1f), area);
}

void VU5BattleLayer::fireTrick4(VU5UnitLayer* hero, VU5UnitLayer* target) {
    beginTrick(hero, target, &VU5UnitLayer::violet);
    const Point centre = hero->getCenter() + ahead(hero->isFlipped(), {150, 0});
    VU5Aoe* area = makeRectangle(hero, centre, {310, 90}, 8 * hero->getDemage());
    area->carriedBall->comboStage = 4;
    area->carriedBall->hitEffectKind = hitEffects::Rose;
    addAreaAfter(*this, scaled(0.35f), area);
}

// Drops the balls one after another, 0.2 apart, each waking 0.3 after its own effect starts. With
// a count of 3 the effects start at 0, 0.2 and 0.4 and the balls wake at 0.3, 0.5 and 0.7, before
// scaling.
void VU5BattleLayer::fireMoonFire(VU5UnitLayer* caster, VU5UnitLayer* target, int count) {
    const float falling = scaled(0.3f);
    const Point moon = target->getUnitCenterAfterTime((count - 1) * 0.1f + falling) + Point{76, -50};
    caster->face(target->getUnitCenter());
    caster->attackAnimate(getShift());
    caster->idleSinceLightning = 0;
    for (int index = 0; index < count; ++index) {
        const float wait = scaled(index * 0.2f);
        VU5Ball* ball = launch(*this, caster->createBallWithType(caster->getBallType()), caster->getUnitCenter());
        ball->setHost(caster)->target = target;
        ball->ignoreBounds = true;
        setElement(ball, damageKinds::Arcane, hitEffects::Arcane);
        ball->setLifetime(50);
        keepDormant(ball, wait + falling);
        // The point is captured by value because the effect plays after this method has returned.
        after(wait, [this, moon] { moonFireEffect(moon); });
    }
    caster->actionCount = 0;
}

void VU5BattleLayer::createDruidStorm(VU5UnitLayer* caster, VU5UnitLayer* target) {
    const Point foot = target->getPosition() + Point{0, 8};
    VU5Ball* storm = caster->createBallWithType(ballKind::Storm)->setHost(caster);
    storm->animate(getShift());
    launch(*this, storm, foot, calZorder(foot) + 30);
    storm->damage = static_cast<int>(caster->stormDamage);
    storm->setLifetime(caster->stormLifetime);

    // The gift enlarges the hit area and the picture by the same factor: 30 by 20 times 1.2 is 36
    // by 24. Change them together.
    const bool large = caster->hasGift(unit::Druid, 7);
    storm->hitWidth = large ? 36 : 30;
    storm->hitHeight = large ? 24 : 20;
    if (large)
        storm->image->setScale(1.2f);
    if (VU5Field* cell = target->getCurrentField())
        cell->cleanAllFog();
}

void VU5BattleLayer::fireDark(VU5UnitLayer* caster, VU5UnitLayer* target) {
    caster->face(target->getUnitCenter());
    caster->attackAnimate(getShift());
    VU5Ball* ball = launch(*this, caster->createBallWithType(caster->getBallType()), caster->getUnitCenter());
    ball->setHost(caster)->target = target;
    // Half the cure points with the fraction dropped, so 25 gives 12.
    ball->damage = static_cast<int>(0.5f * caster->getCurePoint());
    ball->ignoresDefense = true;
    setElement(ball, damageKinds::Arcane, hitEffects::Arcane);
    darkEffect(target->getUnitCenter());
    caster->actionCount = 0;
}

void VU5BattleLayer::fireMagicStorm(VU5UnitLayer* caster, VU5UnitLayer* target) {
    VU5Ball* storm =
        launch(*this, makeBall(ballKind::MagicStorm, caster->side, caster->getDemage()), target->getUnitCenter());
    storm->setLifetime(800);
    storm->keepHitRecords(50);
    storm->absorbs = true;
    // Fixed at the target's position at the time of casting, so it does not move along if the
    // target walks on.
    storm->absorbPoint = target->getPosition();
}

void VU5BattleLayer::fireMagicBlink(VU5UnitLayer* caster, VU5UnitLayer* target) {
    vanish(*this, caster);
    later(caster, scaled(BlinkDelay), caster,
          [this, goal = scatterRound(target->getUnitCenter())](VU5UnitLayer* blinker) {
              blinker->stand();
              blinker->setPosition(goal);
              blinker->continueMarch();
              createCopy(blinker, 1, blinker->getDemage(), 100);
              blinkAnimation(blinker->getUnitCenter());
          });
}

void VU5BattleLayer::fireTwisteNether(VU5UnitLayer* dragon) {
    // Keeps the vortex between heights 50 and 550, so a dragon at height 20 opens it at 50.
    const Point eye{dragon->getUnitCenter().x, std::clamp(dragon->getUnitCenter().y, 50.f, 550.f)};
    VU5Ball* vortex = launch(*this, makeBall(ballKind::TwistingNether, dragon->side), eye, calZorder(eye) - 100);
    vortex->setLifetime(1000);
    vortex->keepHitRecords(10000);
    setStun(vortex, 100, true);
    // Above level 3 the blast is twice the dragon's damage, otherwise 1.2 times: 100 becomes 200
    // or 120.
    vortex->vortexBlastDamage = dragon->getDemage() * (dragon->dragonLevel > 3 ? 2 : 1.2f);
    // A vortex outside the bounds stays launched but is hidden, and no foe is pulled.
    if (isOutOfBound(vortex)) {
        vortex->image->setVisible(false);
        return;
    }
    for (VU5UnitLayer* foe : getEnemyArray(dragon->side).filter(canBePulled)) {
        vanish(*this, foe);
        // The foe's present position has to be saved before the blink moves it. Each foe draws its
        // own point near the eye, so they do not all land on one spot.
        foe->hasFixedEndPoint = true;
        foe->fixedEndPoint = foe->getPosition();
        foe->blinkPoint = scatterRound(eye);
        foe->scheduleOnce(&VU5UnitLayer::magicBlinkThread, scaled(BlinkDelay));
    }
}

void VU5BattleLayer::fireRedDragonFire(VU5UnitLayer* dragon, VU5UnitLayer* target) {
    dragon->attackAnimate(getShift());
    // Leads the target by the flight time at a speed of 800 plus 0.1: from 400 away it faces where
    // the target will be after 0.6, before scaling.
    dragon->face(target->getUnitCenterAfterTime(scaled(centreDistance(dragon, target) / 800) + scaled(0.1f)));
    // The fire appears halfway through the attack and takes the dragon's place and direction at
    // that moment.
    later(dragon, scaled(0.5f * dragon->getAttackTime()), dragon, [this](VU5UnitLayer* breather) {
        VU5Ball* fire = breather->createBallWithType(ballKind::DragonFire);
        fire->image->setPosition(breather->getPosition() + ahead(breather->isFlipped(), {123, 2}));
        fire->image->setFlippedX(!breather->isFlipped());
        addBall(fire);
    });
}

void VU5BattleLayer::fireLaser(Point point) {
    const float seconds = scaled(0.9f);
    VU5Sound::playOtherEffect(sound::Laser);
    Sprite* beam = addMapSprite("laser2.png", point, mapOrder::Effect, {0.5f, 1});
    beam->setScaleX(0.86f);
    beam->runAction(act::sequence(frames("laser", 2, 14, seconds), act::removeSelf()));

    // The beam is anchored at the middle of its top edge and hangs down from the point, so its
    // middle lies half its height lower: a point at 500 and a height of 400 give 300.
    const Point middle = point - Point{0, beam->getContentSize().height / 2};
    VU5Ball* ball = launch(*this, makeBall(ballKind::Blank46, EnemySide, 50 * challengeGrowth(*this)), middle);
    ball->hitCentre = middle;
    ball->ignoreBounds = ball->ignoresDefense = true;
    keepDormant(ball, scaled(0.32f));
    // The ball is ended after the same time that the beam's frames are given, having been dormant
    // for the first 0.32.
    runAction(act::sequence(act::delay(seconds), ball->endStep()));
}

void VU5BattleLayer::fireTrident(VU5UnitLayer* caster, const UnitList& targets) {
    // Enemy thunder totems answer the cast first, even if no trident can be thrown afterwards.
    thunderTotemsAttack(caster);
    const VU5Field* from = caster->getCurrentField();
    for (VU5UnitLayer* target : targets) {
        // A trident needs a cell at both ends of its path, so targets that stand on none are
        // passed over.
        if (!from || !target->currentField)
            continue;
        caster->face(target->getPosition());
        throwTrident(*this, caster, from->getGridPos(), target->currentField);
    }
}

void VU5BattleLayer::fireSoulExplode(VU5UnitLayer* unit) {
    // At soul level 3 this makes 12 + 42 / 10 = 16 souls, each with 90 extra damage.
    burstSouls(*this, unit, 12 + unit->getSoulLevel() * 14 / 10, 30);
}

void VU5BattleLayer::fireSoulExplodeSmall(VU5UnitLayer* unit) {
    // At soul level 3 this makes 8 souls, each with 9 extra damage.
    burstSouls(*this, unit, unit->getSoulLevel() + 5, 3);
}

// Only shows the theft and changes no unit's energy. The times are not scaled by the battle.
void VU5BattleLayer::stealEnergy(float amount, Point point) {
    // The node is removed once both the rise of 0.4 and the fade have ended. A fade delay above
    // 0.2 would keep it standing at the top for a while.
    const auto floatAway = [](Node* node, float fadeDelay) {
        node->runAction(act::sequence(act::spawn(act::easeOut(act::moveBy(0.4f, {0, 80}), 2),
                                                 act::sequence(act::delay(fadeDelay), act::fadeOut(0.2f))),
                                      act::removeSelf()));
    };
    floatAway(addMapSprite("stealenergy.png", point + Point{0, 40}, mapOrder::Effect), 0.2f);
    // The fraction is cut off, so 12.7 is shown as 12.
    auto* number = make<CharMapLabel>(std::to_string(static_cast<int>(amount)), "font2.png", Size{46, 56});
    number->setPosition(point + Point{17, 26});
    number->setScale(0.42f);
    mapNode->addChild(number, mapOrder::Effect);
    floatAway(number, 0.16f);
}
