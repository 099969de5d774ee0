/*
 * Sets and lifts the states that hamper or hold a unit, from slows, freezing and fainting to
 * sleep, stone, sheep form and frenzy. Each start method stores a flag or a time and changes the
 * look, and its counterpart clears them and usually brings back the pose or the march. The states
 * touch one another: a freeze wipes the ordinary slow and keeps new ones out, and a frenzy thaws
 * the unit. In the end cantAction reads many of these flags to tell whether the unit may act, so a
 * new hold must be added there to have that effect.
 */
#include "app/ids/Sounds.h"
#include "battle/ball/VU5Ball.h"
#include "battle/unit/look/Frames.h"
#include "framework/GrayTool.h"
#include "util/VU5Sound.h"

namespace {

// Ordinary freezes a unit accepts before it counts as immune; full freezes neither use up this
// number nor obey it.
constexpr int MostFreezes = 3;

void showLabel(const VU5UnitLayer& unit, int kind) {
    if (unit.battle())
        unit.battle()->labelShow(unit.getUnitCenter(), kind);
}

void puffSmoke(const VU5UnitLayer& unit) {
    if (unit.battle())
        unit.battle()->ghostBeginSmoke(unit.getUnitCenter(), mapOrder::Effect);
}

/// A stronger slow replaces a weaker one, and an equal one only a shorter. Tells whether this one took hold.
bool takeSlow(VU5UnitLayer& unit, bool immune, float& rate, float& timeLeft, int strength, int time) {
    // The rate and time belong to one kind of slow, so a slow competes only with its own kind.
    // With rate 30 and 50 time left, a slow of 40 for 10 takes over and shortens the time to 10,
    // while one of 30 for 40 is refused.
    if (immune || unit.isFrozen() || unit.frozenInIce || strength < rate || (strength == rate && time <= timeLeft))
        return false;
    rate = strength;
    timeLeft = time;
    unit.marchSet();
    return true;
}

/// Tells whether the frenzy began; ink cancels it.
bool takeBlast(VU5UnitLayer& unit, float time, float rate) {
    // The ink is used up in cancelling the frenzy, so the next one can take hold.
    if (unit.inkTime > 0) {
        unit.unInked();
        showLabel(unit, statusLabel::Neutralize);
        return false;
    }
    if (unit.slowTime > 0)
        unit.unSlow();
    if (unit.isFrozen())
        unit.unFrozen();
    // A Bucket has already been freed from slow and ice by the steps above, yet it takes no
    // frenzy.
    if (unit.isType(unit::Bucket))
        return false;
    unit.blastTime = time;
    unit.blastRate = rate;
    unit.blasting = true;
    // The flash is stopped before the tint is set, so that it cannot go on changing the image
    // afterwards.
    unit.image->stopActionByTag(unitTag::HitFlash);
    unit.image->setColor({255, 150, 150});
    return true;
}

// Used when a freeze, faint, stone or sheep form ends, so that a unit that was tired or exhausted
// goes back to that pose instead of looking idle.
void resumePose(VU5UnitLayer& unit) {
    if (unit.exhausted || unit.tired)
        unit.tiredAnimate();
    else
        unit.idleAnimate();
}

bool hasLightBalls(const VU5UnitLayer& unit) {
    return unit.isType(unit::Conjurer, unit::Caster);
}

bool isHeldByEnemy(const VU5UnitLayer& unit) {
    // A bone prison stops only healers, unless it is a night curse, which stops whoever is inside.
    const bool silenced = unit.inBonePrison && (unit.isHeal() || (unit.bonePrison && unit.bonePrison->isNightCurse));
    return silenced || unit.inFear || unit.bound || unit.frozenInIce || unit.isFrozen() || unit.scaryTime > 0 ||
           unit.charmed || unit.sheepForm || unit.dodgeBlocked || unit.sleeping || unit.sirenSleeping ||
           unit.forcedFaint || unit.petrified;
}

// These states come mostly from the unit's own moves. A running trick blocks other actions only
// until trickAction is set.
bool isBusy(const VU5UnitLayer& unit) {
    return unit.stunned || unit.dungeonStunTime > 0 || unit.dragonLeaving || unit.dragonAway || unit.dragonCharging ||
           unit.dragonLasering || unit.spaceFrozen || unit.shapeLocked || unit.berserkStarting ||
           unit.backstabRunning || (unit.trickRunning && !unit.trickAction) || unit.reborning || unit.groupTaunting ||
           unit.clawing || unit.phantomMoving;
}

} // namespace

