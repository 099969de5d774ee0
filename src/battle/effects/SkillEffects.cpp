/*
 * Plays the short pictures that go with skills, heals, buffs and changes of state. The methods
 * that draw something describe an Effect in a chain of settings and end it with play, which puts
 * it at a point. Extra motion is passed to play as an action, or run on the sprite that play
 * returns, where it goes on beside the rest. The methods keep no state and do not call each other;
 * none of them heals or changes a unit.
 */
#include "battle/effects/Effect.h"

#include "framework/VU5Animate.h"

// Flares of skills

void VU5BattleLayer::ultraBlue(Point point) {
    // The red and grape flares repeat these settings under another picture name, so a change of
    // timing here belongs in all three.
    Effect{*this, "ultra", 14, 0.2f}.sheet().restoring().sound(sound::Ultra).play(point);
}

void VU5BattleLayer::ultraRed(Point point) {
    Effect{*this, "ultra_red", 14, 0.2f}.sheet().restoring().sound(sound::Ultra).play(point);
}

void VU5BattleLayer::ultraGrape(Point point) {
    Effect{*this, "ultra_grape", 14, 0.2f}.sheet().restoring().sound(sound::Ultra).play(point);
}

void VU5BattleLayer::greenBurst(Point point) {
    // With optional effects off, the sound is left out along with the picture.
    if (Effect::areOptionalOnesShown())
        Effect{*this, "greenBurst", 14, 0.2f}.sheet().sound(sound::Ultra).play(point);
}

void VU5BattleLayer::dragonBurst(Point point) {
    // The order comes from the place on the map, raised by 90, and not from the caller.
    Effect{*this, "dragonBurst", 12, 0.6f}.order(calZorder(point) + 90).scale(0.78f).play(point);
}

void VU5BattleLayer::bladeMasterEffect(Point point, int zOrder) {
    Sprite* banner = Effect{*this, "bladeMasterEffect", 6, 0.5f}.realTime().order(zOrder).play(
        point, act::sequence(sway(0.3f, {0, 8}, 2), act::fadeOut(0.2f)));
    // A second action on the same sprite: the banner climbs while it sways and fades.
    banner->runAction(act::moveBy(0.5f, {0, 20}));
}

void VU5BattleLayer::crazyEyeEffect(Point point) {
    Effect{*this, "crazyEyeEffect", 4, 0.3f}.scale(0.25f).play(point);
}

void VU5BattleLayer::crossEffect(Point point) {
    const float half = scaled(0.15f);
    // Starts from opacity 0, set below, and takes two equal halves: in and growing from 0.3 to
    // 0.8, then out.
    Action* flare = act::sequence(act::spawn(act::fadeIn(half), act::scaleTo(half, 0.8f)), act::fadeOut(half));
    Effect{*this, "crazyEyeEffectTen"}.scale(0.3f).opacity(0).play(point, flare);
}

void VU5BattleLayer::iceNovaEffect(Point point) {
    // The fade waits 0.2 seconds and takes 0.1, so the ring vanishes at the moment it reaches
    // double size, after 0.3.
    Action* spread = act::spawn(act::scaleTo(0.3f, 2), act::sequence(act::delay(0.2f), act::fadeOut(0.1f)));
    Effect{*this, "novaRing"}.scale(0.01f).sound(sound::Nova).play(point, spread);
}

void VU5BattleLayer::lionRoar(Point point) {
    // The delay moves nothing and leaves the rise, growth and fade-in to the action below, which
    // fills the first 0.3 seconds.
    Sprite* wings = Effect{*this, "fireWing", 7, 0.6f}.sheet().realTime().play(point, act::delay(1));
    wings->runAction(act::spawn(act::moveBy(0.3f, {0, 50}), act::scaleTo(0.3f, 1.1f), act::fadeIn(0.3f)));
}

void VU5BattleLayer::amazing(Point point, bool mirrored) {
    // Overshoots to 1.1, settles at 1 and holds: 0.65 seconds in all.
    Action* pop = act::sequence(act::scaleTo(0.1f, 1.1f), act::scaleTo(0.05f, 1), act::delay(0.5f));
    Effect{*this, "amazing"}.scale(0.1f).mirrored(mirrored).play(point, pop);
}

void VU5BattleLayer::musicEffect(Point point, int zOrder, bool ownColours) {
    // The tint is set on the returned sprite, after play, and so leaves the shared picture as it
    // is.
    Sprite* notes = Effect{*this, "music", 24, 1}.sheet().order(zOrder).play(point);
    if (!ownColours)
        notes->setColor({194, 52, 150});
}

// Heals and cleansing

void VU5BattleLayer::healEffect(Point point, int zOrder) {
    Effect{*this, "healEffect", 8, 0.4f}.order(zOrder).sound(sound::Heal).play(point);
}

void VU5BattleLayer::smallHealEffect(Point point) {
    // Shares its picture name with healEffect, but reads it as a sheet of 10 frames instead of 8,
    // and makes no sound.
    Effect{*this, "healEffect", 10, 0.5f}.sheet().play(point);
}

void VU5BattleLayer::druidHealEffect(Point point) {
    Effect{*this, "druidHealEffect", 12, 0.63f}.play(point);
}

void VU5BattleLayer::angelHealEffect(Point point) {
    Effect{*this, "angelEffect", 8, 0.4f}.standing().play(point);
}

void VU5BattleLayer::highHealEffect(Point point) {
    Effect{*this, "highHealEffect", 9, 0.63f}.scale(0.8f).play(point);
}

void VU5BattleLayer::lightEffect(Point point, int zOrder) {
    Effect{*this, "lightHeal", 12, 0.7f}.order(zOrder).play(point);
}

