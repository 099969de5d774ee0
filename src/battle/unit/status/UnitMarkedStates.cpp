/*
 * Starts and ends states that mark a unit: bloodthirst, egg protection, shadow mantle, blood
 * burst, feedback and the countdown to death. The start methods store values and show an effect,
 * and most have an end method that undoes both. Feedback differs in running its own scheduled
 * tick, which frees it for use again after a pause.
 */
#include "battle/unit/look/Frames.h"
#include "util/TextFormat.h"

namespace {

// Game speed added up per tick, so the pause takes 30 ticks at speed 1 and 15 at speed 2.
constexpr int FeedBackPause = 30;

} // namespace

void VU5UnitLayer::startBloodthirsty(float time, float factor, float lifeSteal) {
    bloodthirsty = true;
    bloodthirstyTime = time;
    bloodthirstyValue = factor;
    bloodthirstyRate = lifeSteal;
    showBloodthirstyEffect();
    runAction(act::scaleTo(0.2f, 1.2f));
    image->setColor({255, 129, 129});
}

void VU5UnitLayer::endBloodthirsty() {
    bloodthirsty = false;
    bloodthirstyTime = bloodthirstyValue = bloodthirstyRate = 0;
    hideBloodthirstyEffect();
    // A frenzied pet keeps its present size and colour; only the bloodthirst values and effect go.
    if (isFrenziedPet(*this))
        return;
    runAction(act::scaleTo(0.2f, 1));
    image->setColor(Color::White);
}

void VU5UnitLayer::protectEggStart() {
    protecting = true;
    protectTime = 0;
    showProtectEgg();
}

void VU5UnitLayer::protectEggEnd() {
    protecting = false;
    protectTime = 0;
    hideProtectEgg();
}

void VU5UnitLayer::shadowMantleBegin() {
    shadowMantle = true;
    mantleCount = mantleCooldown = 0;
    showShadowMantleEffect();
}

void VU5UnitLayer::shadowMantleEnd() {
    shadowMantle = false;
    // The cooldown starts when the mantle ends, and shadowMantleBegin sets it back to 0.
    mantleCooldown = mantleLast;
    mantleCount = 0;
    hideShadowMantleEffect();
}

void VU5UnitLayer::bloodBurstBegin(float rate, float time) {
    bloodBurstRate = rate;
    bloodBurstValue = time;
    bloodBurstTaken = 0;
    // The burst is registered with the opposing side, which holds a single unit, so a later burst
    // replaces an earlier one.
    if (VU5BattleData* attackers = enemyData())
        attackers->bloodBurstUnit = this;
    showBloodBurstEffect();
}

void VU5UnitLayer::feedBackBegin(float time) {
    feedBackTime = static_cast<int>(time);
    schedule(&VU5UnitLayer::feedBackThread, 0.01f);
}

void VU5UnitLayer::feedBackEnd() {
    unschedule(&VU5UnitLayer::feedBackThread);
}

void VU5UnitLayer::feedBackThread() {
    feedBackTicks += static_cast<int>(gameSpeed());
    if (feedBackTicks >= FeedBackPause) {
        feedBackUsed = false;
        feedBackTicks = 0;
    }
}

bool VU5UnitLayer::isReadyFeedBack() const {
    // The gift lowers the needed charge by a tenth, from 1400 to 1260. A unit that cannot act is
    // not ready, however full its charge.
    return !cantAction() && feedBackCharge >= (hasGift(unit::WindWalker, 2) ? 1260 : 1400);
}

void VU5UnitLayer::ExertCountdownDead(float seconds) {
    countdownDeath = true;
    // Counted in hundredths of a second: 5 seconds are stored as 500 and shown as "5.00".
    countdownTime = seconds * 100;
    showDeadCountDownText();
    showDeadCountEffect();
}

void VU5UnitLayer::CountdownDeadEnd() {
    countdownDeath = false;
    countdownTime = 0;
    hideDeadCountDownText();
    hideDeadCountEffect();
}

void VU5UnitLayer::showDeadCountDownText() {
    // The label is built once, while its place and text are renewed on every call, so calling this
    // again refreshes the number.
    if (!countdownLabel) {
        countdownLabel = attachNode(*this, make<Label>("", "font.ttf", 20), {}, overBody(*this, 2));
        countdownLabel->enableOutline(Color::Black, 2);
        countdownLabel->setTextColor(Color::Red);
    }
    countdownLabel->setPosition(image->getPosition() + Point{0, 80});
    countdownLabel->setString(formatText("%.2f", countdownTime / 100));
}

void VU5UnitLayer::hideDeadCountDownText() {
    discard(countdownLabel);
}

void VU5UnitLayer::showDeadCountEffect() {
    if (!countdownMark)
        countdownMark = attachSprite(*this, "countDeadEffect.png", {}, overBody(*this, 1), BottomAnchor);
    countdownMark->setPosition(image->getPosition() + Point{0, 90});
}

void VU5UnitLayer::hideDeadCountEffect() {
    discard(countdownMark);
}

void VU5UnitLayer::removeComponents() {
    // Parts are only marked as removed here, and the marking must come before the list is emptied.
    for (VU5UnitLayer* part : parts)
        part->removed = true;
    parts.clear();
}
