/*
 * Runs the timed states that make a unit stronger, weaker or calmer: going berserk, the blast that
 * tints it, bursts, peace and killing. Going berserk takes two steps: berserk() starts the
 * animation and roar, and the scheduled berserkThread() turns the state on when the animation time
 * has passed. unBerserk() ends it and, in PvP, starts a rest during which berserk() refuses. Peace
 * overrides other states: startPeace() ends bloodthirst, burst and blast, and berserkBlast() does
 * nothing while peace lasts.
 */
#include "battle/unit/kinds/Kinds.h"

using namespace kinds;

namespace {

constexpr float BerserkRestTicks = 60;
constexpr int BurstRestTicks = 20;

bool isTrainersPet(const VU5UnitLayer& unit) {
    return isBetween(unit.getType(), unit::Hedgehog, unit::Bear);
}

/// The roar that hastens the towers around a berserker.
void roarSoon(VU5UnitLayer& berserker, float share) {
    VU5BattleLayer* battle = berserker.battle();
    // A radius of 0 is what a berserker with the third gift passes on, in place of 120. The PvP
    // roar takes no radius, so there the gift makes no difference here.
    const int radius = berserker.hasGift(unit::Berserker, 3) ? 0 : 120;
    const float time = berserker.getBerserkCount();
    // Position, side and cell are copied now because the callback runs 0.2 scaled seconds later,
    // when the berserker may have moved or gone. Outside PvP, a berserker without a cell still
    // shows the roar effect but hastens nothing.
    berserker.after(battle->scaled(0.2f),
                    [=, place = berserker.getPosition(), side = berserker.side, cell = berserker.currentField] {
                        battle->roarEffect(place);
                        if (battle->isPvp())
                            battle->berserkRoarPvP(side, time, share);
                        else if (cell)
                            battle->berserkRoar(cell, side, time, share, radius);
                    });
}

// The flash action is stopped before the colour is set, so that it can't go on changing the colour
// afterwards. Turning the tint off sets plain white, whatever colour the image had before the
// blast.
void tintBlasted(VU5UnitLayer& unit, bool on) {
    unit.blasting = on;
    unit.image->stopActionByTag(unitTag::HitFlash);
    unit.image->setColor(on ? Color{255, 150, 150} : Color::White);
}

} // namespace

void VU5UnitLayer::berserk(bool force) {
    if (cantBerserk)
        return;
    // A unit that is already berserk only gets its time refilled, with no new roar or animation.
    // With force set, the whole start is played again.
    if (berserking && !force) {
        berserkTime = getBerserkCount();
        return;
    }
    // The flag stays up until berserkThread() runs, so calls made during the animation can't stack
    // a second start or roar, even with force.
    if (berserkStarting)
        return;
    play(sound::Roar);
    berserkStarting = true;
    berserkAnimate();
    // The skill holds a percentage: a first number of 30 is passed on as a share of 0.3.
    if (const VU5Skill* roar = getLearnSkill(skill::RoarBerserk); roar && battle())
        roarSoon(*this, roar->getNumber1() / 100.0f);
}

void VU5UnitLayer::berserkAnimate() {
    image->stopAllActions();
    float seconds = 0.35f;
    // These two types have an angry animation of 14 frames. At game speed 1 it lasts 0.8 seconds,
    // and the flame appears halfway, after 0.4 seconds, at the same 0.8 / 14 seconds a frame.
    // Other types just wait 0.35 seconds.
    if (isType(unit::Berserker, unit::Barbarian)) {
        seconds = 0.8f / gameSpeed();
        image->runAction(
            act::sequence(framesInOrder(model.image + "_angry", {1, 2, 3, 4, 4, 5, 6, 7, 6, 7, 6, 7, 6, 7}, seconds),
                          [this] { idleAnimate(); }));
        berserkFlameAnimateAngry(seconds / 2, seconds / 14);
    }
    scheduleOnce(&VU5UnitLayer::berserkThread, seconds);
}

void VU5UnitLayer::berserkThread() {
    berserkStarting = false;
    berserking = true;
    // The extension is used up here: exchange() adds it to this berserk and leaves 0 for the next
    // one.
    berserkTime = getBerserkCount() + std::exchange(berserkExtension, 0);
    setShown(actionFlame, true);
}

void VU5UnitLayer::unBerserk() {
    setShown(actionFlame, false);
    berserking = false;
    // Outside PvP the unit may go berserk again at once. In PvP cantBerserk blocks it until
    // cantBerserkThread() has counted out the rest.
    if (!inPvp())
        return;
    cantBerserk = true;
    cantBerserkTime = 0;
    schedule(&VU5UnitLayer::cantBerserkThread, 0.1f);
}

