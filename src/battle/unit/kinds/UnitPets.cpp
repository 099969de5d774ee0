/*
 * Covers a unit's pets, two animal animations and the switch between riding and walking. A created
 * pet is bound to its maker and entered in the maker's lists. `beginMount` only shows a horse
 * running in and leaves the change of state to `mount` on a timer. `dismount` goes the other way:
 * the horse leaves as a damaging ball, and a gifted rider gets a shield. Both directions ask
 * `horseOf` about the rider, so the arriving and the leaving horse match.
 */
#include "battle/records/VU5Shield.h"
#include "battle/unit/kinds/Kinds.h"

using namespace kinds;

namespace {

constexpr int FallenKnightShield = 2500;

struct Horse {
    const char* picture;
    int ball;
};

// Skins are tested before the unit type, so a HolyKnight in the LvBu skin gets the lvbuHorse.
Horse horseOf(const VU5UnitLayer& rider) {
    if (rider.wearsSkin(heroSkin::SnowKnight))
        return {"nightElfHorse", ballKind::NightElfHorse};
    if (rider.wearsSkin(heroSkin::LvBu))
        return {"lvbuHorse", ballKind::LvBuHorse};
    if (rider.isType(unit::HolyKnight))
        return {"holyHorse", ballKind::HolyHorse};
    return {"normalHorse", ballKind::Horse};
}

} // namespace

VU5UnitLayer* VU5UnitLayer::createPetWithType(int type) {
    VU5UnitLayer* made = create(type, getLevel(), 1, side, false);
    made->master = this;
    made->hasMaster = made->stationary = true;
    if (type == unit::Eagle)
        eagles.add(made);
    // An eagle stands in both `eagles` and `pets`; the list of all units is skipped when the side
    // has no data.
    pets.add(made);
    if (VU5BattleData* data = ownData())
        data->units.add(made);
    return made;
}

void VU5UnitLayer::bearTauntAnimateBegin() {
    // The opening frames play once and hand over to `bearTauntAnimating`, whose loop runs until
    // `bearTauntAnimateEnd` stops the image's actions.
    playOnBody(*this, act::speed(act::sequence(playFrames("bear_taunt", 3, 0.1f), [this] { bearTauntAnimating(); }),
                                 gameSpeed()));
}

void VU5UnitLayer::bearTauntAnimating() {
    image->runAction(act::speed(act::repeatForever(frames("bear_taunt", 4, 7, 0.4f)), gameSpeed()));
}

void VU5UnitLayer::bearTauntAnimateEnd() {
    groupTaunting = false;
    image->stopAllActions();
    image->setTexture("bear_taunt8.png");
    after(0.05f, [this] { idleAnimate(); });
}

void VU5UnitLayer::fireBearClaw(Point point) {
    face(point);
    clawing = true;
    // Aim and facing are copied at the start, so a turn during the animation does not move the
    // blow.
    const auto strike = [this, point, flipped = isFlipped()] {
        clawing = false;
        idleAnimate();
        battle()->bearBladeEffect(point, flipped);
        combat::addBlast(*battle(), side,
                         {point, 50, bearClawDamage + getDemage(), damageKinds::Blow, hitEffects::Unseen});
    };
    playOnBody(*this, act::speed(act::sequence(playFrames("bear_claw", 6, 0.45f / gameSpeed()), strike), gameSpeed()));
}

void VU5UnitLayer::hedgedogRollAnimate() {
    playOnBody(*this, act::sequence(act::repeat(playFrames("hugeHedgehog_roll", 3, 0.15f / gameSpeed()), 2),
                                    [this] { idleAnimate(); }));
}

bool VU5UnitLayer::needChangeModelWhenBreak() const {
    return rideHorse() || isType(unit::CateranArmour, unit::GangArmour) || carriesBucket;
}

void VU5UnitLayer::beginMount() {
    const Point saddle = getPosition() - Point{0, 6};
    Sprite* horse = attachLoop(*battle()->mapNode, horseOf(*this).picture, 4, 0.2f, saddle + ahead(side, {600, 0}),
                               getLocalZOrder() + 7, BottomAnchor);
    horse->setFlippedX(isFlipped());
    horse->setScale(image->getScale());
    horse->runAction(act::sequence(act::moveTo(1.5f, saddle), act::removeSelf()));
    // The horse arrives after 1.5 s and removes its picture, so the state changes just after that.
    scheduleOnce(&VU5UnitLayer::mount, 1.6f);
}

void VU5UnitLayer::mount() {
    dismounted = false;
    idleAnimate();
    cleanEnergy();
    armour = static_cast<int>(getApMax());
    updateProgress();
}

void VU5UnitLayer::dismount() {
    dismounted = true;
    // With LifeLink only the flags change: energy stays, and neither horse ball nor shield is
    // made.
    if (hasEffect(equipEffect::LifeLink)) {
        remountOnFullHeal = true;
        return;
    }
    cleanEnergy();
    idleAnimate();
    createHorseBall();
    if (!hasGift(unit::HolyKnight, 5))
        return;
    shield = make<VU5Shield>();
    shield->points = shield->maxPoints = FallenKnightShield;
    shield->holder = this;
    showHolyShieldEffect();
    play(sound::HolyShield);
}

void VU5UnitLayer::createHorseBall() {
    play(sound::Horse);
    VU5Ball* horse = casting::makeBall(horseOf(*this).ball, side, getApMax() * horseBallRate + horseBallBase);
    // The gift adds a fifth: 500 damage becomes 600.
    if (hasGift(unit::HolyKnight, 3))
        horse->damage = horse->damage * 6 / 5;
    horse->setHost(this);
    horse->isInvalid = !horseBallLogic;
    horse->countsHorse = true;
    horse->imageScale = image->getScale();
    horse->origin = getPosition() - Point{0, 3};

    Sprite* picture =
        attachNode(*battle()->mapNode, horse->image.get(), horse->origin, getLocalZOrder() + 4, BottomAnchor);
    picture->setScale(horse->imageScale);
    picture->setFlippedX(isFlipped());
    horse->animate(gameSpeed());
    picture->runAction(act::moveBy(1, ahead(!side, {getChargetDistance(), 0})));
    // 0.7 s of waiting and 0.3 s of fading match the one-second run, so the ball's end step comes
    // as the picture stops.
    picture->runAction(act::sequence(act::delay(0.7f), act::fadeOut(0.3f), horse->endStep()));
    horse->addBallAfterTime(0.1f / gameSpeed());
}