void VU5BattleLayer::QiHealEffect(Point) {
    // Qi comes back unseen.
}

void VU5BattleLayer::cleanEffect(Point point, int zOrder) {
    Effect{*this, "cleanEffect", 10, 0.48f}.order(zOrder).sound(sound::Clean).play(point);
}

void VU5BattleLayer::smallPurifyEffect(Point point) {
    // Three rounds of 0.15 seconds make 0.45. The order is fixed, 10 above other map effects.
    Effect{*this, "smallPurifyEffect", 5, 0.15f}.times(3).order(mapOrder::Effect + 10).play(point);
}

// Buffs and changes of state

void VU5BattleLayer::saintEffect(Point point, int zOrder, float delay, bool withSound) {
    // Silence is passed as a sound of its own, which keeps the chain the same in both cases.
    Effect{*this, "saintEffect", 13, 1.1f}
        .order(zOrder)
        .delayed(delay)
        .sound(withSound ? sound::Clean : sound::Silent)
        .play(point);
}

void VU5BattleLayer::faithBuff(Point point, int zOrder, float delay) {
    // Three blinks of 0.4 seconds take 1.2 before the fold begins. Each blink ends with a fade-in,
    // so the fold starts fully visible.
    Action* glimmer = act::repeat(act::sequence(act::fadeOut(0.2f), act::fadeIn(0.2f)), 3);
    Action* fold = VU5Animate::opAnimateWithSprite("faithSpearBuff", 5, 1, 0.4f, false);
    Effect{*this, "faithSpearBuff", 5, 0.4f}.realTime().order(zOrder).delayed(delay).play(point,
                                                                                          act::sequence(glimmer, fold));
}

void VU5BattleLayer::wisdomEffect(Point point, int zOrder, float delay) {
    // The steps add up to 0.8 seconds, the same as the time of the eight frames. Change both
    // together.
    Action* throb = act::sequence(act::scaleTo(0.2f, 1.2f), act::scaleTo(0.2f, 1), act::fadeOut(0.4f));
    Effect{*this, "wisdom", 8, 0.8f}
        .realTime()
        .order(zOrder)
        .delayed(delay)
        .sound(sound::ArcaneWisdom)
        .play(point, throb);
}

void VU5BattleLayer::thornEffect(Point point, int zOrder) {
    Sprite* thorns = Effect{*this, "thorn", 4, 0.4f}.realTime().times(3).order(zOrder).play(point);
    // The fade starts after 0.8 seconds, when two of the three rounds of 0.4 are over.
    thorns->runAction(act::sequence(act::delay(0.8f), act::fadeOut(0.6f)));
}

void VU5BattleLayer::iceShieldEffect(Point point) {
    Effect{*this, "iceShieldEffect", 4, 0.3f}.restoring().play(point, act::delay(1.5f));
}

void VU5BattleLayer::laurelEffect(Point point, bool mirrored) {
    Effect{*this, "laurelEffect", 5, 0.2f}.restoring().scale(1.1f).mirrored(mirrored).play(point);
}

void VU5BattleLayer::heavenArmourEffect(Point point, int zOrder) {
    Effect{*this, "heavenArmourEffect"}.order(zOrder).play(point,
                                                           act::sequence(sway(0.3f, {0, 14}, 3), act::fadeOut(0.2f)));
}

void VU5BattleLayer::releaseUndead(Point point, int zOrder) {
    // Two blinks of 0.8 seconds, ending visible.
    Action* glimmer = act::repeat(act::sequence(act::fadeOut(0.4f), act::fadeIn(0.4f)), 2);
    Effect{*this, "releaseUndead", 7, 0.36f}.order(zOrder).play(point, glimmer);
}

void VU5BattleLayer::rebornEffect(Point point) {
    Effect{*this, "rebornEffect", 16, 1.2f}
        .restoring()
        .standing()
        .opacity(200)
        .sound(sound::Reborn)
        .play(point + Point{0, -14});
}

void VU5BattleLayer::upgradeAnimation(Point point, int zOrder) {
    Effect{*this, "upgradeAnimation", 13, 0.3f}.sheet().order(zOrder).sound(sound::Upgrade).play(point + Point{0, 36});
}

void VU5BattleLayer::upgradeAnimationGreen(Point point, int zOrder) {
    Effect{*this, "upgradeAnimateGreen", 13, 0.3f}.order(zOrder).sound(sound::Upgrade).play(point + Point{0, 36});
}

void VU5BattleLayer::jobEffect(Point point, int zOrder) {
    // The low anchor puts the point near the foot of the picture, which therefore rises above it.
    Effect{*this, "jobEffect", 19, 1}.order(zOrder).anchor({0.5f, 0.09f}).play(point + Point{10, 0});
}

void VU5BattleLayer::activateEffect(Point point, int zOrder) {
    if (Effect::areOptionalOnesShown())
        Effect{*this, "activateEffect", 9, 0.45f}.order(zOrder).standing().play(point);
}

void VU5BattleLayer::blinkAnimation(Point point) {
    Effect{*this, "blink", 3, 0.12f}.sheet().restoring().play(point);
}

void VU5BattleLayer::cantMove(Point point) {
    // The times are scaled here by hand, so the sign pops faster or slower with the battle: 0.4 to
    // 0.6, then back to 0.5.
    Action* pop =
        act::sequence(act::scaleTo(scaled(0.2f), 0.6f), act::scaleTo(scaled(0.2f), 0.5f), act::delay(scaled(0.1f)));
    Effect{*this, "cantMove"}.scale(0.4f).play(point, pop);
}

// Neither of these has a look of its own.

void VU5BattleLayer::soulAnimation(Point) {}

void VU5BattleLayer::iceMachineEffect(VU5UnitLayer*) {}
