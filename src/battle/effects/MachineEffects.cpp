/*
 * Shows the missile attack, the explosions and the wreck of a fortress machine. A missile is two
 * things in turn: a picture that climbs out of the silo, then a hidden unit that appears above the
 * goal, falls and leaves a blast. The explosions go through one helper, whose last step can start
 * the wrecking. Everything is driven by timed actions, so the methods return long before their
 * effects end.
 */
#include "battle/effects/Effect.h"

#include "battle/combat/Combat.h"

namespace {

constexpr const char* LargeBlast = "missileExplodeEffect";
constexpr const char* SmallBlast = "machineSmallBoom";

/// Times of a missile's flight count in whole seconds.
float wholeSeconds(const VU5BattleLayer& battle, int gameSeconds) {
    // Divides before it converts, so with an integral speed the fraction is lost: 15 at speed 2
    // gives 7.
    return static_cast<float>(gameSeconds / battle.speed);
}

void openCeiling(const VU5BattleLayer& battle, Sprite* half, float shift) {
    // The two moves cancel out, so the half ends where it began. The wait between them follows the
    // battle speed, the moves do not.
    if (half)
        half->runAction(
            act::sequence(act::moveBy(1.5f, {shift, 0}), act::delay(battle.scaled(8)), act::moveBy(1.5f, {-shift, 0})));
}

void launchMissile(VU5BattleLayer& battle, const VU5UnitLayer& target) {
    // Copied at launch: the missile comes down here even if the target walks on.
    const Point goal = target.getPosition();
    const Point silo{535 + VU5Dice::below(230), 750 + VU5Dice::below(60)};

    VU5UnitLayer* missile = VU5UnitLayer::create(unit::Missile, 1, 100, EnemySide, true);
    missile->idleAnimate();
    missile->setVisible(false);
    missile->setPosition({goal.x, 1300});
    missile->anchored = true;
    missile->anchorPoint = goal;
    missile->stationary = true;
    battle.enlist(missile, mapOrder::Effect);

    const float wait = wholeSeconds(battle, 2 + VU5Dice::below(3));
    const float climb = wholeSeconds(battle, 2);
    const float fall = wholeSeconds(battle, 15);
    const int behindBody = (battle.ironDoorNode ? battle.ironDoorNode->getLocalZOrder() : 0) - 8;
    Effect{battle, "missile_idle1"}
        .order(behindBody)
        .delayed(wait)
        .sound(sound::MissileLaunch)
        .play(silo, act::moveBy(climb, {0, 500}))
        ->setRotation(-180);
    Effect{battle, "missileShadow"}
        .order(target.getLocalZOrder() - 1)
        .scale(0.5f)
        .delayed(wait + climb)
        .play(goal, act::spawn(act::fadeIn(fall), act::scaleTo(fall, 1)));

    // The side is worked out now, so the landing needs nothing from the target, which may be gone
    // by then.
    const auto land = [&battle, missile, goal, side = !target.side] {
        missile->removed = true;
        const combat::Blast blast{goal, 40, 20000, damageKinds::Fire, hitEffects::Fire};
        combat::addBlast(battle, side, blast)->blastKind = areaBlast::Missile;
    };
    // The unit stays hidden until the climbing picture is done. At speed 1 with a wait of 2 it
    // shows after 4 seconds and lands after 19, just as the shadow reaches full size.
    missile->runAction(act::sequence(act::delay(wait + climb), act::show(), act::moveTo(fall, goal), land));
}

struct Explosion {
    const char* name;
    Point point;
    float delay;
    float startScale;
    float fullScale;
    float seconds = 0.5f;
};

void explode(VU5BattleLayer& battle, const Explosion& explosion, Action* afterwards = nullptr) {
    const Effect blast =
        Effect{battle, explosion.name, 6, explosion.seconds}.scale(explosion.startScale).delayed(explosion.delay);
    blast.perform(explosion.point,
                  act::sequence(act::scaleTo(battle.scaled(0.1f), explosion.fullScale), blast.frames(), afterwards));
}

void wreckFortress(VU5BattleLayer& battle) {
    const auto wreck = [](Sprite* part, const char* picture) {
        if (!part)
            return;
        // A frame animation still running would paint over the wrecked picture.
        part->stopAllActions();
        part->setTexture(picture);
    };
    wreck(battle.ironDoorNode, "body_bad.png");
    wreck(battle.chapter2BossRef, "chimney_bad.png");
    wreck(battle.chapter2BossSprite, "chimney_bad.png");
    wreck(battle.bossMissileImage, "ceiling_bad.png");
    if (battle.bossMissileSprite)
        battle.bossMissileSprite->removeFromParent();
}

} // namespace

void VU5BattleLayer::shootMissileAnimate(const UnitList& targets) {
    openCeiling(*this, bossMissileImage, 140);
    openCeiling(*this, bossMissileSprite, -140);
    for (VU5UnitLayer* target : targets)
        launchMissile(*this, *target);
}

void VU5BattleLayer::machineBodyBomb() {
    const int count = 10 + VU5Dice::below(3);
    for (int index = 0; index < count; ++index) {
        const Point point{200 + VU5Dice::below(900), 620 + VU5Dice::below(225)};
        const char* name = VU5Dice::dice100(VU5Dice::below(130)) ? LargeBlast : SmallBlast;
        // The explosions last equally long and start one after another, so the last to start is
        // the last to end. The body turns to a wreck after all of them.
        Action* afterwards = index == count - 1 ? act::call([this] { wreckFortress(*this); }) : nullptr;
        explode(*this, {name, point, scaled(index * 0.1f), 0.5f, 1, 0.6f}, afterwards);
    }
}

void VU5BattleLayer::machineBoom(Point point) {
    explode(*this, {LargeBlast, point + Point{0, 10}, 0, 0.3f, 0.7f});
    explode(*this, {LargeBlast, point + Point{-25, -50}, 0.25f, 0.15f, 0.4f});
    explode(*this, {SmallBlast, point + Point{5, -95}, 0.5f, 0.3f, 0.68f});
}

void VU5BattleLayer::machineDead(VU5UnitLayer* unit) {
    // Takes order, anchor and scale from the unit, so the dead picture covers it exactly. The
    // blast lies one layer higher.
    Effect{*this, unit->getImageName() + "_die1"}
        .order(unit->getLocalZOrder())
        .anchor(unit->getAnchorPoint())
        .scale(unit->image->getScale())
        .play(unit->getPosition(), act::sequence(act::delay(0.72f), act::fadeOut(0.45f)));
    Effect{*this, "machineDead", 13, 0.9f}.order(unit->getLocalZOrder() + 1).play(unit->getUnitCenter());
}
