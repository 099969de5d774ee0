/*
 * Plays the smoke, blasts, deaths, rebirths and splashes of the battle map. A method typically
 * sets up a temporary Effect and starts it in one statement; the sprite then lives on in the map
 * and goes by itself, so callers have nothing to keep. Where a sight must sit among the units, its
 * drawing order comes from the caller or from calZorder() of the point; otherwise the default of
 * Effect holds. Anchors and small offsets fit the pictures to the point.
 */
#include "battle/effects/Effect.h"

namespace {

/// A splash just behind whoever stands at the point.
Effect splash(VU5BattleLayer& battle, const char* name, int last, float seconds, Point point) {
    // The setters return a reference to the temporary, so returning by value is what lets callers
    // adjust and play the recipe afterwards. The order lies 5 below that of the point, and an
    // opacity of 200 out of 255 lets the ground show through.
    return Effect{battle, name, last, seconds}.order(VU5BattleLayer::calZorder(point) - 5).standing().opacity(200);
}

void showPotionSmoke(VU5BattleLayer& battle, const char* name, Point point, int zOrder) {
    Effect{battle, name, 10, 0.35f}.order(zOrder).standing().play(point);
}

} // namespace

// Smoke and building

void VU5BattleLayer::ghostBeginSmoke(Point point, int zOrder) {
    // With optional effects switched off the puff is skipped altogether, as in ghostEndSmoke().
    if (Effect::areOptionalOnesShown())
        Effect{*this, "ghostStartSmoke", 10, 0.4f}.order(zOrder).standing().play(point + Point{0, -10});
}

void VU5BattleLayer::ghostEndSmoke(Point point, int zOrder) {
    if (Effect::areOptionalOnesShown())
        Effect{*this, "ghostEndSmoke", 7, 0.4f}.order(zOrder).play(point);
}

void VU5BattleLayer::shapeSmoke(Point point, int zOrder) {
    Effect{*this, "shapeSmoke", 7, 0.32f}.order(zOrder).play(point);
}

void VU5BattleLayer::blackSmoke(Point point, int zOrder) {
    // Scaling works around the anchor, so at 1.2 the smoke grows upward and sideways while its
    // foot stays on the point.
    Effect{*this, "blackSmoke", 6, 0.32f}.order(zOrder).standing().scale(1.2f).sound(sound::HeavyDrop).play(point);
}

void VU5BattleLayer::blueSmoke(Point point, int zOrder) {
    showPotionSmoke(*this, "blueSmoke", point, zOrder);
}

void VU5BattleLayer::grapeSmoke(Point point, int zOrder) {
    showPotionSmoke(*this, "grapeSmoke", point, zOrder);
}

void VU5BattleLayer::redSmoke(Point point, int zOrder) {
    showPotionSmoke(*this, "redSmoke", point, zOrder);
}

void VU5BattleLayer::brownSmoke(Point point, int zOrder) {
    showPotionSmoke(*this, "brownSmoke", point, zOrder);
}

void VU5BattleLayer::greenSmoke(Point point, int zOrder) {
    showPotionSmoke(*this, "greenSmoke", point, zOrder);
}

void VU5BattleLayer::slimeSmoke(Point point, int zOrder) {
    Effect{*this, "slimeSmoke", 8, 0.3f}.order(zOrder).anchor({0.5f, 0.1f}).play(point);
}

void VU5BattleLayer::shieldSmoke(Point point, int zOrder, bool large) {
    // Centred on the point, the large version reaches out a further 15% of the picture's width on
    // each side.
    Effect{*this, "shieldSmoke", 5, 0.3f}.order(zOrder).scale(large ? 1.3f : 1).play(point);
}

void VU5BattleLayer::rilfeSmoke(Point point, bool mirrored, int) {
    Effect{*this, "riflesmoke", 7, 0.3f}.mirrored(mirrored).play(point);
}

void VU5BattleLayer::evolveSmokeAnimate(Point point, int zOrder) {
    // Real time keeps the pace the same when the battle runs faster.
    Effect{*this, "evolveSmoke", 7, 0.4f}.realTime().order(zOrder).play(point);
}

void VU5BattleLayer::buildSmokeAnimation(Point point) {
    Effect{*this, "buildSmoke", 6, 0.35f}.sound(sound::Build).play(point + Point{0, -6});
}

