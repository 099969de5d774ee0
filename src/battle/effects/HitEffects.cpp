/*
 * Plays the brief sights of a hit on the battle map, first the flashes on a struck unit and then
 * the strikes of spells and weapons. The methods set up an Effect and leave its sprite to remove
 * itself. Actions passed to play() run after the pictures and so lengthen the sight, while actions
 * given to the returned sprite run beside the pictures and do not. Picture names often differ from
 * method names, so look at the string before changing or reusing one.
 */
#include "battle/effects/Effect.h"

#include "app/ids/UnitIds.h"

// Flashes that show where a unit was struck

void VU5BattleLayer::beat(Point point) {
    Sprite* flash = Effect{*this, "beat", 3, 0.08f}.scale(0.8f).play(point);
    if (beatBatch)
        beatBatch->addChild(flash);
}

void VU5BattleLayer::bloodHitEffect(Point point) {
    Effect{*this, "bloodHitEffect", 6, 0.15f}.scale(0.8f).play(point);
}

void VU5BattleLayer::trueQiEffect(Point point) {
    Effect{*this, "qiHitEffect", 6, 0.15f}.scale(0.8f).play(point);
}

void VU5BattleLayer::darkHitEffect(Point point) {
    Effect{*this, "blackHoleEffect", 4, 0.2f}.sheet().play(point);
}

void VU5BattleLayer::bleedBeat(Point point) {
    // Shifted right and up from the point it is given, so callers pass the same point as for other
    // hits.
    Effect{*this, "bleedEffect", 4, 0.15f}.play(point + Point{25, 30});
}

void VU5BattleLayer::waterBeat(Point point) {
    // The only one of these flashes that brings its own sound; for the others a caller has to see
    // to that.
    Effect{*this, "waterBeat", 6, 0.15f}.sound(sound::Tide).play(point);
}

void VU5BattleLayer::roseBeat(Point point) {
    Effect{*this, "roseHit", 15, 0.4f}.play(point);
}

void VU5BattleLayer::heartBladeEffect(Point point) {
    Effect{*this, "heartBladeEffect", 5, 0.16f}.play(point);
}

void VU5BattleLayer::laserEffect(Point point) {
    Effect{*this, "laserEffect", 5, 0.2f}.play(point);
}

void VU5BattleLayer::wingEvilBeat(Point point) {
    Effect{*this, "wingEvilEffect", 5, 0.15f}.play(point);
}

void VU5BattleLayer::thurderBeat(Point point) {
    Effect{*this, "thunderEffect", 5, 0.1f}.restoring().scale(1.3f).play(point);
}

void VU5BattleLayer::evilBeat(Point point) {
    Effect{*this, "evilEffect", 4, 0.13f}.play(point);
}

void VU5BattleLayer::fireBeat(Point point) {
    // Uses the pictures of ashesBurn(), which stops at the sixth, but runs on to the eighth. It is
    // also smaller and silent, so it can accompany repeated hits.
    Effect{*this, "ashesBurn", 8, 0.18f}.scale(0.6f).play(point + Point{0, 30});
}

void VU5BattleLayer::blueFireBeat(Point point) {
    Effect{*this, "blueFire", 8, 0.18f}.scale(0.6f).play(point + Point{0, 30});
}

void VU5BattleLayer::burnEffect(Point point) {
    // Five above the default order, so it covers the other flashes at the same spot.
    Effect{*this, "burn", 5, 0.12f}.order(mapOrder::Effect + 5).play(point);
}

void VU5BattleLayer::burnEffect2(Point point) {
    Effect{*this, "firebeat", 8, 0.6f}.order(mapOrder::Effect + 5).play(point);
}

void VU5BattleLayer::undeadBeat(Point point) {
    // Optional, so it may show nothing at all; no caller should count on a sprite appearing.
    if (Effect::areOptionalOnesShown())
        Effect{*this, "undeadBeat", 4, 0.12f}.play(point);
}

void VU5BattleLayer::arcaneBeat(Point point) {
    Effect{*this, "arcaneEffect", 5, 0.13f}.sheet().play(point);
}

void VU5BattleLayer::poisonBeat(Point point) {
    Effect{*this, "poisonHitEffect", 3, 0.13f}.sheet().play(point);
}

void VU5BattleLayer::holyBeat(Point point) {
    // Shows the holyEffect pictures; those named holyBeat belong to holyBeatEffect().
    Effect{*this, "holyEffect", 6, 0.15f}.scale(0.8f).play(point);
}

void VU5BattleLayer::energyBeat(Point point) {
    Effect{*this, "energyHit", 4, 0.1f}.scale(0.8f).play(point);
}

void VU5BattleLayer::iceBeat(Point point) {
    Effect{*this, "iceBeat", 3, 0.2f}.scale(0.4f).play(point);
}

void VU5BattleLayer::soulBeat(Point point) {
    Effect{*this, "soulEffect", 4, 0.13f}.sheet().play(point);
}

