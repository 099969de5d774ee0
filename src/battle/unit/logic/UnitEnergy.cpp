/*
 * Keeps a unit's energy between 0 and 100 and turns a full bar into an ultra. A gain goes through
 * addEnergy, which filters and scales it; setEnergy then clamps and draws the result. The gain
 * that fills the bar sets ultraReady and starts a timer that retries doUltra every 0.1 seconds
 * until it is unscheduled. cleanEnergy puts all of this back to the start, so the next filling can
 * fire again.
 */
#include "battle/records/VU5Shield.h"
#include "battle/unit/UnitWorld.h"
#include "framework/VU5Animate.h"
#include "framework/widgets/VU5ProgressTime.h"
#include "model/skill/VU5Skill.h"
#include "util/VU5Sound.h"

namespace {

constexpr float FullEnergy = 100;

bool isBackstabbing(const VU5UnitLayer& unit) {
    return unit.backstabReady || unit.backstabRunning;
}

/// No energy is gathered while an ultra is waiting or still at work.
bool isUltraAtWork(const VU5UnitLayer& unit) {
    // These states block a unit of any type; the switch below adds one state each for four types.
    if (unit.ultraShown || unit.energyLocked || unit.isArrowMeteor || unit.soulFeeding || unit.ultraFrenzy ||
        unit.bonusShots > 0 || unit.teamAttacking)
        return true;
    switch (unit.getType()) {
    case unit::Wizard: return unit.ownData()->iceFlag;
    case unit::Assassin: return isBackstabbing(unit);
    case unit::Guard: return unit.wallShieldUp;
    case unit::Shaman: return unit.bloodthirsty;
    default: return false;
    }
}

bool gathersEnergy(const VU5UnitLayer& unit) {
    const VU5BattleLayer* battle = unit.battle();
    // On an arena stage any unit passes this test, while in other PvP battles only a unit with an
    // ultra does.
    if (!battle || !(battle->arenaStage || (battle->isPvp() && unit.hasUltra())))
        return false;
    return !unit.charmed && !unit.isAvatar && !isUltraAtWork(unit);
}

float energyFactor(const VU5UnitLayer& unit) {
    // The rate counts in thousandths: 500 gives a factor of 1.5, and the Sniper gift raises that
    // to 1.75.
    float factor = 1 + unit.getEnergyRate() / 1000;
    if (unit.isMage() && unit.inPvp() && unit.ownData()->gift22L2)
        factor += 0.1f;
    if (unit.hasGift(unit::Sniper, 9))
        factor += 0.25f;
    // The slow multiplies the finished sum, so 0.4 turns 1.75 into 1.05. The floor of 0 keeps a
    // slow above 1 from turning gains into losses.
    if (unit.isSlow() && unit.energySlow > 0)
        factor *= std::max(1 - unit.energySlow, 0.0f);
    return factor;
}

void setEnergy(VU5UnitLayer& unit, float value) {
    // Whatever goes past either end is lost: 95 plus 10 leaves 100.
    unit.energy = std::clamp(value, 0.0f, FullEnergy);
    unit.updateEnergyProgress();
}

} // namespace

void VU5UnitLayer::addEnergy(float amount) {
    if (!gathersEnergy(*this))
        return;
    setEnergy(*this, energy + amount * energyFactor(*this));
    // The exchange sets ultraReady and hands back its old value, so the steps below run once per
    // filling. While the bar is not full the flag is left alone.
    if (!energyFull() || std::exchange(ultraReady, true))
        return;
    if (side)
        shineEnergyBar();
    if (!isType(unit::Swordman))
        startUltraThread();
}

void VU5UnitLayer::reduceEnergy(float amount) {
    // Takes the plain amount; neither the gathering checks nor the factor apply to a loss.
    setEnergy(*this, energy - amount);
}

void VU5UnitLayer::cleanEnergy() {
    ultraReady = ultraShown = false;
    hideEnergyShine();
    stopUltraThread();
    setEnergy(*this, 0);
    if (VU5BattleLayer* layer = battle())
        layer->thunderTotemsAttack(this);
}

bool VU5UnitLayer::hasUltra() const {
    const int type = getType();
    // Relies on the order of the unit ids: a type inserted inside either range gains an ultra.
    return !shadowClone && (isBetween(type, unit::HeavySwordman, unit::Bard) ||
                            isBetween(type, unit::LightBlade, unit::DragonKnight) || type == unit::PhantomBlade);
}

bool VU5UnitLayer::canUseUltra() const {
    // Peace holds back only the Shaman and the Berserker.
    const bool held =
        charmed || sheepForm || spaceFrozen || isFrozen() || (peace && isType(unit::Shaman, unit::Berserker));
    const bool busy = movingToCell || trickRunning || stealing || isBackstabbing(*this);
    return !held && !busy && !isGhostOrCopy() && !tired && !isDead();
}

