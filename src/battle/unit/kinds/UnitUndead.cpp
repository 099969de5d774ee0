/*
 * Runs the special states of bandits, skeletons, bosses and ghosts, and the skeleton curse laid on
 * other units. A state is usually opened by a method that sets flags and a picture, and closed by
 * a timer, a thread or a matching end method that undoes them. Several states share the body
 * image, its opacity and the invulnerable flag, so an end method has to leave these fit for normal
 * play. Monsters that were halted go on through continueMarch, after their new position or model
 * is in place.
 */
#include "battle/unit/kinds/Kinds.h"

using namespace kinds;

namespace {

constexpr int SneakOpacity = 140;
constexpr int PrisonersPerCast = 3;
constexpr int PrisonPower = 30;

float drawBlinkDistance(const VU5UnitLayer& blinker) {
    // Tested first, so a crab does not get the shorter range of the BlinkMage. For the others a
    // roll of 2 gives 360, and the BlinkMage cuts that to 216.
    if (blinker.isCrab)
        return 201 + VU5Dice::below(400);
    const int distance = 300 + 30 * VU5Dice::below(4);
    return blinker.isType(unit::BlinkMage) ? distance * 0.6f : distance;
}

void landFromBlink(VU5UnitLayer& blinker, int pathIndex, Point landing) {
    constexpr int RingRadius = 150;
    VU5BattleLayer& battle = *blinker.battle();
    blinker.stand();
    // Set before the march resumes, so that the monster heads for the next point of the road and
    // not for one it has jumped over.
    blinker.pathIndex = pathIndex;
    blinkTo(blinker, landing);
    blinker.continueMarch();
    if (!blinker.isType(unit::BlinkMage) || battle.difficulty != difficulties::Hell)
        return;
    battle.iceRingEffect(landing, RingRadius);
    // The third value is the damage, as in explode, and it is 0 here: the ring freezes through the
    // freezeTime of its ball.
    combat::addBlast(battle, blinker, {landing, RingRadius, 0, damageKinds::Ice, hitEffects::Ice})
        ->carriedBall->freezeTime = 20;
}

void puffBlackSmoke(VU5UnitLayer& unit) {
    unit.battle()->blackSmoke(unit.getPosition(), unit.getLocalZOrder() + 1);
}

void setCharging(VU5UnitLayer& knight, bool on) {
    knight.skeletonCharging = on;
    knight.walkAnimate();
    knight.marchSet();
}

/// What the necromancer gets out of a skeleton that he sends to its end.
void serveMaster(VU5UnitLayer& skeleton, VU5UnitLayer& master, VU5UnitLayer* target, float runSeconds) {
    // While the master's ultra is feeding, half of the skeleton's present hp and half of its
    // damage go to him: 300 hp and 40 damage add 150 and 20.
    if (master.soulFeeding) {
        master.soulFedHp += skeleton.hp / 2;
        master.soulFedDamage += skeleton.getDemage() * 0.5f;
    }
    if (!master.hasGift(unit::Necromancer, 5))
        return;
    // The curse comes a little after the explosion: a run of 2 seconds puts it at 2.2. The gift
    // level is read now, when the skeleton sets out.
    later(skeleton.battle(), runSeconds * 1.1f, target, [lasting = master.getGiftLevel() >= 10](VU5UnitLayer* victim) {
        victim->cursed = true;
        victim->curseLasting = lasting;
        victim->showCurseEffect();
    });
}

void explode(VU5UnitLayer& skeleton) {
    skeleton.stunned = false;
    // Just a mark at this point; the skeleton's side, place and soulDamage are still read for the
    // blast below.
    skeleton.removed = true;
    skeleton.greenLineOn = false;
    discard(skeleton.greenLine);
    combat::addBlast(
        *skeleton.battle(), skeleton.side,
        {skeleton.getUnitCenter(), 75, static_cast<float>(skeleton.soulDamage), damageKinds::Blast, hitEffects::Ring})
        ->blastKind = areaBlast::Skeleton;
}

} // namespace