void VU5BattleLayer::soulBeat2(Point point) {
    // The underscore parts the 2 of the name from the picture number, as in soulEffect2_1.png. The
    // sheet has no underscore, so its name must be given; the default would be soulEffect2_.plist.
    Effect{*this, "soulEffect2_", 4, 0.13f}.sheet("soulEffect2").play(point);
}

void VU5BattleLayer::soulTrebleBeat(Point point) {
    Effect{*this, "soulEffectEnhance", 4, 0.1f}.sheet().play(point);
}

void VU5BattleLayer::soulTrebleBeat2(Point point) {
    // Needs its sheet named for the same reason as soulBeat2().
    Effect{*this, "soulEffectEnhance2_", 4, 0.1f}.sheet("soulEffectEnhance2").play(point);
}

void VU5BattleLayer::iceEffect(Point point) {
    Effect{*this, "iceEffect", 5, 0.13f}.sheet().play(point);
}

void VU5BattleLayer::aeroliteFireEffect(Point point) {
    Effect{*this, "aeroliteFireEffect", 9, 0.65f}.scale(0.5f).play(point);
}

void VU5BattleLayer::pokerBeat(Point point) {
    Effect{*this, "pokerbeat", 5, 0.25f}.play(point);
}

void VU5BattleLayer::zeusThunderBeat(Point point) {
    Effect{*this, "ZeusEffect", 8, 0.3f}.play(point);
}

void VU5BattleLayer::flameBeat(Point point) {
    // Anchored at the foot, so the flames rise from the point instead of surrounding it.
    Effect{*this, "burnEarthEffect", 5, 0.6f}.standing().play(point);
}

void VU5BattleLayer::firecrackerBeat(Point point) {
    Effect{*this, "firecracker", 8, 0.4f}.sheet().standing().play(point);
}

// Strikes of spells and weapons

void VU5BattleLayer::spurtEffect(Point point) {
    Effect{*this, "spurtEffect", 6, 0.15f}.play(point);
}

void VU5BattleLayer::inflectEffect(Point point) {
    Effect{*this, "infect", 5, 0.25f}.sound(sound::Infect).play(point);
}

void VU5BattleLayer::iceChop(Point point) {
    Effect{*this, "iceChop", 8, 0.3f}.sheet().play(point);
}

void VU5BattleLayer::fireBurst(Point point) {
    // Loads ultraFire.plist and returns to the first picture at the end of the run.
    Effect{*this, "ultraFire", 6, 0.2f}.sheet().restoring().sound(sound::Ultra).play(point);
}

void VU5BattleLayer::feedBackEffect(Point point, int zOrder) {
    // Two runs in real time, so its length stays the same at every game speed.
    Effect{*this, "curelessEffect", 5, 0.24f}.realTime().times(2).order(zOrder).play(point);
}

void VU5BattleLayer::holyBeatEffect(Point point, int zOrder) {
    // A standing strike of 13 pictures, unlike the small centred flash of holyBeat().
    Effect{*this, "holyBeat", 13, 1}.order(zOrder).standing().play(point);
}

void VU5BattleLayer::furnaceBallEffect(Point point, int zOrder) {
    Effect{*this, "furnaceBall", 5, 0.3f}.realTime().order(zOrder).play(point);
}

void VU5BattleLayer::shieldBreak(Point point) {
    Effect{*this, "shieldBreak", 7, 0.15f}.play(point);
}

void VU5BattleLayer::fireRingEffect(Point point, int zOrder) {
    Effect{*this, "fireRingEffect", 5, 0.25f}.order(zOrder).play(point);
}

void VU5BattleLayer::thunderEffect(Point point, int zOrder) {
    Effect{*this, "thunder", 3, 0.09f}.order(zOrder).standing().scale(1.1f).play(point);
}

void VU5BattleLayer::bigThunderEffect(Point point, int zOrder) {
    Effect{*this, "bigThunder", 5, 0.09f}.order(zOrder).standing().play(point);
}

void VU5BattleLayer::moonFireEffect(Point point) {
    constexpr int MoonFireAttack = 60;
    // This sound belongs to an action of a unit, so it is played directly; sound() takes only the
    // id of an effect.
    VU5Sound::actionSound(unit::Druid, MoonFireAttack);
    // The anchor is the lower right corner, so the picture reaches up and to the left from the
    // point that is hit.
    Effect{*this, "moonFireEffect", 9, 0.35f}.order(mapOrder::Effect + 5).anchor({1, 0}).play(point);
}