void VU5UnitLayer::startUltraThread() {
    schedule(&VU5UnitLayer::ultraThread, 0.1f);
}

void VU5UnitLayer::stopUltraThread() {
    unschedule(&VU5UnitLayer::ultraThread);
}

void VU5UnitLayer::ultraThread() {
    // A refused tick changes nothing; the timer simply asks again on the next one.
    if (canUseUltra())
        doUltra();
}

void VU5UnitLayer::canEnergy() {
    energyLocked = false;
}

void VU5UnitLayer::updateEnergyProgress() {
    // The energy serves directly as a percentage because a full bar is 100.
    energyBar->setPercentage(energy);
    // Hidden bars stay hidden up to an energy of 2. Once the back is visible there is nothing left
    // to reveal.
    if (energy <= 2 || !side || phantom || energyBarBack->isVisible())
        return;
    energyBarBack->setVisible(true);
    energyBar->setVisible(true);
    hpBar->setVisible(true);
    updateProgress();
}

void VU5UnitLayer::shineEnergyBar() {
    if (phantom)
        return;
    VU5Sound::playOtherEffect(sound::LogoDown);
    Animation shine{.frames = {}, .delayPerFrame = 0.05f, .restoreOriginalFrame = true};
    for (int frame = 1; frame <= 4; ++frame)
        shine.addFrame(fmt::format("energy_{}.png", frame));
    // Stops the running loop first, or a second endless animation would join it.
    energyIcon->stopAllActions();
    energyIcon->setVisible(true);
    energyIcon->runAction(act::repeatForever(act::animate(std::move(shine))));
}

void VU5UnitLayer::hideEnergyShine() {
    energyIcon->stopAllActions();
    energyIcon->setVisible(false);
}

void VU5UnitLayer::chargeEnergy() {
    if (energyFull())
        return;
    charging = true;
    chargeEnergyAnimate();
}

void VU5UnitLayer::chargeEnergyAnimate() {
    // The sprite is made on first use and kept; later calls only restart its animation.
    if (!chargeEffect) {
        chargeEffect = make<Sprite>("chargeEffect1.png");
        chargeEffect->setAnchorPoint({0.5f, 0});
        chargeEffect->setPosition(image->getPosition() - Point{0, 6});
        addChild(chargeEffect, image->getLocalZOrder() + 1);
    }
    chargeEffect->stopAllActions();
    chargeEffect->setVisible(true);
    // chargeEnergyEnd fades the sprite out and hides it, so both opacity and visibility must be
    // restored.
    chargeEffect->setOpacity(255);
    chargeEffect->runAction(act::repeatForever(VU5Animate::animateWithSprite("chargeEffect", 1, 12, 0.6f, false)));
}

void VU5UnitLayer::chargeEnergyEnd() {
    charging = false;
    idleAnimate();
    if (chargeEffect)
        chargeEffect->runAction(act::sequence(act::fadeOut(0.2f), act::hide()));
}

float VU5UnitLayer::getEnergyAttack() const {
    return isType(unit::Pirate) ? 8 : model.attackEnergy;
}

float VU5UnitLayer::getEnergyHeal() const {
    return isType(unit::Minister, unit::Angel) ? model.attackEnergy : 0;
}

float VU5UnitLayer::getEnergyTime() const {
    return model.timeEnergy / 5;
}

float VU5UnitLayer::getEnergyHurt(float shareOfHp) const {
    if ((shield && shield->points > 0) || (rideHorse() && isOnFoot()))
        return 0;
    return shareOfHp * model.hurtEnergy;
}

float VU5UnitLayer::getEnergyCrit() const {
    switch (getType()) {
    case unit::LoyalBow: return 7;
    case unit::Sniper:
    case unit::Warlock: return 8;
    case unit::LionHeart: return 11;
    default: return 0;
    }
}

float VU5UnitLayer::getEnergyRateBasic() const {
    // Each point of getInt is worth 5 thousandths, so 20 points add 0.1 to the factor.
    return equipValue(property::EnergyRate) + 5 * getInt();
}

float VU5UnitLayer::getEnergyRate() const {
    const float hiddenBardLoss = isType(unit::Bard) && sneaking ? 500 : 0;
    // Without the floor, a sneaking Bard with a rate of 300 would end at -200.
    return std::max(getEnergyRateBasic() + energyRateBonus - hiddenBardLoss, 0.0f);
}

int VU5UnitLayer::getEnergyNumber() const {
    int arrows = 3;
    if (const VU5Skill* boost = getLearnSkill(skill::EnhanceShoot))
        arrows += boost->getNumber1();
    // With a boost of 2, the gift and a tree, the count is 3 + 2 + 3 = 8.
    if (onTree && isType(unit::GundamBow, unit::MachineBow))
        arrows += hasGift(unit::GundamBow, 1) ? 3 : 2;
    return arrows;
}

Point VU5UnitLayer::getEnergyPoint() const {
    return getUnitCenter() - Point{0, 1};
}
