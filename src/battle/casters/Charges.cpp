/*
 * Sends riders and dragons charging across the map. For a knight, setOut chooses the row and pays
 * out the energy, knightRun turns its stats into a Run, and the projectile, the dust and the
 * escorts all follow that one Run, which keeps them together. The phantom charge takes two calls:
 * fireChargePhantomReady walks a picture of the rider to its row and grants the waves, then
 * fireChargePhantom sends ghosts from wherever that picture stands. fireChargeAll fills the rows
 * of the map with riders. A red dragon's charge moves the unit itself and holds a flag until it
 * ends.
 */
#include "battle/casters/Casting.h"

using namespace casting;

namespace {

// Also marks the first wave: fireChargePhantom sends escorts while the count still equals this
// number.
constexpr int PhantomWaves = 3;
constexpr int PhantomRiders = 7;

/// The straight part of a charge. Its times are real seconds.
struct Run {
    Point start;
    bool left;
    int distance;
    float wait; ///< until it begins
    float seconds;

    // Builds a new action on each call, since one action can't drive several nodes at once.
    Action* gallop() const { return act::moveBy(seconds, ahead(left, {distance, 0})); }
    Action* fadeAtEnd(const VU5BattleLayer& battle) const {
        // Meant to start together with the sequence that waits and gallops, hence the wait in the
        // delay. With a wait of 1 and a run of 2 seconds the fade begins at 2.6.
        return act::sequence(act::delay(wait + 0.8f * seconds), act::fadeOut(battle.scaled(0.16f)));
    }
};

/// The way from the rider's place to the row of its charge.
struct Approach {
    Point from;
    Point row;
    bool left;
    float seconds;
};

/// The rider leaves its place, where only a fight between players keeps showing it.
Approach setOut(VU5BattleLayer& battle, VU5UnitLayer* rider, Point direction) {
    const Point from = rider->getPosition() - Point{0, battle.isPvp() ? 12 : 0};
    // The y of the direction counts rows: 1 moves the charge by one cell, and 0 keeps the rider's
    // own row, with no distance to cover first.
    const Point row = from + Point{0, direction.y * CellSize};
    if (!battle.isPvp())
        rider->setVisible(false);
    rider->addEnergy(rider->getEnergyAttack());
    // Any x other than 1 means left, 0 included. The approach goes at eight times the speed: 100
    // at speed 5 takes 2.5 seconds before scaling.
    return {from, row, direction.x != 1, battle.scaled(from.distance(row) / (rider->getSpeed() * 8))};
}

bool isHeavyRider(const VU5UnitLayer* rider) {
    return rider->isType(unit::Cavalry, unit::HolyKnight);
}

/// What every hit of a knight or of its ghosts gains.
void loadChargeBonus(VU5Ball* ball, const VU5UnitLayer* rider) {
    if (isHeavyRider(rider)) {
        ball->hasDistanceBonus = true;
        // This is the plain charge distance, without the length that PowerCharge adds to the run
        // in knightRun.
        ball->distanceBonusRange = rider->getChargetDistance();
    }
    // Turns a percentage into a fraction: 15 becomes 0.15, and a skill not learned gives 0.
    ball->chargeDamageGrowth = learnedValue(rider, skill::HolyCharge) / 100.f;
    if (ball->ballType == ballKind::LvBuGhost && rider->hasEffect(equipEffect::LongGallop))
        ball->chituEffect();
}

int escortKind(const VU5UnitLayer* knight) {
    if (knight->wearsSkin(heroSkin::SnowKnight))
        return ballKind::SnowMan;
    return knight->wearsSkin(heroSkin::LvBu) ? ballKind::Soldier : ballKind::Bodyguard;
}

void sendEscorts(VU5BattleLayer& battle, VU5UnitLayer* knight, int kind, const Run& run) {
    // Gift level 4 and above adds one escort, so 2 attendants become 3.
    const int count = knight->attendantCount + (knight->getGiftLevel() > 3 ? 1 : 0);
    for (int index = 0; index < count; ++index) {
        const Point place = run.start + ahead(run.left, VU5BattleLayer::getChargeStartPoint(index));
        VU5Ball* escort = launch(battle, knight->createBallWithType(kind), place, VU5BattleLayer::calZorder(place));
        escort->setHost(knight);
        escort->damage = knight->attendantDamage;
        escort->chargeDistance = run.distance;
        // Stays set while the escort fades in, and is cleared by the step right before its gallop.
        escort->isEnding = escort->ignoreBounds = true;

        Sprite* picture = escort->image;
        picture->setFlippedX(run.left);
        picture->setOpacity(0);
        // The fade-in fills the last 40% of the wait: with 1 second the escort stays unseen for
        // 0.6 and is fully visible as the rider starts to gallop.
        picture->runAction(act::sequence(act::delay(0.6f * run.wait), act::fadeIn(0.4f * run.wait),
                                         stepFor(escort, [](VU5Ball* ball) { ball->isEnding = false; }), run.gallop(),
                                         escort->endStep()));
        picture->runAction(run.fadeAtEnd(battle));
    }
}

void raiseDust(VU5BattleLayer& battle, const Run& run) {
    Sprite* dust = battle.addMapSprite("knightSmoke1.png", run.start + ahead(run.left, {-50, -5}),
                                       VU5BattleLayer::calZorder(run.start) + 1, {0.5f, 0});
    dust->setFlippedX(run.left);
    dust->setVisible(false);
    dust->runAction(act::repeatForever(frames("knightSmoke", 1, 3, 0.1f)));
    dust->runAction(act::sequence(act::delay(run.wait), act::show(), run.gallop()));
    // Removing the dust also ends its endless frames and whatever is left of its gallop.
    dust->runAction(act::sequence(run.fadeAtEnd(battle), act::removeSelf()));
}

Run knightRun(const VU5UnitLayer* rider, int ballType, const Approach& approach) {
    const int distance = static_cast<int>(rider->getChargetDistance() + learnedValue(rider, skill::PowerCharge));
    const float pace = rider->getSpeed() * (isOneOf(ballType, ballKind::GoldenKnight, ballKind::NightElf) ? 6 : 10);
    // The plain time, distance over pace, shrinks as the charge gets longer: 500 at pace 100 would
    // take 5 seconds, and times 2500 / 3000 it takes about 4.2.
    return {approach.row, approach.left, distance, approach.seconds, 2500.f / (distance + 2500) * distance / pace};
}

/// One of the ghost riders that follow each other closely. The first lingers at the end of the run.
void sendGhostRider(VU5BattleLayer& battle, VU5UnitLayer* knight, int index, const Run& run) {
    const int kind = knight->wearsSkin(heroSkin::LvBu) ? ballKind::LvBuGhost : ballKind::SkyKnightGhost;
    const Point place = run.start + Point{30, 0};
    // Spaces the ghosts 0.05 battle seconds apart: the one with index 3 leaves 0.15 after the
    // first. The drawing order drops by the same index, so earlier ghosts cover later ones.
    const float wait = run.wait + battle.scaled(0.05f * index);
    VU5Ball* ghost = knight->createBallWithType(kind);
    ghost->setSkyKnightIndex(index + 1, knight->skinId);
    launch(battle, ghost, place, VU5BattleLayer::calZorder(place) - index);
    // The same wait keeps the ghost harmless and hidden, so that it can't hit before it is seen.
    keepDormant(ghost, wait);
    ghost->chargeDistance = run.distance;
    ghost->image->setVisible(false);
    ghost->image->setFlippedX(run.left);
    loadChargeBonus(ghost, knight);

    const float lingering = battle.scaled(0.3f);
    // Followers vanish and end at once. The first stops hitting, stands for 0.3 battle seconds and
    // fades for another 0.3 before it ends.
    Action* finish = index > 0 ? act::hide()
                               : act::sequence(stepFor(ghost, [](VU5Ball* ball) { ball->isInvalid = true; }),
                                               act::delay(lingering), act::fadeOut(lingering));
    ghost->image->runAction(act::sequence(act::delay(wait), act::show(), run.gallop(), finish, ghost->endStep()));
}

} // namespace

