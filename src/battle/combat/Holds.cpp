/*
 * Takes units out of the fight with ice blocks, nets, freezes, faints, binds and fear, and
 * switches a guard's halo. The ice and spider net methods share encase, which wraps the prisoner
 * in a new unit of the opposite side. That prison joins the unit lists at once or, through
 * exposeAfter, some time later, and from then on the prisoner's friends can find it among their
 * enemies. The other methods choose units from the side lists or a given list and set the state
 * directly on them.
 */
#include "battle/combat/Combat.h"

#include "scenes/guide/VU5GuideEngine.h"

using namespace combat;

namespace {

/// Locks a unit into a new ice block or net, which its friends must break once it is in their enemies' list.
VU5UnitLayer* encase(VU5BattleLayer& battle, VU5UnitLayer& prisoner, int type, int power, int zOffset = 1) {
    // Set for nets as well as for ice, so this flag alone does not tell which kind of prison holds
    // the unit.
    prisoner.frozenInIce = true;
    prisoner.untouchable = true;
    prisoner.stopAnimate();
    // The prison gets the side opposite to the prisoner's, which is why exposeAfter can use the
    // friend list of the prison where frozeUnit2 uses the enemy list of the prisoner.
    auto* prison = VU5UnitLayer::create(type, 1, power, !prisoner.side, true);
    prison->prisoner = &prisoner;
    prison->setPosition(prisoner.getPosition() - Point{0, 8});
    battle.mapNode->addChild(prison, prisoner.getLocalZOrder() + zOffset);
    return prison;
}

// The flag and the value go in before reset, so that reset already finds them.
void setHitPoints(VU5UnitLayer& prison, int hp) {
    prison.useFirmHp = true;
    prison.setFirmHpBasic(hp);
    prison.reset();
}

// Until the time is up the prison stands on the map without being in the side's list. The callback
// keeps a reference to the battle and reads the side when it fires.
void exposeAfter(VU5BattleLayer& battle, float seconds, VU5UnitLayer* prison) {
    battle.afterFor(battle.scaled(seconds), prison,
                    [&battle](VU5UnitLayer* ready) { battle.getFriendArray(ready->side).add(ready); });
}

} // namespace

void VU5BattleLayer::frozeUnit(VU5UnitLayer* unit, int power) {
    // Immunity is checked before the sound and the block, so an immune unit shows no sign of the
    // attempt.
    if (unit->effectOn(equipEffect::IcePoisonImmune))
        return;
    VU5Sound::playOtherEffect(sound::Frozen);
    exposeAfter(*this, 1, encase(*this, *unit, unit::IceBlock, power));
}

void VU5BattleLayer::frozeUnit2(VU5UnitLayer* unit, int hp) {
    if (unit->effectOn(equipEffect::IcePoisonImmune))
        return;
    VU5Sound::playOtherEffect(sound::Frozen);
    // The offset of 5 draws this block further in front of the prisoner than the usual 1. It can
    // be attacked at once, since it joins the enemy list without a delay.
    VU5UnitLayer* block = encase(*this, *unit, unit::IceBlock, 1, 5);
    setHitPoints(*block, hp);
    getEnemyArray(unit->side).add(block);
}

void VU5BattleLayer::frozeUnit3(VU5UnitLayer* unit, int hp, float life) {
    constexpr int IceSealTip = 34;
    VU5Sound::playOtherEffect(sound::Frozen);
    VU5UnitLayer* block = encase(*this, *unit, unit::IceBlock, 1);
    setHitPoints(*block, hp);
    getEnemyArray(unit->side).add(block);
    // The life is stored in hundredths, in step with the thread's interval of 0.01 seconds: a life
    // of 3 becomes 300.
    block->iceLife = life * 100;
    block->schedule(&VU5UnitLayer::frozenIceLifeThread, 0.01f);
    if (claimOnce("guidebingfengyding"))
        holdForLesson(lesson::TipPicture, IceSealTip, 0.5f);
}

void VU5BattleLayer::spiderNetUnit(VU5UnitLayer* unit) {
    VU5UnitLayer* net = encase(*this, *unit, unit::SpiderNet, 1);
    net->netOnUnit = true;
    setHitPoints(*net, 10000);
    net->idleAnimate();
    // The net is a child of the map node and not of the unit, so it stays visible when the unit is
    // hidden.
    unit->setVisible(false);
    exposeAfter(*this, 0.5f, net);
}

