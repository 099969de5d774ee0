/*
 * Shows the battle's visual effects that are put together from several parts: hits, deaths,
 * blades, meteors, rings, beams and screen flashes. Most methods build an Effect or a sprite, give
 * it actions and let it remove itself; the helpers at the top hold the shared shapes. Hit flashes
 * are chosen from a table by kind. Beams differ in that a unit holds them until they are replaced
 * or removed. A few methods also change the fight, by healing, hurting or aiming units. Times
 * passed through scaled follow the battle's own time scale, while others are used as they stand.
 */
#include "battle/effects/Effect.h"

#include "app/ids/EffectIds.h"
#include "battle/ball/VU5Ball.h"
#include "battle/casters/Casting.h"
#include "battle/unit/look/Frames.h"
#include "tables/data/Lookup.h"
#include "tables/maps/VU5Map.h"
#include "util/VU5Dice.h"

namespace {

using Battle = VU5BattleLayer;
using casting::ahead;

enum class Spot { OfHit, Centre, Feet };

// A row with a null show means that this kind deliberately has no flash, unlike a kind without a
// row, which gets the plain beat. Spot says where the flash goes when the unit is known.
struct HitFlash {
    int kind;
    void (Battle::*show)(Point);
    Spot spot = Spot::OfHit;
};

/// Every other kind shows the plain beat.
constexpr HitFlash hitFlashes[] = {
    {hitEffects::Holy, &Battle::holyBeat},
    {hitEffects::Arcane, &Battle::arcaneBeat},
    {hitEffects::Ice, &Battle::iceBeat},
    {hitEffects::IceBurst, &Battle::iceEffect},
    {hitEffects::Fire, &Battle::fireBeat},
    {hitEffects::BlueFire, &Battle::blueFireBeat},
    {hitEffects::Poison, &Battle::poisonBeat},
    {hitEffects::Bleed, &Battle::bleedBeat},
    {hitEffects::Undead, &Battle::undeadBeat},
    {hitEffects::TrueQi, &Battle::trueQiEffect},
    {hitEffects::Thunder, &Battle::thurderBeat},
    {hitEffects::Evil, &Battle::evilBeat},
    {hitEffects::WingEvil, &Battle::wingEvilBeat},
    {hitEffects::Water, &Battle::waterBeat},
    {hitEffects::Rose, &Battle::roseBeat},
    {hitEffects::HeartBlade, &Battle::heartBladeEffect},
    {hitEffects::Laser, &Battle::laserEffect},
    {hitEffects::Energy, &Battle::energyBeat},
    {hitEffects::Blood, &Battle::bloodHitEffect},
    {hitEffects::AeroliteFire, &Battle::aeroliteFireEffect},
    {hitEffects::Dark, &Battle::darkHitEffect},
    {hitEffects::Burn, &Battle::burnEffect},
    {hitEffects::Soul, &Battle::soulBeat, Spot::Centre},
    {hitEffects::Soul2, &Battle::soulBeat2, Spot::Centre},
    {hitEffects::SoulTreble, &Battle::soulTrebleBeat, Spot::Centre},
    {hitEffects::SoulTreble2, &Battle::soulTrebleBeat2, Spot::Centre},
    {hitEffects::Ring, nullptr},
    {hitEffects::Unseen, nullptr},
    {hitEffects::Poker, &Battle::pokerBeat, Spot::Centre},
    {hitEffects::ZeusThunder, &Battle::zeusThunderBeat, Spot::Centre},
    {hitEffects::Burn2, &Battle::burnEffect2},
    {hitEffects::Flame, &Battle::flameBeat, Spot::Feet},
    {hitEffects::ShieldBurst, nullptr},
};

/// The trail of a sword. A wide one swells and flies off.
void showSwordTrail(Battle& battle, const char* name, bool mirrored, Point point, bool wide) {
    Sprite* trail =
        Effect{battle, name, 3, 0.1f}.mirrored(mirrored).play(point + ahead(mirrored, {55, wide ? 0 : -10}));
    trail->setScaleX(wide ? 0.6f : 0.74f);
    // The three movements run together and end together: the fade waits 0.07 and takes 0.03, which
    // fills the 0.1 of swelling and moving.
    if (wide)
        trail->runAction(act::spawn(act::scaleBy(battle.scaled(0.1f), 1.5f),
                                    act::sequence(act::delay(battle.scaled(0.07f)), act::fadeOut(battle.scaled(0.03f))),
                                    act::moveBy(battle.scaled(0.1f), ahead(mirrored, {35, 0}))));
}

/// A ring that grows to a width.
void spreadRing(Sprite* ring, float seconds, float width) {
    // The width is turned into a scale of the picture: a picture 200 wide that should reach 300 is
    // scaled to 1.5. The time is used as given, so a caller that wants it scaled does that itself.
    ring->runAction(act::sequence(act::scaleTo(seconds, width / ring->getContentSize().width), act::removeSelf()));
}

void throwMeteor(Battle& battle, const char* name, Point from, VU5Field* cell, float flightTime,
                 void (Battle::*burst)(Point)) {
    // No cell means no throw, and so no burst either.
    if (!cell)
        return;
    const Point goal = cell->getCenter();
    Sprite* meteor = Effect{battle, name, 5, 0.3f}.order(mapOrder::Ball).loop(from);
    pointAt(*meteor, goal);
    // The goal was copied when the throw began, so the burst shows there whatever happens to the
    // cell meanwhile. The looping sprite is removed on arrival, just before the burst.
    meteor->runAction(act::sequence(act::moveTo(battle.scaled(flightTime), goal), act::removeSelf(),
                                    [&battle, burst, goal] { (battle.*burst)(goal); }));
}

/// A beam that stays until its holder removes it.
Sprite* stretchBeam(Battle& battle, const char* name, Point from, Point to) {
    Sprite* beam = Effect{battle, name, 5, 0.35f}.realTime().order(mapOrder::Effect - 5).anchor({0, 0.5f}).loop(from);
    // The beam is anchored at its left middle, so stretching it moves only the far end. Over a
    // distance of 300 a picture 100 wide is scaled to 3.1; the added 0.1 carries it a little past
    // the target.
    beam->setScaleX(from.distance(to) / beam->getContentSize().width + 0.1f);
    pointAt(*beam, to);
    return beam;
}

void lightUp(Sprite* light, const char* name, int last, float seconds) {
    // Visibility doubles as the mark of a running animation. A call while the light is on is
    // ignored, and hiding it at the end makes it ready again.
    if (!light || light->isVisible())
        return;
    light->setVisible(true);
    light->runAction(act::sequence(playFrames(name, last, seconds), act::hide()));
}

} // namespace