void VU5BattleLayer::buildAnimate(Point point, int zOrder) {
    Effect{*this, "buildAnimate", 5, 0.1f}.realTime().order(zOrder).standing().sound(sound::BuildQuick).play(point);
}

void VU5BattleLayer::shellEffect(Point point, int zOrder) {
    // The pictures are called shell_attack1.png and so on but lie in shell.plist, so the sheet has
    // to be named. After the run the last picture stays and fades for 0.8 seconds before the
    // sprite is removed; neither part follows the game speed.
    Effect{*this, "shell_attack", 8, 0.4f}.sheet("shell").realTime().order(zOrder).standing().play(point,
                                                                                                   act::fadeOut(0.8f));
}

void VU5BattleLayer::shellXEffect(Point point, int zOrder) {
    // Works as in shellEffect(), with the pictures of shellX.plist.
    Effect{*this, "shellX_attack", 8, 0.4f}.sheet("shellX").realTime().order(zOrder).standing().play(
        point, act::fadeOut(0.8f));
}

// Explosions

void VU5BattleLayer::explodeEffect(Point point, bool) {
    Effect{*this, "explode", 6, 0.28f}.sound(sound::ThiefBomb).play(point);
}

void VU5BattleLayer::silentBombExp(Point point, float scale, bool) {
    // Shares pictures and sound with explodeEffect(), but runs a little faster, 0.25 against 0.28,
    // at a size chosen by the caller.
    Effect{*this, "explode", 6, 0.25f}.scale(scale).sound(sound::ThiefBomb).play(point);
}

void VU5BattleLayer::missileBombExp(Point point, float scale) {
    // Stands on a spot 10 below the point, so that a larger scale sends the blast upward rather
    // than into the ground.
    Effect{*this, "explosion", 13, 0.7f}.standing().scale(scale).sound(sound::ThiefBomb).play(point + Point{0, -10});
}

void VU5BattleLayer::skeletonBombEffect(Point point, float scale) {
    Effect{*this, "skeletonBomb", 7, 0.3f}.standing().scale(scale).sound(sound::ThiefBomb).play(point + Point{0, -70});
}

void VU5BattleLayer::missileBombEffect(Point point) {
    Sprite* blast = Effect{*this, "missileExplodeEffect", 6, 0.5f}.scale(0.5f).sound(sound::MissileExplode).play(point);
    // Doubles the size from 0.5 to 1 while the pictures are running. The time is scaled because
    // the pictures follow the game speed too, which keeps both in step.
    blast->runAction(act::scaleTo(scaled(0.2f), 1));
}

void VU5BattleLayer::missileBombEffect2(Point point) {
    Effect{*this, "missileExplodeEffect", 6, 0.3f}.scale(0.4f).sound(sound::MissileExplode).play(point);
}

void VU5BattleLayer::nuclearEffect(Point point) {
    // Takes the order that belongs to its point, so it is sorted by its place on the map. With the
    // anchor at 0.3, three tenths of the picture lie below the point.
    Effect{*this, "nuclear", 13, 0.5f}.order(calZorder(point)).anchor({0.5f, 0.3f}).sound(sound::ThiefBomb).play(point);
}

void VU5BattleLayer::sporeEffect(Point point) {
    // Begins at the fifth picture, so spore5.png to spore18.png are shown, 14 in all, and
    // spore5.png is also the one the sprite is created with.
    Effect{*this, "spore", 18, 0.3f}.from(5).standing().sound(sound::Mushroom).play(point + Point{0, -10});
}

void VU5BattleLayer::machineExplode(Point point) {
    // The whole run is played three times before the sprite is removed.
    Effect{*this, "machineExplode", 13, 0.5f}.times(3).standing().play(point);
}

void VU5BattleLayer::bucketBreak(Point point, int kind) {
    constexpr int PowderBarrel = 2;
    // Kind 2 bursts with the fire pictures; every other value, known or not, gets the plain ones.
    Effect{*this, kind == PowderBarrel ? "fireBucketBreak" : "bucketBreak", 6, 0.2f}
        .sound(sound::BucketBreak)
        .play(point);
}

void VU5BattleLayer::iceBombEffect(Point point) {
    Effect{*this, "iceBomb", 6, 0.3f}.restoring().play(point);
}

void VU5BattleLayer::starBombEffect(Point point) {
    Effect{*this, "estarEffect", 12, 0.8f}.play(point);
}