void VU5UnitLayer::cantBerserkThread() {
    // Called every 0.1 seconds, this adds the game speed each time. At speed 1 the 60 ticks take
    // 60 calls, about 6 seconds; at speed 2 they take half as long.
    cantBerserkTime += gameSpeed();
    if (cantBerserkTime < BerserkRestTicks)
        return;
    unschedule(&VU5UnitLayer::cantBerserkThread);
    cantBerserk = false;
    cantBerserkTime = 0;
}

void VU5UnitLayer::berserkFlameAnimateAngry(float delay, float frameTime) {
    if (!actionFlame)
        return;
    actionFlame->stopAllActions();
    actionFlame->setVisible(false);
    actionFlame->runAction(act::sequence(
        act::delay(delay), act::show(), framesInOrder("berserkFlame_angry", {1, 2, 3}, 3 * frameTime),
        act::repeat(playFrames("berserkFlame_idle", 4, 4 * frameTime), 2), [this] { berserkFlameAnimateIdle(); }));
}

void VU5UnitLayer::berserkFlameAnimateIdle() {
    if (!actionFlame)
        return;
    actionFlame->stopAllActions();
    actionFlame->runAction(loopFrames("berserkFlame_idle", 4, 0.4f / gameSpeed()));
}

void VU5UnitLayer::berserkFlameAnimateAttack(bool left) {
    if (!actionFlame)
        return;
    actionFlame->stopAllActions();
    actionFlame->runAction(
        act::sequence(playFrames(left ? "berserkFlame_left" : "berserkFlame_right", 5, getAttackTime() / gameSpeed()),
                      [this] { berserkFlameAnimateIdle(); }));
}

// Gives close melee allies a bonus that grows with the roaring unit's level: level 5 gives 3 * 5 +
// 10 = 25. Allies must be within 150 of it, except in PvP, where distance doesn't count.
void VU5UnitLayer::berserkRoar() {
    for (VU5UnitLayer* ally : friends()) {
        if (!ally->isCloseMelee() || (!inPvp() && centreDistance(this, ally) > 150))
            continue;
        battle()->axeEffect(ally->getUnitCenter() + Point{0, 65}, ally->getLocalZOrder() + 1);
        ally->meleeDemage = 3 * getLevel() + 10;
        ally->roarTime = 100;
    }
}

void VU5UnitLayer::berserkBlast(float time, float share) {
    if (peace)
        return;
    berserkBlastRate = time;
    berserkBlastValue = share;
    tintBlasted(*this, true);
}

void VU5UnitLayer::unBerserkBlast() {
    berserkBlastRate = berserkBlastValue = 0;
    tintBlasted(*this, false);
}

void VU5UnitLayer::startBurst() {
    bursting = true;
    if (isType(unit::LoyalBow)) {
        burstTime = inPvp() ? 30 : 60;
        // Multiplying before dividing matters in whole numbers, since 6 / 5 alone would be 1. The
        // gift turns 30 into 36 and 60 into 72.
        if (getGiftLevel() >= 3)
            burstTime = burstTime * 6 / 5;
    } else if (isType(unit::GundamBow)) {
        burstTime = 50;
    } else if (isType(unit::LionHeart)) {
        burstTime = 46;
    } else if (isTrainersPet(*this) && getMaster()) {
        burstTime = static_cast<int>(master->petBurstTime);
        runAction(act::scaleTo(0.2f, 1.2f));
        image->setColor({255, 129, 129});
    }
}

// Ends the burst and starts its cooldown for any type. A trainer's pet also unlocks its master's
// energy, and regains normal size and colour unless it is bloodthirsty, in which case its look is
// left alone.
void VU5UnitLayer::endBurst() {
    bursting = false;
    burstTime = 0;
    burstCooldown = BurstRestTicks;
    if (!isTrainersPet(*this))
        return;
    if (master)
        master->energyLocked = false;
    if (!bloodthirsty) {
        runAction(act::scaleTo(0.2f, 1));
        image->setColor(Color::White);
    }
}

void VU5UnitLayer::startPeace(float time, float value) {
    peace = true;
    peaceTime = time;
    peaceValue = value;
    // Bloodthirst is ended before the burst because endBurst() doesn't restore a pet's size and
    // colour while bloodthirsty is set.
    if (bloodthirsty)
        endBloodthirsty();
    if (bursting)
        endBurst();
    unBerserkBlast();
}

void VU5UnitLayer::endPeace() {
    peace = false;
    peaceTime = peaceValue = 0;
}

void VU5UnitLayer::killingBegin() {
    killing = true;
}

void VU5UnitLayer::killingEnd() {
    killing = false;
    // The list is emptied at the end and not in killingBegin(), so each killing must be closed
    // here for the next to start with an empty list.
    killedUnits.clear();
}