void VU5BattleLayer::shake(float times) {
    // The count is cut to a whole number, so 2.7 shakes twice and anything below 1 not at all.
    if (times >= 1)
        runAction(sway(0.02f, {0, 8}, static_cast<int>(times)));
}

void VU5BattleLayer::redScreen() {
    attachSprite(*this, "screenRed.png", {}, 0, {})->runAction(act::sequence(act::fadeOut(0.15f), act::removeSelf()));
}

void VU5BattleLayer::screenShine() {
    auto* shine = make<ColorLayer>(Color::White.withAlpha(0));
    // The layer lies just above the map and starts fully transparent, so it fades in without a
    // jump.
    addChild(shine, mapNode->getLocalZOrder() + 1);
    shine->runAction(act::sequence(act::fadeIn(1), act::fadeOut(1), act::removeSelf()));
}

void VU5BattleLayer::hitEffect(Point point, VU5Ball* ball, VU5UnitLayer* unit) {
    // The thunder of a charged ball replaces its normal flash, except on a frozen or immune unit
    // or in a fight between players. The unit is needed here, whereas the overload below accepts
    // null.
    if (ball->lightningValue > 0 && !unit->isFrozen() && !isPvp() && !unit->immuneHitEffect)
        unit->bigThunder();
    else
        hitEffect(point, ball->hitEffectKind, unit);
}

void VU5BattleLayer::hitEffect(Point point, int kind, VU5UnitLayer* unit) {
    if (!Effect::areOptionalOnesShown())
        return;
    // Hits are scattered by -5 to 4 in both directions, so that repeated ones don't lie exactly on
    // each other.
    point += Point{VU5Dice::below(10) - 5, VU5Dice::below(10) - 5};
    const HitFlash* flash = findRow(hitFlashes, &HitFlash::kind, kind);
    if (!flash)
        return beat(point);
    // A flash tied to the unit drops the hit point along with its scatter. Without a unit it stays
    // at the hit point.
    if (unit && flash->spot != Spot::OfHit)
        point = flash->spot == Spot::Centre ? unit->getUnitCenter() : unit->getPosition();
    if (flash->show)
        (this->*flash->show)(point);
}

