/*
 * Casts the ice and water attacks. Each area attack pairs a picture with a damaging area whose
 * ball sleeps until the picture has got far enough, so both must be timed with the same scaled
 * delays. The blizzards share makeIceArea and addIcePatch, and both water attacks go through
 * raiseWave, differing in where they hit and where they are drawn. Strikes on slowed foes and
 * flying ice shards use launched balls instead of areas.
 */
#include "battle/casters/Casting.h"

using namespace casting;

namespace {

constexpr float PatchRadius = 75;
constexpr float PatchSeconds = 0.8f;

Sprite* addIcePatch(VU5BattleLayer& battle, Point point) {
    return battle.addMapSprite("blizzard1.png", point, VU5BattleLayer::calZorder(point) + 100, {0.75f, 0.23f});
}

Action* iceFall(const VU5BattleLayer& battle) {
    return frames("blizzard", 1, 11, battle.scaled(PatchSeconds));
}

// The radius is cut to a whole number: a scale of 1.3 gives 97 out of 97.5. The area is not yet in
// the battle, so the caller can still put its ball to sleep before adding it.
VU5Aoe* makeIceArea(VU5UnitLayer* caster, Point centre, float scale, float damage) {
    VU5Aoe* area = makeCircle(caster, centre, static_cast<int>(scale * PatchRadius), damage);
    area->carriedBall->ignoresDefense = area->carriedBall->countsBlizzard = true;
    setElement(area->carriedBall, damageKinds::Ice, hitEffects::Ice);
    return area;
}

// Patches take the three corners in turn, 0.15 apart before scaling. The patch with index 7 falls
// on corner 7 % 3 = 1 after 1.05. Each patch carries the full damage, so more patches mean more
// damage in total.
void showerIce(VU5BattleLayer& battle, VU5UnitLayer* caster, Point point, int patches, float damage) {
    constexpr Point Triangle[] = {{0, 0}, {15, 15}, {-15, 15}};
    VU5Sound::playOtherEffect(sound::Blizzard);
    for (int index = 0; index < patches; ++index)
        battle.fireBlizzardOnceAfter(battle.scaled(index * 0.15f), caster, point + Triangle[index % 3], true, damage);
}

// A frozen unit does not count, even if it is slow as well.
bool isChilled(const VU5UnitLayer* unit) {
    return unit->isSlow() && !unit->isFrozen();
}

void showWave(VU5BattleLayer& battle, int pirateLevel, Point foot) {
    switch (pirateLevel) {
    case 0: battle.smallWaterEffect(foot, 0); break;
    case 1: battle.waterEffect(foot); break;
    case 2: battle.fistWaterEffect(foot); break;
    default: battle.shipWaterEffect(foot);
    }
}

// Makes a ball of the pirate's current type just to read its damage. With the gift, in the two
// story chapters, a loaded damage of 100 becomes 125; elsewhere it stays 100.
float waveDamage(const VU5BattleLayer& battle, VU5UnitLayer* pirate) {
    const bool atSea = battle.mode == battleMode::Story && isOneOf(battle.chapter, chapters::Pirates, chapters::Sea);
    const int loaded = pirate->createBallWithType(pirate->getBallType())->damage;
    return atSea && pirate->hasGift(unit::Pirate, 2) ? loaded * 1.25f : loaded;
}

/// The wave hits round its centre and is drawn from its foot.
void raiseWave(VU5BattleLayer& battle, VU5UnitLayer* pirate, Point centre, Point foot) {
    const int level = pirate->getPirateLevel();
    const float rising = battle.scaled(0.1f);
    pirate->addEnergy(pirate->getEnergyAttack());
    pirate->attackAnimate(battle.getShift());

    // Grows with the level: level 2 gives a box of 118 by 70.
    VU5Aoe* wave = makeRectangle(pirate, centre, {88 + 15 * level, 60 + 5 * level}, waveDamage(battle, pirate));
    setElement(wave->carriedBall, damageKinds::Water, hitEffects::Water);
    // The ball wakes after the same time that the drawing below waits, so the hit and the picture
    // fall together.
    keepDormant(wave->carriedBall, rising);
    if (pirate->hasGift(unit::Pirate, 8))
        pirate->processBallCrit(wave->carriedBall);
    battle.aoes.add(wave);
    // Moves the picture only, since the area has already been placed by its own centre.
    if (battle.isPvp())
        foot.y -= 13;
    battle.after(rising, [&battle, level, foot] { showWave(battle, level, foot); });
}

} // namespace

