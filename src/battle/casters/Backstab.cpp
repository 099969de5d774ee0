/*
 * Carries out the dash attack of a rogue. The real unit fades and is marked as stealing, a picture
 * of it runs through the target, and a ball launched at once but kept dormant deals the blow as
 * the picture passes. Whether the strike comes from behind is settled first, because it sets the
 * direction of the dash and allows the backstab bonus. The steps run on separate timers built from
 * Beat, so a change to one has to be matched in the others.
 */
#include "battle/casters/Casting.h"

using namespace casting;

namespace {

/// The times of a dash are multiples of this.
constexpr float Beat = 0.026f;
constexpr float Reach = 50;

// While killing, strikes alternate by attackCount: even ones come from behind. Otherwise two units
// that face the same way always give a strike from behind, and else the gifts give a chance: 15
// with gift 5, and 20 with gift 6 as well against a target at 70 percent hp or more.
bool strikesFromBehind(const VU5UnitLayer& rogue, const VU5UnitLayer& target) {
    if (rogue.killing)
        return rogue.attackCount % 2 == 0;
    if (rogue.isFlipped() == target.isFlipped())
        return true;
    const bool freshTarget = target.hp >= 0.7f * target.getHpMax();
    const int chance =
        (rogue.hasGift(unit::Assassin, 5) ? 15 : 0) + (rogue.hasGift(unit::Assassin, 6) && freshTarget ? 5 : 0);
    return VU5Dice::dice100(chance);
}

void vanish(const VU5BattleLayer& battle, VU5UnitLayer& rogue, bool left) {
    rogue.image->setTexture(rogue.getImageName() + "_attack1.png");
    rogue.image->runAction(act::fadeOut(battle.scaled(Beat)));
    rogue.hideSneakEffect();
    rogue.hideProgress();
    rogue.runAction(act::moveBy(battle.scaled(2 * Beat), ahead(left, {20, 0})));
    rogue.stealing = true;
}

/// A picture that appears, dashes through the target and is gone.
void dash(const VU5BattleLayer& battle, Sprite* picture, bool left, int opacity) {
    // Two beats, the time the real unit takes to step away in vanish, so the picture starts as the
    // unit finishes.
    const float start = battle.scaled(2 * Beat);
    picture->setOpacity(0);
    picture->runAction(
        act::sequence(act::delay(start), act::moveBy(battle.scaled(10 * Beat), ahead(left, {2 * Reach, 0}))));
    picture->runAction(act::sequence(act::delay(start), act::fadeTo(start, opacity), act::delay(4 * Beat),
                                     act::fadeOut(battle.scaled(4 * Beat)), act::removeSelf()));
}

/// Returns the middle of the figure as it sets out.
Point showDash(VU5BattleLayer& battle, const VU5UnitLayer& rogue, Point through, bool left) {
    // The dash covers twice Reach with the target in the middle: running right at a target at x
    // 400, it goes from 350 to 450.
    const Point start = through - ahead(left, {Reach, 0});
    Sprite* figure = battle.addMapSprite(rogue.getImageName() + "_attack1.png", start,
                                         VU5BattleLayer::calZorder(start, true), {0.5f, 0});
    figure->setScale(0.8333f);
    figure->setFlippedX(left);
    if (rogue.sneaking)
        figure->setColor({150, 150, 150});
    dash(battle, figure, left, rogue.sneaking ? 140 : 255);

    Sprite* shadow = battle.addMapSprite("shadow.png", start + ahead(left, {-4, 10}), 2);
    shadow->setScale(0.4f);
    dash(battle, shadow, left, 200);
    return start + Point{0, figure->getContentSize().height / 2};
}

void loadBackstab(VU5Ball& blow, const VU5UnitLayer& rogue) {
    // The rate is applied and cut to a whole number before the doubling: 100 at a rate of 1.5
    // gives 150, and 300 with TwinShadow.
    blow.damage = static_cast<int>(blow.damage * rogue.backstabRate);
    if (rogue.effectOn(equipEffect::TwinShadow)) {
        blow.damage *= 2;
        blow.ignoresDefense = true;
    }
    if (rogue.twinDaggers) {
        blow.cureLowTime = 0.6f;
        blow.cureLowRate = 50;
    }
    if (rogue.hasGift(unit::Assassin, 8) && VU5Dice::dice100(30))
        blow.ignoresDefense = true;
    if (rogue.hasGift(unit::Assassin, 9))
        blow.critRate += 200;
}

} // namespace

void VU5BattleLayer::fireSteal2(VU5UnitLayer* unit, VU5UnitLayer* target) {
    // The turn and the count both come before strikesFromBehind, which compares facings and reads
    // the parity of attackCount.
    unit->face(target->getUnitCenter());
    unit->addEnergy(unit->getEnergyAttack());
    ++unit->attackCount;
    const bool fromBehind = strikesFromBehind(*unit, *target);
    // From behind, the rogue runs the way the target faces; from the front, against it. A flipped
    // target struck from behind is therefore passed leftwards.
    const bool left = fromBehind == target->isFlipped();
    vanish(*this, *unit, left);

    VU5Ball* blow = launch(*this, unit->createBall(), unit->getUnitCenter());
    blow->target = target;
    blow->setLifetime(40);
    // The picture moves from beat 2 to beat 12, so beat 7 is when it crosses the target.
    keepDormant(blow, scaled(7 * Beat));

    const Point blade = showDash(*this, *unit, target->getPosition(), left);
    if (fromBehind && unit->hasBackstab) {
        loadBackstab(*blow, *unit);
        after(scaled(0.18f), [this, left, blade] { bladeEffect2(unit::Assassin, left, blade, true); });
    }
    after(scaled(2 * Beat), [type = unit->getType()] { VU5Sound::actionSound(type, actionMode::Steal); });

    unit->actionCount = 0;
    if (unit->teamAttacking)
        --unit->teamAttackState;
    // Ends the dash for the unit itself, after the blow has woken at about 0.18 scaled seconds.
    later(this, scaled(0.2f), unit, [](VU5UnitLayer* rogue) { rogue->fireStealOver(); });
    if (unit->killing)
        unit->killedUnits.add(target);
}