void VU5BattleLayer::deadEffect(int kind, Point point, int zOrder) {
    if (!Effect::areOptionalOnesShown())
        return;
    // There is no default branch, so a kind outside these four shows nothing.
    switch (kind) {
    case deathEffect::Bones: return boneDead(point, zOrder);
    case deathEffect::Flesh: return freshDead(point, zOrder);
    case deathEffect::Wood: return woodDead(point, zOrder);
    case deathEffect::Slime: return slimeDead(point, zOrder);
    }
}

void VU5BattleLayer::fireFocus(bool side, Point point) {
    for (VU5UnitLayer* gunner : getFriendArray(side)) {
        if (!gunner->isType(unit::GundamBow))
            continue;
        ultraBlue(gunner->getUnitCenter());
        // The shots are set to 5 and not added up, so focusing again renews the count and moves
        // the aim.
        gunner->focusShots = 5;
        gunner->focusPoint = point;
    }
}

void VU5BattleLayer::bonusHeal(float rate) {
    int cure = 0;
    UnitList patients;
    for (VU5UnitLayer* unit : getFriendArray(OwnSide)) {
        // The sum is cut to a whole number after each healer: two of 10.6 give 10 and then 20, not
        // 21.
        if (unit->isHeal())
            cure = static_cast<int>(cure + unit->getCurePoint());
        // Machines are patients only if marked as healable. Healers are included too, so they
        // share in their own bonus.
        if (unit->canBeHealed() && (!unit->isMachine() || unit->healableMachine()))
            patients.add(unit);
    }
    const int total = static_cast<int>(rate * 4 * cure);
    // This also guards the division below against an empty list.
    if (patients.empty() || total <= 0)
        return;
    // Whole division drops the rest: 50 among three patients is 16 each, and 2 are lost.
    const int share = total / patients.size();
    for (VU5UnitLayer* patient : patients) {
        patient->healed(share);
        healEffect(patient->getUnitCenter(), patient->getLocalZOrder() + 1);
    }
}

void VU5BattleLayer::roarEffectOnce(Point point) {
    Effect{*this, "roarEffect", 5, 0.15f}.anchor({0.5f, 0.18f}).scale(1.1f).play(point);
}

void VU5BattleLayer::roarEffect(Point point) {
    roarEffectOnce(point);
    // With the one above, four waves are shown, at 0, 0.12, 0.24 and 0.36 before scaling.
    for (float delay : {0.12f, 0.24f, 0.36f})
        after(scaled(delay), [this, point] { roarEffectOnce(point); });
}

void VU5BattleLayer::throwTomato(Point from, Point to, VU5UnitLayer* target) {
    constexpr float FlightSpeed = 600;
    constexpr int Damage = 20;
    const Effect tomato = Effect{*this, "tomato", 6, 0.3f}.realTime().order(mapOrder::Ball);
    // The target may be gone before the tomato lands. The weak reference then reads as empty and
    // nothing is hurt.
    const auto hurt = [victim = Weak<VU5UnitLayer>{target}] {
        if (!victim)
            return;
        victim->demage(Damage);
        victim->updateProgress();
    };
    // The flight time follows from the distance, so 300 takes 0.5. The damage comes last, after
    // the frames have played at the goal.
    tomato.perform(from, act::sequence(act::moveTo(from.distance(to) / FlightSpeed, to), tomato.frames(), hurt));
}

void VU5BattleLayer::heartBlade(int variant, Point point) {
    if (variant < 0 || variant > 3)
        return;
    // Variant 1 has one frame fewer than the others and a slightly shorter time. The pictures are
    // numbered from 1, so variant 0 uses "heartBlade1_".
    const bool brief = variant == 1;
    Effect{*this, fmt::format("heartBlade{}_", variant + 1), brief ? 6 : 7, brief ? 0.1f : 0.11f}.restoring().play(
        point);
}

void VU5BattleLayer::dragonFromSky(Point point, float flightTime) {
    // The dive starts 200 above the map's height at the goal's own x, so it falls straight down.
    // The flight time is not scaled here.
    Sprite* dive =
        Effect{*this, "dragonWave", 6, 0.1f}.realTime().standing().scale(0.8f).loop({point.x, map->mapHeight + 200});
    dive->runAction(act::sequence(act::moveTo(flightTime, point), act::removeSelf()));
}