void VU5UnitLayer::slowBy(int strength, int time, int actionPercent) {
    if (!takeSlow(*this, immuneSlow, slowRate, slowTime, strength, time))
        return;
    // Stored only once the slow has taken hold, so a refused slow leaves the earlier percentage in
    // force. On a tree the slow counts too, but its overlay is not switched on.
    slowActionPercent = actionPercent;
    if (!onTree)
        slowOverlay->setVisible(true);
}

void VU5UnitLayer::slowBy(const VU5Ball* ball) {
    slowBy(static_cast<int>(ball->slowStrength), static_cast<int>(ball->slowTime), static_cast<int>(ball->slowValue));
    // The marks add up over several balls; a later ball without a mark does not clear one set
    // before.
    slowFromBall |= ball->slowMarks;
}

// Has its own immunity and its own rate and time, so it runs beside the ordinary slow and adds to
// it in getTotalSlowRate.
void VU5UnitLayer::meleeSlowBy(int strength, int time) {
    takeSlow(*this, immuneMeleeSlow, meleeSlowRate, meleeSlowTime, strength, time);
}

void VU5UnitLayer::purifySlowBy(int strength, int time) {
    if (takeSlow(*this, immuneSlow, purifySlowRate, purifySlowTime, strength, time))
        showPurifyEffect(true);
}

void VU5UnitLayer::unSlow() {
    // Nothing is left to lift during a freeze, since frozenWithTime has already cleared the rate
    // and the time.
    if (isFrozen())
        return;
    slowRate = slowTime = slowActionPercent = 0;
    slowOverlay->setVisible(false);
    // Ice pieces share this overlay, so the plain slow picture is put back before their counters
    // are cleared.
    if (icePieceIndex != 0 || icePieceValue != 0)
        slowOverlay->setTexture("iceSlow.png");
    icePieceIndex = icePieceValue = 0;
    marchSet();
}

void VU5UnitLayer::unMeleeSlow() {
    if (isFrozen())
        return;
    meleeSlowRate = meleeSlowTime = 0;
    marchSet();
}

void VU5UnitLayer::unPurifySlow() {
    purifySlowRate = purifySlowTime = slowActionPercent = 0;
    showPurifyEffect(false);
    marchSet();
}

// Adds the three kinds in percent and returns a fraction: 30 + 20 + 0 gives 0.5. In a dungeon a
// floor of 60 would lift that to 0.6. Sums above 99 are cut to 0.99, so the result stays below 1.
float VU5UnitLayer::getTotalSlowRate() const {
    float percent = meleeSlowRate + slowRate + purifySlowRate;
    if (dungeonSlowFloor > percent && inDungeon())
        percent = dungeonSlowFloor;
    return percent > 99 ? 0.99f : percent / 100;
}

// Overwrites a running action slow without comparing strengths, unlike the slows that go through
// takeSlow.
void VU5UnitLayer::actionSlowBegin(float rate, float time) {
    actionSlowRate = rate;
    actionSlowTime = time;
}

void VU5UnitLayer::actionSlowEnd() {
    actionSlowRate = actionSlowTime = 0;
}

void VU5UnitLayer::swampBegin(float time, float poisonRate) {
    swampTime = time;
    swampPoisonRate = poisonRate;
}

void VU5UnitLayer::wetTarStart(float time) {
    wetTar = true;
    wetTarTime = time;
}

void VU5UnitLayer::wetTarEnd() {
    wetTar = false;
    wetTarTime = 0;
}

void VU5UnitLayer::frozenWithTime(int time, bool full) {
    // A second freeze neither lengthens the running one nor counts towards the limit.
    if (isFrozen())
        return;
    // A full freeze gets past the count but not past immuneFreeze.
    if (immuneFreeze || (!full && freezeCount >= MostFreezes))
        return showLabel(*this, statusLabel::Immune);
    slowRate = slowTime = 0;
    slowOverlay->setVisible(false);
    if (taunted && taunter)
        taunter->freeTaunted(this);
    frozenOverlay->setVisible(true);
    stand();
    stopAnimate();
    // Each ordinary freeze lasts half as long as the one before: a time of 80 gives 80, 40 and 20,
    // and the fourth is refused above. A full freeze keeps its whole time and leaves the count
    // alone.
    frozenTime = full ? time : static_cast<float>(time) / (1 << freezeCount++);
}