void VU5BattleLayer::fireCharge(VU5UnitLayer* unit, Point direction) {
    const Approach approach = setOut(*this, unit, direction);
    VU5Ball* ball = launch(*this, unit->createBall(), approach.from)->setHost(unit);
    // Needs the projectile first, because its kind decides the pace.
    const Run run = knightRun(unit, ball->ballType, approach);
    // It must not hit on the way to its row; lowerLance makes it valid when the charge proper
    // begins.
    ball->ignoreBounds = ball->isInvalid = true;
    ball->chargeDistance = run.distance;
    // The fifth cavalry gift doubles the bonus: a skill value of 10 counts as 20.
    ball->chargeHitBonus = learnedValue(unit, skill::SpeedCharge) * (unit->hasGift(unit::Cavalry, 5) ? 2 : 1);
    ball->chargeHitGrowth = learnedValue(unit, skill::SpeedChargeGift) * 2 / 100.f;
    if (unit->isType(unit::SkeletonKnight) && unit->master && unit->master->isType(unit::Necromancer))
        setElement(ball, damageKinds::Blow, hitEffects::Unseen);

    VU5Sound::actionSound(unit->getType(), actionMode::Charge);
    ball->image->setFlippedX(run.left);
    ball->animate(getShift());
    // The order of the row is applied on arrival; until then the rider is drawn at the default
    // order of projectiles.
    const auto lowerLance = [this, zOrder = calZorder(run.start)](VU5Ball* rider) {
        rider->isInvalid = false;
        rider->animate2(getShift());
        rider->image->setLocalZOrder(zOrder);
    };
    ball->image->runAction(
        act::sequence(act::moveTo(run.wait, run.start), stepFor(ball, lowerLance), run.gallop(), ball->endStep()));
    ball->image->runAction(run.fadeAtEnd(*this));
    loadChargeBonus(ball, unit);
    raiseDust(*this, run);

    if (unit->isType(unit::HolyKnight))
        sendEscorts(*this, unit, escortKind(unit), run);
    // The dice come last, so a rider that fails the other conditions uses up no throw.
    if (isPvp() && isHeavyRider(unit) && unit->getGiftLevel() > 5 && VU5Dice::dice100(5))
        unit->createHorseBall();
}