void VU5BattleLayer::critalSwordEffect(Point point, int zOrder, bool secondSet, float delay) {
    // One picture series holds both sets: frames 1 to 4 for the first and 5 to 8 for the second.
    const int first = secondSet ? 5 : 1;
    Effect{*this, "critalSwordEffect", first + 3, 0.3f}
        .from(first)
        .realTime()
        .order(zOrder)
        .scale(0.85f)
        .delayed(delay)
        .sound(sound::BattleSword)
        .play(point, act::sequence(sway(0.3f, {0, 8}, 3), act::fadeOut(0.2f)));
}

void VU5BattleLayer::bladeEffect2(int type, bool mirrored, Point point, bool backstab) {
    // The blade drifts forward for as long as its frames play. It is returned so that each caller
    // can still widen it or place a label by it.
    const auto stab = [&](const char* name, int last, float seconds, Point offset, float drift) {
        Sprite* blade = Effect{*this, name, last, seconds}.mirrored(mirrored).play(point + ahead(mirrored, offset));
        blade->runAction(act::moveBy(scaled(seconds), ahead(mirrored, {drift, 0})));
        return blade;
    };
    if (isOneOf(type, unit::Rogue, unit::Bandit, unit::Stalker)) {
        stab("rogueBlade", 3, 0.08f, {40, -24}, 15)->setScaleX(1.1f);
    } else if (type == unit::Assassin && !backstab) {
        // This branch must come before the next one, which takes whatever is left for the
        // Assassin, namely the backstab with its own sound and label.
        stab("rogueBlade", 3, 0.1f, {mirrored ? 47 : 48, -24}, 20)->setScaleX(1.1f);
    } else if (type == unit::Assassin) {
        VU5Sound::playOtherEffect(sound::BackStab);
        const Sprite* blade = stab("backstabEffect", 5, 0.1f, {20, -20}, 20);
        labelShow(blade->getPosition() + Point{0, 20}, statusLabel::Backstab);
    }
}

void VU5BattleLayer::bladeEffect(int type, bool mirrored, Point point, int level, bool wide) {
    // Only this group passes on the wide flag; the types below get the narrow trail whatever the
    // caller asks.
    if (isOneOf(type, unit::Fighter, unit::Swordman, unit::ShieldMan, unit::LightBlade))
        showSwordTrail(*this, "fighterBlade", mirrored, point, wide);
    else if (type == unit::Warrior)
        showSwordTrail(*this, "swordBlade", mirrored, point, false);
    else if (type == unit::Berserker)
        showSwordTrail(*this, level < 1 ? "fighterBlade" : "berserkBlade", mirrored, point, false);
    else if (type == unit::Bear)
        showSwordTrail(*this, "bearBlade", mirrored, point, false);
}

void VU5BattleLayer::fireBladeEffect(bool mirrored, Point point, bool wide) {
    showSwordTrail(*this, "fireBlade", mirrored, point, wide);
}

void VU5BattleLayer::earthFire(Point point, float delay) {
    Effect{*this, "earthFire", 7, 0.4f}
        .order(calZorder(point))
        .anchor({0.5f, 0.08f})
        .delayed(scaled(delay))
        .play(point);
    after(scaled(0.2f), [] { VU5Sound::playOtherEffect(sound::EarthFire); });
}

void VU5BattleLayer::chimeraFireRingEffect(Point point, float scale) {
    Effect{*this, "chimeraFireRingEffect"}.play(point, act::scaleTo(0.25f, scale));
}

void VU5BattleLayer::iceRingEffect(Point point, float diameter) {
    // The ring starts at the size of its picture and is given a diameter, whereas the frost ring
    // below starts from nothing and is given a radius.
    spreadRing(addMapSprite("iceRingEffect.png", point, 10), scaled(0.23f), diameter);
}

void VU5BattleLayer::frostRingEffect(Point point, int zOrder, float radius, float ringSpeed) {
    Sprite* ring = addMapSprite("iceCircle.png", point, zOrder);
    ring->setScale(0);
    // The time follows from the size and speed: a radius of 200 at speed 400 takes 0.25 and ends
    // 400 wide.
    spreadRing(ring, radius * 0.5f / ringSpeed, 2 * radius);
}

void VU5BattleLayer::aeroliteBallEffect(Point from, VU5Field* cell, float flightTime) {
    throwMeteor(*this, "aerolite", from, cell, flightTime, &Battle::aeroliteBombeEffect);
}