// ---- Bandits

void VU5UnitLayer::blink() {
    play(sound::Blink);
    battle()->blinkAnimation(getUnitCenter());
    --blinkLeft;
    float distance = drawBlinkDistance(*this);
    Point from = getPosition();
    // Follows the bends of the road. With 360 to go and a first leg of 200, 160 are left, and a
    // next leg of 300 is long enough, so the landing lies 160 along it. If the road ends first, no
    // landing is booked.
    for (int next = pathIndex + 1; next < std::ssize(path); ++next) {
        const Point leg = path[next] - from;
        if (leg.length() >= distance) {
            after(0.1f / gameSpeed(), [this, next, landing = from + leg.normalized() * distance] {
                landFromBlink(*this, next - 1, landing);
            });
            return;
        }
        distance -= leg.length();
        from = path[next];
    }
}

bool VU5UnitLayer::isReadyToClaw() const {
    return !isFrozenInSpace(*this) && clawTicks >= 1000;
}

void VU5UnitLayer::gangFogThread() {
    const VU5Field* cell = battle() ? getCurrentField() : nullptr;
    // The count rises inside the condition, and just when the cell is in fog. Leaving the fog
    // pauses it without a reset; at speed 1 it takes 100 ticks.
    if (!cell || !cell->isInFog() || (gangFogCount += gameSpeed()) < 100)
        return;
    unschedule(&VU5UnitLayer::gangFogThread);
    gangChange();
    battle()->thunderTotemsAttack(this);
}

void VU5UnitLayer::gangChange() {
    stand();
    playOnBody(*this, playFrames("gangboss_angry", 10, 1 / gameSpeed()));
    scheduleOnce(&VU5UnitLayer::gangChangeAfterAngry, 1 / gameSpeed());
}

void VU5UnitLayer::gangChangeAfterAngry() {
    puffBlackSmoke(*this);
    // The model changes first, so that getImageName below names the new body.
    changeModel();
    image->setTexture(getImageName() + "_walk1.png");
    continueMarch();
    immuneCrash = immuneSlow = immuneFreeze = true;
}

void VU5UnitLayer::black() {
    stand();
    invulnerable = untouchable = true;
    // Ten rounds of 0.5 seconds fill the 5 seconds of the timer below, and the boss cannot be
    // harmed until it fires.
    playOnBody(*this, act::repeat(framesInOrder("gangboss_angry", {1, 2, 3, 4, 5}, 0.5f), 10));
    scheduleOnce("black", 5, [this](auto...) {
        puffBlackSmoke(*this);
        invulnerable = untouchable = false;
        model.copyFromModel(*global().getModel(unit::GangBossBlack));
        continueMarch();
        remitFlat = 500;
    });
}

// ---- The skeleton curse

int VU5UnitLayer::getSkeletonType() const {
    // The first match wins, so the unit types named here and below take precedence over the
    // broader class tests.
    if (isType(unit::ShieldMan, unit::Guard))
        return unit::SkeletonShielded;
    if (isType(unit::Cavalry, unit::Hammerman, unit::HolyKnight, unit::DragonKnight, unit::DwarfCreater))
        return unit::SkeletonHelmeted;
    if (isArcher())
        return unit::SkeletonArcher;
    if (isMage() || isPriest())
        return unit::SkeletonMage;
    return isRogue() ? unit::SkeletonRogue : unit::SkeletonFighter;
}