void VU5UnitLayer::frozenBy(const VU5Ball* ball) {
    const bool full = ball->ballType == ballKind::WaterDragonIce;
    // Evaluation order matters: frostDone is set only by a freezeOnce ball that is not a full
    // freeze. Later balls of that sort then skip the freeze.
    if (full || !ball->freezeOnce || !std::exchange(frostDone, true))
        frozenWithTime(static_cast<int>(ball->freezeTime), full);
    // An immune unit gets no ice block, since the freeze has to be in force. A unit that was
    // already frozen gets a fresh block with its damage back at 0.
    if (ball->frostCoffin && isFrozen()) {
        iceBlock = true;
        iceBlockDamage = 0;
        // The limit comes from the present health, not the maximum: 500 hp gives 200.
        iceBlockLimit = 0.4f * hp;
    }
}

void VU5UnitLayer::unFrozen() {
    if (battle())
        battle()->iceBreak(getPosition() + Point{2, -16}, getLocalZOrder() + 1);
    frozenTime = 0;
    iceBlock = false;
    frozenOverlay->setVisible(false);
    resumePose(*this);
    continueMarch();
}

void VU5UnitLayer::frozenIceLifeThread() {
    // The life is reduced inside the last condition, so it does not run down while the battle is
    // halted or over. The unit is then only marked as removed.
    if (!battle() || battle()->isHalted() || battle()->battleOver || (iceLife -= gameSpeed()) > 0)
        return;
    removed = true;
    unschedule(&VU5UnitLayer::frozenIceLifeThread);
}

void VU5UnitLayer::faint(float time, bool force, bool once) {
    // Immunity is tested first, so an immune unit does not spend its single "once" faint.
    if (immuneFaint || (once && std::exchange(faintOnce, true)))
        return;
    if (isMachine())
        return showLabel(*this, statusLabel::Immune);
    fainted = true;
    faintTime = time;
    ++faintCount;
    faintOverlay->setVisible(true);
    faintOverlay->setScale(hugeBoss ? 1.3f : 1);
    // Outside a dungeon an unforced faint ends here: the overlay shows and the time is set, but
    // stunned stays as it was, and cantAction does not look at fainted.
    if (!force && !inDungeon())
        return;
    stopActionsAndAnimation();
    // Saved only on the first stop. A second faint would otherwise store the true set by the
    // first, and the unit would remain stationary after waking.
    if (!faintStopped)
        stationaryBeforeFaint = stationary;
    faintStopped = stationary = stunned = true;
    forcedFaint |= !inDungeon();
}

void VU5UnitLayer::unFaint() {
    fainted = false;
    faintOverlay->setVisible(false);
    faintTime = weakRate = 0;
    // A light faint never stopped the unit, so there is no pose or march to restore.
    if (!faintStopped && !forcedFaint)
        return;
    stationary = faintStopped && stationaryBeforeFaint;
    faintStopped = forcedFaint = stunned = false;
    // Ice keeps its pose; unFrozen restores the right one later.
    if (!isFrozen())
        resumePose(*this);
    if (isMonster)
        continueMarch();
}

void VU5UnitLayer::sleep(float time) {
    if (immuneSleep)
        return;
    if (isMachine())
        return showLabel(*this, statusLabel::Immune);
    sleeping = true;
    sleepTime = time;
    sleepOverlay->setVisible(true);
    stopActionsAndAnimation();
    tiredAnimate();
}

void VU5UnitLayer::unSleep() {
    sleeping = false;
    sleepTime = 0;
    sleepOverlay->setVisible(false);
    // An exhausted unit stays in the tired pose that sleep gave it.
    if (!exhausted)
        idleAnimate();
    if (isMonster)
        continueMarch();
}

void VU5UnitLayer::stone(VU5UnitLayer* target) {
    if (!target || petrifiedUnits.contains(target))
        return;
    // The link is kept on both sides, because several units can petrify the same target.
    target->stoned();
    petrifiedUnits.add(target);
    target->petrifiers.add(this);
}

void VU5UnitLayer::unStone(VU5UnitLayer* target) {
    if (!target || !target->petrified)
        return;
    petrifiedUnits.remove(target);
    target->petrifiers.remove(this);
    // Only the last petrifier to let go frees the target. If two hold it, the first call merely
    // removes one link and the target stays stone.
    if (target->petrifiers.empty())
        target->unStoned();
}

void VU5UnitLayer::unStoneAll() {
    for (VU5UnitLayer* target : petrifiedUnits)
        unStone(target);
    petrifiedUnits.clear();
}

void VU5UnitLayer::stoned() {
    if (immuneStone)
        return;
    petrified = stunned = true;
    image->stopAllActions();
    attackInProgress = false;
    // The stopped actions may have left the image half faded, so stone is shown opaque. unStoned
    // gives a sneaking unit its 140 back.
    image->setOpacity(255);
    GrayTool::setGray(image, true);
}

