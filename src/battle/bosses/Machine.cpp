/*
 * Sets up a wide boss whose body is the existing bossParts scenery, and runs its missile volleys
 * on Hell difficulty. hellT01Thread counts down to a volley, then hands over to
 * hellMissileAttackThread, which picks one tower at a time and unschedules itself when the volley
 * is spent. The two share hellMissileTargets and hellMissilesLeft, which must be reset before each
 * volley.
 */
#include "battle/waves/WaveWorld.h"

using namespace waves;

void VU5BattleLayer::createT01(int power) {
    // The or keeps a hold that is already set, even in an endless stage.
    winHeld |= !stageEndless;
    VU5UnitLayer* machine = makeUnseenBoss(*this, power, {map->mapWidth / 2, 700}, -1);
    machine->machineForm = machine->missileMachine = machine->foreverWaveBoss = true;
    machine->bodyParts.addAll(bossParts);
    for (int col = 2; col <= 10; ++col)
        addHitBox(*this, machine, centreOf({col, 5}) + Point{0, 30});
    giveBossBar(*this, machine, "T-01");
}

void VU5BattleLayer::hellT01Thread() {
    if (isHalted() || !battleRunning || battleOver || difficulty != difficulties::Hell || !hellT01Flag)
        return;
    if (hellT01Time > 0) {
        hellT01Time -= getShift();
        return;
    }
    // The next countdown is set as the volley starts, so it also runs while missiles are still
    // falling.
    hellT01Time = static_cast<float>(randomSource().between(1500, 2000));
    // Emptying the list makes towers hit by the last volley eligible again.
    hellMissileTargets.clear();
    hellMissilesLeft = hellT01Value;
    schedule(&VU5BattleLayer::hellMissileAttackThread, 0.1f);
}

void VU5BattleLayer::hellMissileAttackThread() {
    constexpr int TicksPerMissile = 20;
    if (isHalted() || !battleRunning)
        return;
    if (hellMissilesLeft < 1 || battleOver)
        return unschedule(&VU5BattleLayer::hellMissileAttackThread);
    if (hellMissileTime < TicksPerMissile) {
        hellMissileTime += getShift();
        return;
    }
    hellMissileTime = 0;
    VU5UnitLayer* target = getHeallMissileTargets();
    // Running out of fresh towers ends the volley early, because zero makes the next tick
    // unschedule this method. A tower without a field uses up a missile but none is fired.
    hellMissilesLeft = target ? hellMissilesLeft - 1 : 0;
    hellMissileTargets.add(target);
    if (target && target->currentField)
        fireHellMissle(target->currentField, EnemySide);
}

// Leaves out towers already chosen in this volley, so no tower is picked twice before the list is
// cleared.
VU5UnitLayer* VU5BattleLayer::getHeallMissileTargets() {
    return ownSide->units
        .filter([this](const VU5UnitLayer* tower) {
            return !tower->isInvalidUnit() && !hellMissileTargets.contains(tower);
        })
        .random();
}

void VU5BattleLayer::fireHellMissle(VU5Field* cell, bool side) {
    constexpr int BlastRadius = 150;
    const Point impact = footOf(cell->getGridPos());
    const Point warning = impact + Point{0, 18};
    const float aimTime = scaled(0.5f);
    // The fall is timed at 750 map units per second, so a drop of 1500 units takes 2 seconds
    // before scaling.
    const float fallTime = scaled((map->mapHeight - impact.y) / 750);

    Sprite* range = addMapSprite("bulletRainRangePic.png", warning);
    range->setScale(0);
    // The picture grows to the blast's diameter of 300; one 200 wide would end at scale 1.5.
    // Growth plus delay equals the missile's flight time, so the marker goes as the missile lands.
    range->runAction(act::sequence(act::scaleTo(aimTime, 2 * BlastRadius / range->getContentSize().width),
                                   act::delay(fallTime), act::removeSelf()));
    Sprite* focus = addMapSprite("missileFocusEffect.png", warning, 20);
    focus->setOpacity(0);
    focus->runAction(act::sequence(act::fadeIn(aimTime), act::delay(fallTime), act::removeSelf()));

    // Impact and side are copied because this runs after the method has returned. The area itself
    // is given 0 damage; the strike comes from the payload's share of hp, 0.2.
    const auto explode = [this, impact, side] {
        VU5Aoe* blast = addArea(*this, impact, BlastRadius, 0, side);
        blast->blastKind = areaBlast::MissileBlast;
        VU5Ball& payload = *blast->carriedBall;
        payload.damageKind = damageKinds::Blast;
        payload.hitEffectKind = hitEffects::Ring;
        payload.ignoreBounds = payload.hpPercentStrike = true;
        payload.hpPercent = 0.2f;
    };
    addMapSprite("missileEffect.png", {impact.x, map->mapHeight}, mapOrder::Ball, FootAnchor)
        ->runAction(act::sequence(act::moveTo(aimTime + fallTime, impact), explode, act::removeSelf()));
}