void VU5UnitLayer::skeletonBegin(float time, float damage) {
    // The time comes in hundredths of a second. Half of it is the number of 0.02 second ticks at
    // speed 1: 400 becomes 200 ticks, or 4 seconds.
    skeletonTime = time * 0.5f;
    demage(static_cast<int>(damage));
    // Made once per unit and kept, since skeletonEnd just hides it.
    if (!skeletonSprite) {
        const std::string& bones = global().getModel(getSkeletonType())->image;
        loadSheet(bones);
        skeletonSprite = attachSprite(*this, bones + "_idle1.png", image->getPosition(), overBody(*this, 0),
                                      image->getAnchorPoint());
        skeletonSprite->setScale(image->getScale());
        skeletonSprite->setFlippedX(isFlipped());
    }
    skeletonSprite->setVisible(true);
    schedule(&VU5UnitLayer::skeletonThread, 0.02f);
}

void VU5UnitLayer::skeletonThread() {
    skeletonTime -= gameSpeed();
    if (skeletonTime <= 0)
        return skeletonEnd();
    // Fades between flesh and bones in a cycle of 100. A remainder of 0 gives 255, 25 gives 127
    // and 50 gives 0, and the bones get the rest up to 255.
    const int flesh = std::abs(static_cast<int>(skeletonTime) % 100 - 50) * 255 / 50;
    image->setOpacity(flesh);
    skeletonSprite->setOpacity(255 - flesh);
    skeletonSprite->setFlippedX(isFlipped());
}

void VU5UnitLayer::skeletonEnd() {
    unschedule(&VU5UnitLayer::skeletonThread);
    skeletonTime = 0;
    setShown(skeletonSprite, false);
    // A sneaking unit goes back to its faint look and not to full opacity.
    image->setOpacity(sneaking ? SneakOpacity : 255);
}

// ---- Skeletons

void VU5UnitLayer::skeletonChargeBegin() {
    skeletonChargeCount = 0;
    setCharging(*this, true);
}

void VU5UnitLayer::skeletonChargeEnd() {
    skeletonChargeTime = 0;
    setCharging(*this, false);
}

void VU5UnitLayer::skeletonChainBroken() {
    if (!chainNode)
        return;
    chainNode->stopAllActions();
    chainNode->runAction(act::sequence(playFrames("skeletonChainEffecBroken", 3, 0.2f), act::removeSelf()));
    // Dropped at once, while the sprite still plays its last frames and removes itself; a second
    // call then does nothing.
    chainNode = nullptr;
}

void VU5UnitLayer::skeletonSoulMoveToBomb(VU5UnitLayer* target) {
    constexpr float PixelsPerSecond = 250;
    if (!target)
        return;
    // Taken once at the start, so the skeleton runs to where the target stood even if it moves on.
    const Point goal = target->getPosition();
    const float seconds = getPosition().distance(goal) / PixelsPerSecond;
    soulRunning = invulnerable = stunned = true;
    stopAllActions();
    face(goal);
    if (isType(unit::SkeletonKnight))
        skeletonCharging = true;
    walkAnimate();
    if (master)
        serveMaster(*this, *master, target, seconds);
    // The cell is freed before the run, but just if it still holds this skeleton, so that another
    // unit placed there is not wiped out.
    if (currentField && currentField->tower.get() == this) {
        currentField->tower = nullptr;
        currentField->hasTower = false;
    }
    runAction(act::moveTo(seconds, goal));
    scheduleOnce("explode", seconds, [this](auto...) { explode(*this); });
}

// ---- The skeleton king

void VU5UnitLayer::skeletonKingRebornAfterTime() {
    const float seconds = 0.8f / gameSpeed();
    battle()->rebornSkeletonEffect(getPosition(), 1);
    setVisible(true);
    image->runAction(act::fadeIn(seconds));
    scheduleOnce(&VU5UnitLayer::skeletonKingRebornAfterTime2, seconds);
}

void VU5UnitLayer::skeletonKingRebornAfterTime2() {
    // The king strikes those around him when the fade-in is over, and his protection is lifted in
    // this same step.
    battle()->faintRange(this, 200, 80);
    continueMarch();
    image->setOpacity(255);
    untouchable = invulnerable = false;
}