void VU5BattleLayer::fireBlizzard(VU5UnitLayer* caster, Point point) {
    if (!isPvp())
        ultraBlue(caster->getUnitCenter());
    // The learned value, the intellect and the ice damage are summed once here, and every patch of
    // the shower gets that sum.
    const float damage = learnedValue(caster, skill::Blizzard) + (caster->getInt() + caster->getIceDemage());
    showerIce(*this, caster, point, caster->hasGift(unit::Wizard, 2) ? 10 : 8, damage);
}

// Differs from fireBlizzard in that the caller sets the number of patches and the damage is the
// caster's plain one.
void VU5BattleLayer::fireBlizzardInDungeon(VU5UnitLayer* caster, Point point, int count) {
    showerIce(*this, caster, point, count, caster->getDemage());
}

// The delay must already be scaled, as showerIce does, because it is used here as it comes.
// Without withArea the patch is only a picture.
void VU5BattleLayer::fireBlizzardOnceAfter(float delay, VU5UnitLayer* caster, Point point, bool withArea,
                                           float damage) {
    Sprite* patch = addIcePatch(*this, point);
    patch->setVisible(false);
    patch->runAction(act::sequence(act::delay(delay), act::show(), iceFall(*this), act::removeSelf()));
    if (!withArea)
        return;
    const float scale = caster->blizzardScale + (caster->hasGift(unit::Wizard, 7) ? 0.3f : 0);
    VU5Aoe* area = makeIceArea(caster, point, scale, damage);
    // 0.55 of the 0.8 fall is 0.44, so the area wakes a little past the middle of the patch's
    // animation.
    keepDormant(area->carriedBall, delay + scaled(0.55f * PatchSeconds));
    aoes.add(area);
}

// With lingering set, the patch is removed after 0.42 and its damaging area is booked for the same
// moment. Otherwise it does no damage: it plays the whole fall, sinks to z order 2, lies there for
// ten seconds and fades. It joins blizzards either way.
void VU5BattleLayer::fireBlizzardOnce(VU5UnitLayer* caster, Point point, bool lingering, float damage) {
    Sprite* patch = addIcePatch(*this, point);
    blizzards.add(patch);
    if (lingering) {
        patch->runAction(iceFall(*this));
        patch->runAction(act::sequence(act::delay(scaled(0.42f)), act::removeSelf()));
        addAreaAfter(*this, scaled(0.42f), makeIceArea(caster, point, caster->blizzardScale, damage));
    } else {
        patch->runAction(act::sequence(
            iceFall(*this), [patch] { patch->setLocalZOrder(2); }, act::delay(10), act::fadeOut(1), act::removeSelf()));
    }
}

void VU5BattleLayer::fireIceSlowAll(VU5UnitLayer* caster) {
    caster->addEnergy(caster->getEnergyAttack());
    // With no chilled foe the caster keeps the energy just gained, but neither swings nor has its
    // actionCount reset.
    if (!getEnemyArray(caster->side).findIf(isChilled))
        return;
    caster->attackAnimate(getShift());
    caster->actionCount = 0;
    later(this, scaled(0.2f), caster, [this](VU5UnitLayer* mage) {
        // Foes are filtered again when the blow lands, so those frozen or no longer slow by then
        // are passed over, and those chilled in the meantime are struck.
        for (VU5UnitLayer* foe : getEnemyArray(mage->side).filter(isChilled)) {
            VU5Ball* strike = launch(*this, mage->createBall(), foe->getUnitCenter())->setHost(mage);
            strike->target = foe;
            strike->hitEffectKind = hitEffects::Ice;
            strike->hitDelay = 20;
            iceChop(foe->getUnitCenter());
        }
    });
}

void VU5BattleLayer::fireIcePiece(int ballType, Point point, int count, float damage, float distance, VU5UnitLayer*,
                                  bool side) {
    VU5Sound::playOtherEffect(sound::IcePiece);
    for (int index = 0; index < count; ++index) {
        VU5Ball* shard = launch(*this, makeBall(ballType, side, damage), point);
        // Flight time grows with distance, which keeps the speed the same: a distance of 250 takes
        // 0.5 before scaling.
        flyOutward(shard, ringOffset(index, count, distance), scaled(distance / 500));
    }
}

void VU5BattleLayer::fireWater(VU5UnitLayer* caster, VU5Field* cell) {
    caster->face(cell->getCenter());
    raiseWave(*this, caster, cell->getCenter(), cell->getCenter() - Point{0, 26});
}

void VU5BattleLayer::fireWater2(VU5UnitLayer* caster, VU5UnitLayer* target) {
    caster->face(target->getCenter());
    // The hit is centred 10 below the middle of the target, while the picture stands 5 below its
    // position.
    raiseWave(*this, caster, target->getUnitCenter() - Point{0, 10}, target->getPosition() - Point{0, 5});
}