void VU5BattleLayer::fireChargePhantomReady(VU5UnitLayer* unit, Point direction) {
    const Approach approach = setOut(*this, unit, direction);
    unit->phantomMoving = true;
    // A unit keeps one picture at a time, so that of an earlier charge goes first.
    if (unit->phantomRider)
        unit->phantomRider->removeFromParent();

    const bool lvBu = unit->wearsSkin(heroSkin::LvBu);
    const std::string walk = lvBu ? "lvbu_walk" : "skyKnight_walk";
    Sprite* rider = addMapSprite(walk + "1.png", approach.from, unit->getLocalZOrder(), {0.5f, 0});
    unit->phantomRider = rider;
    rider->setFlippedX(approach.left);
    rider->runAction(act::repeatForever(frames(walk, 1, lvBu ? 6 : 4, scaled(0.2f))));
    // The step hangs on the knight and is skipped if it has left the battle. It may use the
    // picture directly, since the picture itself runs it.
    rider->runAction(
        act::sequence(act::moveTo(approach.seconds, approach.row), stepFor(unit, [rider](VU5UnitLayer* knight) {
                          knight->phantomMoving = false;
                          knight->phantomChargesLeft = PhantomWaves;
                          knight->actionCount = knight->getActionMax() * 9 / 10;
                          rider->setLocalZOrder(calZorder(rider->getPosition()));
                      })));
}