bool VU5UnitLayer::isReadyToBonePrison() const {
    return isDue(*this, bonePrisonCount, 1000);
}

void VU5UnitLayer::bonePrisonAfterTime() {
    bonePrisonAnimate();
}

void VU5UnitLayer::bonePrisonAnimate() {
    for (VU5UnitLayer* tower : getTargetsWillBeBonePrison())
        tower->createBonePrison();
}

UnitList VU5UnitLayer::getTargetsWillBeBonePrison() const {
    // Prisoners are left out because createBonePrison overwrites the bonePrison pointer, and the
    // first prison would then be lost to unBonePrison.
    UnitList free = enemies().filter([](VU5UnitLayer* tower) {
        return !tower->isDisregard() && !tower->onTree && !tower->inBonePrison && !tower->isSummonedPet &&
               !tower->rebornUnit && !tower->isCopy;
    });
    return drawFrom(free, PrisonersPerCast);
}

void VU5UnitLayer::createBonePrison() {
    VU5UnitLayer* prison = casting::placeMonster(*battle(), unit::Blank, PrisonPower, getPosition() - Point{0, 5});
    prison->setLocalZOrder(VU5BattleLayer::calZorder(prison->getPosition()) + 5);
    prison->isBonePrison = prison->stationary = prison->fixedZOrder = true;
    prison->concealed = false;
    // The prison and its prisoner point at each other. unBonePrison ends the prison by taking its
    // hp and then drops the tower's pointer.
    prison->prisoner = this;
    bonePrison = prison;
    inBonePrison = true;
    playOnBody(*prison, playFrames("bonePrison_", 5, 0.25f / gameSpeed()));
}

void VU5UnitLayer::unBonePrison() {
    inBonePrison = false;
    if (bonePrison)
        bonePrison->hp = 0;
    bonePrison = nullptr;
}

void VU5UnitLayer::bonePrisonDieAnimate() {
    playOnBody(*this, frames("bonePrison_", 5, 9, 0.4f / gameSpeed()));
}

// ---- The nether world

bool VU5UnitLayer::isReadyToRebornKnight() const {
    // The raises are spread evenly over the health bar. With 3 in total and 1000 hp they fall due
    // at 750, 500 and 250.
    return knightRaisesLeft > 0 && !cantAction() && hp <= getHpMax() * knightRaisesLeft / (knightRaisesTotal + 1);
}

void VU5UnitLayer::psykerGhostBegin() {
    psykerGhost = true;
    psykerGhostTime = 100;
    image->setOpacity(180);
}

void VU5UnitLayer::psykerGhostEnd() {
    psykerGhost = false;
    psykerGhostTime = 0;
    image->setOpacity(255);
}

bool VU5UnitLayer::isReadyToRake() const {
    return isDue(*this, rakeCount, rakeLimit);
}

void VU5UnitLayer::rakeBigin() {
    raking = true;
    rakeCount = 0;
    rakeTime = 500;
    // Drawn anew at each rake, so the wait for the next one varies.
    rakeLimit = randomSource().between(1700, 2300);
    stopActionsAndAnimation();
}

void VU5UnitLayer::rakeEnd() {
    rakeTime = 0;
    raking = false;
    continueMarch();
}

void VU5UnitLayer::ghostMateChenge() {
    ghostMateChanged = immuneSleep = true;
    setUnstoppable(*this, true);
    // Freed through the taunter or charmer, which is told to let this unit go, before the unit is
    // restored.
    if (taunted && taunter)
        taunter->freeTaunted(this);
    if (charmed && charmer)
        charmer->freeCharm(this);
    // The changed ghost goes on with a fifth of its maximum, 200 of 1000 hp, whatever it had
    // before.
    hp = static_cast<int>(getHpMax() * 0.2f);
    updateProgress();
    stopActionsAndAnimation();
    idleAnimate();
    holdFor(50);
    battle()->blackSmoke(getPosition(), mapOrder::Effect);
}