void VU5BattleLayer::aeroliteBombeEffect(Point point) {
    Effect{*this, "aeroliteEffect", 10, 0.8f}.play(point);
}

void VU5BattleLayer::demonAeroliteEffect(Point from, VU5Field* cell, float flightTime) {
    throwMeteor(*this, "starBall", from, cell, flightTime, &Battle::starBombEffect);
}

void VU5BattleLayer::lightingFullEffect(Point point) {
    Effect{*this, "lightBallEffect", 6, 0.35f}.play(point);
    Effect{*this, "lightBall"}.order(mapOrder::Effect + 1).scale(0.1f).play(point, act::scaleTo(scaled(0.35f), 1));
}

void VU5BattleLayer::attractSoulEffect(VU5UnitLayer* source, VU5UnitLayer* target) {
    if (!battleRunning)
        return;
    const Point staffTip = source->getPosition() + Point{0, source->getUnitHeight() + 15};
    // The target holds one green beam at a time, so the old one is removed before the pointer is
    // overwritten.
    discard(target->greenLine);
    target->greenLine = stretchBeam(*this, "attractSoulEffect", staffTip, target->getUnitCenter());
    target->greenLineOn = true;
    if (isAutoFight()) {
        // In an automatic fight the beam exists but stays hidden, and the source plays its usual
        // attack instead of holding the pose set below.
        target->greenLine->setVisible(false);
        source->attackAnimate(getShift());
        return;
    }
    // Running actions and frames are stopped first, or they would go on to replace the fixed
    // picture.
    source->stopAllActions();
    source->stopAnimate();
    source->image->setSpriteFrame("necromancer_attack3.png");
}

void VU5BattleLayer::purpleSoulEffect(VU5UnitLayer* source, VU5UnitLayer* target) {
    const Point hand =
        source->getPosition() + ahead(source->isFlipped(), {30, static_cast<int>(source->getUnitHeight() / 2)});
    // Unlike the green beam, this one belongs to the source, so a source has one purple beam
    // whichever target it points at.
    discard(source->purpleLine);
    source->purpleLine = stretchBeam(*this, "purpleLineEffect", hand, target->getUnitCenter());
}

void VU5BattleLayer::ultraStarAnimate(Point point, Node* parent) {
    attachOnce(*parent, "ultrastar", 15, 1, point, 0);
}

void VU5BattleLayer::evolveAnimate(int index) {
    lightUp(evolveCircles[index], "evolveCircle_light", 18, 1.2f);
}

void VU5BattleLayer::magicLightAnimate(int index) {
    lightUp(magicCircleLights[index], "magicCircle_light", 19, 1.3f);
}

void VU5BattleLayer::pirateWaterAnimate(Sprite* sprite) {
    constexpr int FlightTag = 1;
    // The tag sets the endless loop apart from other actions on the sprite, so it can be found
    // again.
    sprite->runAction(loopFrames("pirateWaterEffectFly", 5, scaled(0.4f))->setTag(FlightTag));
}

void VU5BattleLayer::avengePieceAnimate(Sprite* sprite) {
    sprite->runAction(act::repeatForever(act::sequence(sway(scaled(0.3f), {0, 3}, 1), sway(scaled(0.3f), {0, -3}, 1))));
}

void VU5BattleLayer::burningEarthEffect() {
    Effect{*this, "burnEarthMask", 5, 0.6f}.play({750, 450});
}

float VU5BattleLayer::devilMeteorAnimte(VU5Field* cell) {
    // The fall time is returned so that the caller can time what follows the impact; the burst is
    // not started here.
    const float fallTime = scaled(1.2f);
    const Point goal = cell->getCenter();
    Sprite* meteor = Effect{*this, "devilMeteor", 3, 0.3f}.realTime().anchor({0.5f, 0.05f}).loop({goal.x, 1100});
    meteor->runAction(act::sequence(act::moveTo(fallTime, goal), act::removeSelf()));
    return fallTime;
}

float VU5BattleLayer::devilMeteorBombEffect(VU5Field* cell) {
    constexpr float BlastTime = 0.3f;
    Effect{*this, "devilMeteorBombEffect", 4, BlastTime}.anchor({0.5f, 0.05f}).play(cell->getCenter());
    // The effect gets the plain time, and the caller gets the scaled one to wait for.
    return scaled(BlastTime);
}