void VU5BattleLayer::fireChargePhantom(VU5UnitLayer* unit, bool facesLeft) {
    Sprite* rider = unit->phantomRider;
    if (!rider)
        return;
    const bool lvBu = unit->wearsSkin(heroSkin::LvBu);
    const float windUp = scaled(0.2f);
    // This would also cancel an approach still under way, along with the step that grants the
    // waves, so call this method only after phantomMoving is cleared.
    rider->stopAllActions();
    rider->runAction(lvBu ? frames("lvbu_attack", 1, 6, windUp) : frames("skyKnight_attack", 1, 7, windUp));

    const float distance = unit->getChargetDistance();
    // The run starts 40 in front of the picture and waits for the wind-up. Its time is plain
    // distance over pace, without the shortening in knightRun.
    const Run run{rider->getPosition() + ahead(facesLeft, {40, 0}), facesLeft, static_cast<int>(distance), windUp,
                  scaled(distance / (unit->getSpeed() * 10))};
    for (int index = 0; index < PhantomRiders; ++index)
        sendGhostRider(*this, unit, index, run);
    if (unit->phantomChargesLeft == PhantomWaves)
        sendEscorts(*this, unit, lvBu ? ballKind::Soldier : ballKind::BodyguardA, run);
}

void VU5BattleLayer::fireChargeAll(VU5UnitLayer* unit) {
    const float width = map->mapWidth;
    for (int row = 0; row < map->rowCount; ++row) {
        // The middle row leads and the others start 80 further back per row, which forms an
        // arrowhead: with 5 rows the lags are 160, 80, 0, 80 and 160.
        const float lag = std::abs(row - (map->rowCount - 1) * 0.5f) * 80;
        const Point start{width + 200 + lag, row * CellSize + CellSize / 2};
        VU5Ball* rider = launch(*this, unit->createBallWithType(escortKind(unit)), start, mapOrder::Ball - 50);
        // The riders start at least 200 beyond the right edge of the map.
        rider->ignoreBounds = true;
        rider->damage = 5000;
        rider->image->runAction(
            act::sequence(act::moveBy(width / (unit->getSpeed() * 14), {-(width + 400), 0}), rider->endStep()));
    }
}

void VU5BattleLayer::fireRedDragonCharge(VU5UnitLayer* dragon, Point point, bool toRight) {
    constexpr float Length = 1600;
    // Starts 200 behind the point as seen in the direction of flight, so a point at x 600 gives
    // 450 for a charge to the right and 850 for one to the left.
    const Point start = point + Point{50, dragon->getDragonChargeHeight()} + ahead(toRight, {200, 0});
    dragon->face(start);
    dragon->dragonCharging = true;
    dragon->stopAllActions();
    dragon->idleAnimate();

    const auto breathe = [this, dragon, toRight] {
        dragon->face(horizon(toRight));
        dragon->dragonChargeAnimate(Length, toRight, getShift());
    };
    // Ends the charging state as the last step of the sequence. Code that stops the dragon's
    // actions midway drops this step and must clear the flag itself.
    const auto rest = [dragon] {
        dragon->idleAnimate();
        dragon->dragonCharging = false;
    };
    const float pace = dragon->getSpeed();
    // The dragon takes its place at twice its speed and charges at one and a half times: at speed
    // 200 the 1600 take about 5.3 seconds before scaling.
    dragon->runAction(act::sequence(act::moveTo(scaled(start.distance(dragon->getPosition()) / (pace * 2)), start),
                                    breathe, act::moveBy(scaled(Length / (pace * 1.5f)), ahead(!toRight, {Length, 0})),
                                    rest));
}

void VU5BattleLayer::fireDragonUp(VU5UnitLayer* unit, Point point) {
    constexpr int DragonWaveArea = 6;
    const int jitterX = VU5Dice::below(36) - 18;
    const int jitterY = VU5Dice::below(70) - 35;
    // The jitter moves just the burst and the wave; the area that deals the damage stays centred
    // on the exact point.
    const Point source = point + Point{jitterX, jitterY};
    dragonBurst(source);
    Sprite* wave = addMapSprite("dragonWave6.png", source + Point{0, 20}, mapOrder::Effect);
    wave->setRotation(180);
    wave->runAction(act::repeatForever(VU5Animate::opAnimateWithSprite("dragonWave", 6, 1, scaled(0.3f), false)));
    wave->runAction(act::sequence(act::moveBy(scaled(0.6f), {0, 500}), act::removeSelf()));

    VU5Aoe* area = unit->createAoe(DragonWaveArea);
    area->centre = point;
    // The side and the sound are set before the area joins the list and comes into play.
    area->carriedBall->isOwn = unit->side;
    area->carriedBall->hitSoundKind = BurningHitSound;
    aoes.add(area);
}