void VU5BattleLayer::puckNetAnimate(VU5UnitLayer* thrower, VU5UnitLayer* flyer, float time) {
    constexpr float NetSpeed = 550;
    // A distance of 275 takes 0.5 seconds before scaling. The same time is used to foresee where
    // the flyer will be, so the net and its target arrive together.
    const float seconds = scaled(distanceBetween(*thrower, *flyer) / NetSpeed);
    addMapSprite("puckNetEffect1.png", thrower->getUnitCenter(), mapOrder::Effect)
        ->runAction(act::sequence(act::moveTo(seconds, flyer->getUnitCenterAfterTime(seconds)), act::removeSelf()));
    // The flyer is held from the moment of the throw, not from the landing, which keeps it from
    // leaving the spot the net was aimed at.
    flyer->netted = true;
    flyer->netTime = time;
    flyer->stationary = flyer->dodgeBlocked = true;
    afterFor(seconds, flyer, [this](VU5UnitLayer* caught) {
        // The flyer may die while the net is in the air, so this has to be asked on landing.
        if (!caught->isDead())
            caught->monsterBeNet(getShift());
    });
}

void VU5BattleLayer::nova(VU5UnitLayer* caster) {
    VU5Sound::playOtherEffect(sound::Nova);
    showSpreadingRing(*this, "novaRing.png", caster->getUnitCenter());
    for (VU5UnitLayer* enemy : getEnemyArray(caster->side)) {
        if (caster->isInRange(enemy, actionMode::Ranged))
            enemy->frozenWithTime(120);
    }
}

void VU5BattleLayer::fireJueduiLingdu(VU5UnitLayer* caster, float time, float radius) {
    // An empty circle yields no victim, and then zeroCount keeps its value, so the attempt costs
    // the caster nothing.
    if (VU5UnitLayer* victim = unitsAround(getEnemyArray(caster->side), caster->getUnitCenter(), radius).random()) {
        caster->zeroCount = 0;
        victim->frozenWithTime(static_cast<int>(time), true);
    }
}

void VU5BattleLayer::iceFrostBomb(VU5UnitLayer* caster, float radius) {
    for (VU5UnitLayer* enemy : getValidTargets(caster)) {
        if (distanceBetween(*caster, *enemy) <= radius)
            enemy->addFrost(1);
    }
}

void VU5BattleLayer::faintRange(VU5UnitLayer* unit, float radius, float time) {
    for (VU5UnitLayer* enemy : unitsAround(getEnemyArray(unit->side), unit->getUnitCenter(), radius)) {
        // Units not bound to a cell are passed over even when they stand inside the radius.
        if (enemy->cellBound)
            enemy->faint(time, true);
    }
}

UnitList VU5BattleLayer::getBindControlTargets(VU5UnitLayer* caster) {
    // Leaves out units that cannot be touched, have a master or are no ordinary fighters. The
    // forcedFaint test also drops those bindControl already holds, so they are not offered twice.
    return getEnemyArray(caster->side).filter([](const VU5UnitLayer* enemy) {
        return !enemy->untouchable && !enemy->hasMaster && !enemy->isGhostOrCopy() && !enemy->rebornUnit &&
               !enemy->forcedFaint &&
               !enemy->isType(unit::SpiderNet, unit::SpiderEgg, unit::Trigger, unit::Bonfire, unit::DemonCircle);
    });
}

void VU5BattleLayer::bindControl(const UnitList& units, int type, float time) {
    for (VU5UnitLayer* unit : units) {
        if (!unit->isType(type))
            continue;
        unit->faint(time);
        // Only the end of the faint lifts the bind.
        if (!unit->fainted)
            continue;
        // Besides marking the bind, this flag takes the unit out of later getBindControlTargets
        // results.
        unit->forcedFaint = true;
        unit->stopActionsAndAnimation();
        unit->stationary = true;
        unit->stunned = true;
    }
}

void VU5BattleLayer::fireFear(VU5UnitLayer*, const UnitList& targets, float time) {
    for (VU5UnitLayer* target : targets) {
        // The new time replaces what was left of an earlier fear, even if that was longer.
        target->scaryTime = time;
        target->showScaryEffect();
    }
}

void VU5BattleLayer::guardHalo(VU5UnitLayer* guard, bool on) {
    // The reach follows the action mode the guard has at the moment of the call.
    const int reach = guard->realActionMode();
    for (VU5UnitLayer* mate : getFriendArray(guard->side)) {
        if (guard->isInRange(mate, reach))
            mate->guardHaloed = on;
    }
}