// Deaths and rebirths

void VU5BattleLayer::slimeDead(Point point, int zOrder) {
    // Without a name sheet() loads slimeDead.plist, and it must do so before play() asks for
    // slimeDead1.png. The next three deaths follow the same pattern.
    Effect{*this, "slimeDead", 5, 0.15f}.sheet().order(zOrder).play(point);
}

void VU5BattleLayer::woodDead(Point point, int zOrder) {
    Effect{*this, "woodDead", 6, 0.2f}.sheet().order(zOrder).play(point);
}

void VU5BattleLayer::boneDead(Point point, int zOrder) {
    Effect{*this, "boneDead", 6, 0.2f}.sheet().order(zOrder).play(point);
}

void VU5BattleLayer::freshDead(Point point, int zOrder) {
    Effect{*this, "freshDead", 6, 0.2f}.sheet().order(zOrder).play(point);
}

void VU5BattleLayer::ashesEffect(Point point, bool mirrored, int zOrder) {
    // Brings the flame and the only sound of this sight; the ashes themselves are silent.
    ashesBurn(point, zOrder);
    // The pictures run in real time, but the pause that keeps the last one lying there follows the
    // game speed: two seconds before scaling.
    Effect{*this, "ashes", 12, 1}.realTime().order(zOrder).standing().scale(0.9f).mirrored(mirrored).play(
        point, act::delay(scaled(2)));
}

void VU5BattleLayer::ashesBurn(Point point, int zOrder) {
    Effect{*this, "ashesBurn", 6, 0.18f}.realTime().order(zOrder).sound(sound::BurnAsh).play(point + Point{0, 66});
}

void VU5BattleLayer::rebornSkeletonEffect(Point point, float scale) {
    // An order 10 above that of the point puts it in front of a unit standing there, the reverse
    // of splash().
    Effect{*this, "rebornSkeletonEffect", 10, 0.8f}.order(calZorder(point) + 10).standing().scale(scale).play(point);
}

void VU5BattleLayer::skeletonRebornEffect(Point point, int zOrder, float scale) {
    Effect{*this, "skeletonRebornEffect", 10, 0.6f}.order(zOrder).anchor({0.5f, 0.1f}).scale(scale).play(point);
}

// Water and ground

void VU5BattleLayer::waterEffect(Point point) {
    splash(*this, "tide", 9, 0.6f, point).play(point);
}

void VU5BattleLayer::fistWaterEffect(Point point) {
    splash(*this, "fistTide", 8, 0.43f, point).play(point);
}

void VU5BattleLayer::bladeWaterEffect(Point point) {
    splash(*this, "bladeTide", 11, 0.6f, point).play(point);
}

void VU5BattleLayer::shipWaterEffect(Point point) {
    // Replaces the size of the recipe but keeps its order, foot anchor and opacity.
    splash(*this, "shipTide", 11, 0.6f, point).scale(0.86f).play(point);
}

void VU5BattleLayer::smallWaterEffect(Point point, int zOrder) {
    Effect wave = splash(*this, "smallTide", 9, 0.6f, point);
    // Zero means that no order was given and leaves the splash behind the unit. Any other value
    // replaces that order and also makes the wave opaque and a fifth larger, so order 0 itself
    // cannot be asked for.
    if (zOrder != 0)
        wave.order(zOrder).opacity(255).scale(1.2f);
    wave.play(point);
}

void VU5BattleLayer::shipBreakEffect(Point point) {
    Effect{*this, "shipBreakEffect", 5, 0.2f}.scale(0.8f).play(point);
}

void VU5BattleLayer::dropEffect(Point point) {
    // Loops because the shrinking below, not the number of pictures, decides how long it lasts.
    Sprite* whirl = Effect{*this, "dropEffect", 7, 0.8f}.order(0).sound(sound::MonsterDrop).loop(point);
    // This sequence ends the sight after one second, and removing the sprite stops its other
    // actions as well. By then it has made two and a half turns, at 0.4 seconds each.
    whirl->runAction(act::sequence(act::scaleTo(1, 0.01f), act::removeSelf()));
    whirl->runAction(act::repeatForever(act::rotateBy(0.4f, 360)));
    // Cut short by the removal: after one of its three seconds the whirl has sunk about 20 of the
    // 60.
    whirl->runAction(act::moveBy(3, {0, -60}));
}
