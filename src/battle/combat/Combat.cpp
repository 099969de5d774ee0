/*
 * Supplies the small steps that attacks and hit rules build on: finding units in a circle,
 * launching and turning shots, placing blasts and hurting the base. A shot gets its place and
 * origin before it joins the battle, and its flight is an action with a fixed speed. Blasts are
 * areas whose carried ball holds side, damage and kind, and they are returned so that the caller
 * can adjust them further.
 */
#include "battle/combat/Combat.h"

#include "battle/input/ControlSteps.h"
#include "model/item/VU5ItemInfo.h"
#include "util/CsvTools.h"

namespace combat {

// A unit exactly on the radius counts as inside.
UnitList unitsAround(const UnitList& units, Point centre, float radius) {
    return units.filter([&](const VU5UnitLayer* unit) {
        return !unit->untouchable && unit->getUnitCenter().distance(centre) <= radius;
    });
}

void launchFrom(VU5BattleLayer& battle, VU5Ball& ball, Point start, int zOrder) {
    ball.image->setPosition(start);
    // The origin stays behind as the launch point; pushes and bounces later take their direction
    // from it.
    ball.origin = start;
    battle.addBall(&ball, zOrder);
}

Action* flightAlong(const VU5BattleLayer& battle, const VU5Ball& ball, Point direction) {
    const float length = battle.getMaxDistance();
    // The time follows from the distance, which keeps the speed even: 1600 at speed 800 and shift
    // 2 takes 1 second. The length of the given direction does not matter.
    return act::moveBy(length / (ball.getSpeed() * battle.getShift()), direction.normalized() * length);
}

void pointAlong(VU5Ball& ball, Point direction) {
    if (!ball.needRotate())
        return;
    const float rotation = rotationAlong(direction);
    ball.image->setRotation(rotation);
    // A picture turned by more than 90 degrees would stand on its head, so it is flipped.
    if (ball.needFlip())
        ball.image->setFlippedY(std::abs(rotation) > 90);
}

Point leadPoint(const VU5BattleLayer& battle, const VU5UnitLayer& shooter, const VU5UnitLayer& target) {
    constexpr float UsualShotSpeed = 800;
    // A target 400 away is aimed at where it will be in 400 / 800 + 0.1 = 0.6 seconds, before
    // scaling.
    return target.getUnitCenterAfterTime(battle.scaled(distanceBetween(shooter, target) / UsualShotSpeed + 0.1f));
}

void markReach(VU5Ball& ball, const VU5UnitLayer& shooter) {
    (shooter.isRange() || shooter.isType(unit::Battery) ? ball.isRanged : ball.isMeleeHit) = true;
}

bool isGiftedGhost(const VU5UnitLayer& shooter) {
    return shooter.phantom && shooter.master && shooter.master->getGiftLevel() >= 5;
}

void marchOnAfterAttack(const VU5BattleLayer& battle, VU5UnitLayer& attacker) {
    // Both conditions are read when the blow starts, not when the delay has run out.
    if (!attacker.stationary && !attacker.taunted)
        attacker.after(battle.scaled(attacker.getAttackTime()), [&attacker] { attacker.continueMarch(); });
}

VU5Aoe* addBlast(VU5BattleLayer& battle, bool side, const Blast& blast) {
    VU5Aoe* area = battle.fireAoeOnPosition(nullptr, areaMode::Everyone, blast.centre);
    // Radius and damage lose their fractions here.
    area->radius = static_cast<int>(blast.radius);
    VU5Ball& ball = *area->carriedBall;
    ball.isOwn = side;
    ball.damage = static_cast<int>(blast.damage);
    ball.damageKind = blast.damageKind;
    ball.hitEffectKind = blast.hitEffect;
    return area;
}

VU5Aoe* addBlast(VU5BattleLayer& battle, VU5UnitLayer& host, const Blast& blast) {
    VU5Aoe* area = addBlast(battle, host.side, blast);
    area->carriedBall->setHost(&host);
    return area;
}

Sprite* showSpreadingRing(VU5BattleLayer& battle, const std::string& picture, Point centre) {
    Sprite* ring = battle.addMapSprite(picture, centre, mapOrder::Effect);
    ring->setScale(0.01f);
    ring->runAction(act::scaleTo(0.3f, 2));
    // Runs beside the widening: 0.2 seconds of waiting and 0.1 of fading end together with its
    // 0.3.
    ring->runAction(act::sequence(act::delay(0.2f), act::fadeOut(0.1f), act::removeSelf()));
    return ring;
}

void awardSecretTwice(VU5BattleLayer& battle, int secret, int itemId, Point dropAt) {
    battle.addItem(itemId, true, dropAt);
    battle.addItem(itemId, true, dropAt);
    announceSecret(battle, secret, VU5ItemInfo::getItemName(itemId) + "x2");
}

void damageBase(VU5BattleLayer& battle, int damage, bool revivable) {
    // Read before the damage is taken. While a revive is on offer, further hits must not open a
    // second offer or lose the battle.
    const bool reviveOnOffer = battle.paused && battle.getHP() <= 0;
    if (damage > 0) {
        battle.setHP(battle.getHP() - damage);
        battle.updateHp();
    }
    if (battle.getHP() > 0 || reviveOnOffer)
        return;
    // A revive needs all four: a hit that allows it, a tool in stock, no dungeon and a chance
    // left.
    if (revivable && battle.getUseToolCount(tool::Revive) > 0 && !battle.isDungeon && battle.rebornChances > 0) {
        battle.showRebornLayer();
        battle.battlePause();
        battle.paused = true;
    } else {
        battle.losePending = true;
    }
}

} // namespace combat