void VU5UnitLayer::unStoned() {
    petrified = stunned = false;
    GrayTool::setGray(image, false);
    image->setOpacity(sneaking ? 140 : 255);
    resumePose(*this);
}

void VU5UnitLayer::unStoneThread() {
    constexpr int StoneTicks = 400;
    // Counts battle speed instead of calls: 400 calls at speed 1, 200 at speed 2, and no progress
    // while halted.
    if (!battle() || battle()->isHalted() || (stoneCount += battle()->speed) < StoneTicks)
        return;
    stoneLocked = invulnerable = untouchable = immuneFaint = false;
    image->runAction(VU5Animate::opAnimateWithSprite("arcDemon_stone", 12, 1, 1 / gameSpeed(), false));
    scheduleOnce(&VU5UnitLayer::cancelRedFogs, 1 / gameSpeed());
    stoneCount = 0;
    unschedule(&VU5UnitLayer::unStoneThread);
}

void VU5UnitLayer::sheep(float seconds) {
    VU5Sound::playOtherEffect(sound::Sheep);
    stopAnimate();
    sheepForm = true;
    // Kept in tenths of a second, so 3 seconds become 30.
    sheepTime = seconds * 10;
    image->setTexture("sheep1.png");
    puffSmoke(*this);
    image->runAction(loopFrames("sheep", 5, 1)->setTag(unitTag::Idle));
    if (hasLightBalls(*this))
        setLightBallVisible(false);
    setShown(getChildByTag(unitTag::ArcaneMarkerChild), false);
}

void VU5UnitLayer::unSheep() {
    puffSmoke(*this);
    stopAnimate();
    sheepForm = false;
    sheepTime = 0;
    resumePose(*this);
    if (hasLightBalls(*this))
        setLightBallVisible(true);
}

void VU5UnitLayer::blast(float time, float rate, bool noEffect) {
    if (!takeBlast(*this, time, rate))
        return;
    if (!noEffect) {
        // Built on the first frenzy and reused, since unBlast only hides it.
        if (!blastOverlay)
            blastOverlay = attachLoop(*this, "blastEffect", 12, 0.9f, getContentSize().centre(), 0);
        blastOverlay->setOpacity(200);
        blastOverlay->setVisible(true);
    }
    if (side == EnemySide)
        marchSet();
}

// The same frenzy as blast, but without the overlay and without the marchSet for the enemy side.
void VU5UnitLayer::blast2(float time, float rate) {
    takeBlast(*this, time, rate);
}

void VU5UnitLayer::unBlast() {
    blasting = false;
    blastTime = blastRate = 0;
    image->stopActionByTag(unitTag::HitFlash);
    image->setColor(Color::White);
    setShown(blastOverlay, false);
    if (side == EnemySide)
        marchSet();
}

void VU5UnitLayer::drunkByTime(float time) {
    drunkTime = time;
    showDrunkEffect();
}

void VU5UnitLayer::drunkAfterTime(float delay) {
    scheduleOnce(&VU5UnitLayer::drunkThread, delay);
}

void VU5UnitLayer::drunkThread() {
    // Checked when the delay is over, as the unit may have lost its battle or field in the
    // meantime.
    if (battle() && currentField)
        battle()->vodkaOneField(currentField, 200);
}

void VU5UnitLayer::dodgeBegin() {
    dodgeTime = inPvp() ? 4 : 6;
}

void VU5UnitLayer::dodgeEnd() {
    dodgeTime = 0;
}

bool VU5UnitLayer::isInDodge() const {
    // A block suspends the dodge without clearing its time, so whatever is left counts again once
    // the block is gone.
    return dodgeTime > 0 && !dodgeBlocked;
}

bool VU5UnitLayer::canDodge() const {
    return !dodgeBlocked && (isType(unit::Puck) || (sneaking && isType(unit::Bard, unit::Singer, unit::PhantomBlade)));
}

void VU5UnitLayer::unBind() {
    // The flag is cleared even if there is no image, and a second call does nothing.
    if (!std::exchange(bound, false) || !bindImage)
        return;
    bindImage->stopAllActions();
    bindImage->runAction(
        act::sequence(VU5Animate::opAnimateWithSprite("bind", 4, 1, 0.3f / gameSpeed(), false), act::removeSelf()));
    // The image removes itself when the animation ends, so the pointer must be dropped now.
    bindImage = nullptr;
}

bool VU5UnitLayer::cantAction() const {
    if (isHeldByEnemy(*this) || isBusy(*this))
        return true;
    return inDungeon() &&
           (getDProperOfWave(dproper::CannotAct) > 0 || ownData()->getDungeonProper(sideProper::StunnedTicks) > 0);
}