void VU5BattleLayer::hammerEffect(Point point, bool mirrored) {
    constexpr float SwingTime = 0.3f;
    // The hammer stands beside its target, to the left or, when mirrored, to the right: for a
    // point of {100, 50} at {72, 50} or {128, 50}. Its order is taken from this foot, not from the
    // target.
    const Point foot = point + Point{mirrored ? 28 : -28, 0};
    Effect{*this, "soulHammer", 11, SwingTime}
        .order(calZorder(foot))
        .standing()
        .scale(1.35f)
        .mirrored(mirrored)
        .sound(sound::HolyHammer)
        .play(foot);
    // Uses the same scaled SwingTime as the pictures, so thud and dust come with the end of the
    // swing at any game speed. A change to one must reach the other. The dust is placed from the
    // target point, not from the foot: {120, 88} for {100, 50}.
    after(scaled(SwingTime), [this, point] {
        VU5Sound::playOtherEffect(sound::HeavyDrop);
        shieldSmoke(point + Point{20, 38}, 5, false);
    });
}

void VU5BattleLayer::hammerExplode(Point point) {
    Effect{*this, "hammerExplode", 6, 0.25f}.anchor({0.5f, 0.2f}).sound(sound::ThiefBomb).play(point);
}

void VU5BattleLayer::chimeraHitEffect(Point point, int zOrder) {
    Effect{*this, "chimeraHitEffect", 3, 0.2f}.order(zOrder).play(point);
}

void VU5BattleLayer::axeEffect(Point point, int zOrder) {
    // The last picture stays for 3.5 seconds before the axe goes. That pause is unscaled, in
    // keeping with realTime().
    Effect{*this, "axeEffect", 6, 0.3f}.realTime().order(zOrder).scale(0.9f).play(point, act::delay(3.5f));
}

void VU5BattleLayer::wolfClawEffect(Point point) {
    Effect{*this, "clawEffect", 5, 0.25f}.realTime().play(point);
}

void VU5BattleLayer::bearBladeEffect(Point point, bool mirrored) {
    Effect{*this, "bearBlade", 4, 0.2f}.realTime().mirrored(mirrored).play(point);
}

void VU5BattleLayer::armourBreak(Point point, int zOrder, bool mirrored) {
    Sprite* shards =
        Effect{*this, "armourBreak", 6, 0.2f}.order(zOrder).mirrored(mirrored).sound(sound::Break).play(point);
    // Runs beside the pictures and makes the shards transparent after 0.15 + 0.05 = 0.2 scaled
    // seconds, the same time the pictures are given. Both must stay scaled to end together.
    shards->runAction(act::sequence(act::delay(scaled(0.15f)), act::fadeOut(scaled(0.05f))));
}

void VU5BattleLayer::iceBreak(Point point, int zOrder) {
    // Follows the pictures: the remains first drop to order 1, so that whatever has a higher order
    // is drawn over them, and then fade for 0.4 seconds. Until then the ice keeps the order the
    // caller chose.
    Action* melt =
        act::sequence(act::callWithNode([](Node* remains) { remains->setLocalZOrder(1); }), act::fadeOut(0.4f));
    Effect{*this, "iceBreak", 8, 0.35f}.order(zOrder).standing().sound(sound::IceBreak).play(point, melt);
}

void VU5BattleLayer::darkEffect(Point point) {
    Effect{*this, "darkEffect", 7, 0.63f}.sound(sound::Heal).play(point);
}

void VU5BattleLayer::trapEventEffect(Point point, int zOrder) {
    Effect{*this, "trapEventEffect", 6, 0.4f}.order(zOrder).play(point);
}

void VU5BattleLayer::prick(Point point, int zOrder) {
    // The low anchor sinks the bottom 8% of the picture below the point.
    Effect{*this, "prick", 5, 0.25f}.order(zOrder).anchor({0.5f, 0.08f}).play(point);
}

void VU5BattleLayer::guardHit(Point point) {
    // The steps of -5, +10 and -5 add up to zero, so repeating them never makes the picture drift.
    Action* shudder =
        act::sequence(act::moveBy(0.01f, {-5, 0}), act::moveBy(0.02f, {10, 0}), act::moveBy(0.01f, {-5, 0}));
    // A single picture has no run of its own, so the three shudders are all its life: 3 times
    // 0.04, or 0.12 seconds. It is see-through and two below the default order, which leaves other
    // effects on top.
    Effect{*this, "guardEffect8"}.order(mapOrder::Effect - 2).opacity(180).play(point, act::repeat(shudder, 3));
}

void VU5BattleLayer::guardEffect(Point point) {
    Effect{*this, "guardEffect", 12, 1}.scale(1.2f).play(point);
}

void VU5BattleLayer::wardoffEffect(Point point, int zOrder, bool mirrored) {
    // Appears 30 in front of the point, on the left when mirrored and otherwise on the right.
    Effect{*this, "wardoffEffect", 6, 0.3f}.order(zOrder).opacity(200).play(point + Point{mirrored ? -30 : 30, 0});
}

void VU5BattleLayer::flyBladeEffect(Point point) {
    Effect{*this, "flyBladeEffect", 5, 0.2f}.restoring().play(point);
}

void VU5BattleLayer::holyChargeEffect(Point point) {
    // Back on its first picture when the run ends, as in flyBladeEffect(), and removed straight
    // after.
    Effect{*this, "holyChargeEffect", 9, 0.5f}.restoring().play(point);
}
