/*
 * Plays the special moves of hero units and switches their timed boosts on and off. The rose
 * sword's tricks are queued by setTricks() and taken one by one with getNextTrick(); each trick's
 * animation ends by raising trickAction, which signals that the move has played out. The boosts
 * come in begin and end pairs that set and reset a flag, time or rate, some with a visual effect.
 * Nothing here counts the times down, so the end methods must be called when a boost runs out.
 */
#include "battle/unit/kinds/Kinds.h"

using namespace kinds;

namespace {

// The rose sword's four tricks, which she plays in this order.
constexpr int FirstTrick = 210;
constexpr int LastTrick = 213;

// The flower's name picks the frames, and trickAction is raised only after the last one. Callers
// divide the duration by speed, so a trick of 1.8 seconds takes 0.9 at speed 2.
void playTrick(VU5UnitLayer& hero, const std::string& flower, int lastFrame, float seconds) {
    playOnBody(hero, act::sequence(playFrames("roseSword_" + flower, lastFrame, seconds, true),
                                   [&hero] { hero.trickAction = true; }));
}

} // namespace

// Rebuilds the queue from the skills the hero has taken. With 210 and 212 taken, getNextTrick()
// gives 210, then 212, then -1.
void VU5UnitLayer::setTricks() {
    tricks.clear();
    for (int trick = FirstTrick; trick <= LastTrick; ++trick) {
        if (isTakeSkill(trick))
            tricks.push_back(trick);
    }
}

// Takes the trick out of the queue as it returns it, so setTricks() has to run again before a new
// round.
int VU5UnitLayer::getNextTrick() {
    if (tricks.empty())
        return -1;
    const int next = tricks.front();
    tricks.erase(tricks.begin());
    return next;
}

void VU5UnitLayer::rose(float speed) {
    playTrick(*this, "rose", 20, 1.8f / speed);
}

void VU5UnitLayer::stramonium(float speed) {
    playTrick(*this, "stramonium", 22, 1.8f / speed);
}

void VU5UnitLayer::Laurel(float speed) {
    playTrick(*this, "Laurel", 14, 1 / speed);
}

// Unlike the other tricks, this one plays on a separate map sprite while the hero's own image is
// hidden. At speed 1 the lunge takes 1 second and fades for 0.3, and only then does the hero
// reappear and trickAction go up.
void VU5UnitLayer::violet(float speed) {
    constexpr float Scale = 0.8333333f;
    hideProgress();
    image->stopAllActions();
    image->setVisible(false);

    Sprite* lunge = battle()->addMapSprite("roseSword_violet1.png", {}, getLocalZOrder(), BottomAnchor);
    lunge->setFlippedX(isFlipped());
    lunge->setScale(Scale);
    // The offset grows with the picture's width: 300 pixels wide puts the sprite 50 ahead of the
    // hero.
    lunge->setPosition(getPosition() + ahead(isFlipped(), {lunge->getContentSize().width * 0.5f - 100, -10}));
    lunge->runAction(act::sequence(playFrames("roseSword_violet", 15, 1 / speed), act::fadeOut(0.3f / speed),
                                   casting::stepFor(this,
                                                    [](VU5UnitLayer* hero) {
                                                        hero->image->setVisible(true);
                                                        hero->trickAction = true;
                                                    }),
                                   act::removeSelf()));

    // The light starts half a second into the lunge at speed 1, one layer behind it, and removes
    // itself after its four frames.
    Sprite* light = battle()->addMapSprite("roseLight1.png", lunge->getPosition(), getLocalZOrder() - 1, BottomAnchor);
    light->setScale(Scale);
    light->setVisible(false);
    light->runAction(act::sequence(act::delay(0.5f / speed), act::show(), playFrames("roseLight", 4, 0.2f / speed),
                                   act::removeSelf()));
}

void VU5UnitLayer::critActionBegin(float time, float rate) {
    critActionOn = true;
    critActionTime = time;
    critActionRate = rate;
}

void VU5UnitLayer::critActionEnd() {
    critActionOn = false;
    critActionTime = critActionRate = 0;
}

void VU5UnitLayer::phantomBladeUltraBegin() {
    farStrike = true;
    phantomBladeTime = phantomBladeRounds;
    // Filling the counter to its maximum spares the unit the usual count before its next action.
    actionCount = getActionMax();
}

void VU5UnitLayer::phantomBladeUltraEnd() {
    farStrike = false;
    phantomBladeTime = 0;
}

void VU5UnitLayer::MustKnifeFanStart() {
    knifeFanReady = true;
}

void VU5UnitLayer::MustKnifeFanEnd() {
    knifeFanReady = false;
    // The count is reset at the end only, so it carries over if MustKnifeFanStart() is called
    // again before that.
    knifeFanCount = 0;
}

void VU5UnitLayer::crazyEyeBuffBegin(float time) {
    crazyEyeTime = time;
    crazyEyeRate = 0.5f;
}

void VU5UnitLayer::crazyEyeBuffEnd() {
    crazyEyeTime = crazyEyeRate = 0;
}

void VU5UnitLayer::flameDeadlyBuffBegin() {
    flameDeadlyCrit = 100;
    flameDeadlyTime = 80;
    showEncijietuoEffect();
}

void VU5UnitLayer::flameDeadlyBuffEnd() {
    flameDeadlyCrit = flameDeadlyTime = 0;
    hideEncijietuoEffect();
}

void VU5UnitLayer::dragonWhistleBegin(float time) {
    whistleActive = true;
    whistleTime = time;
    showActionFlame();
}

void VU5UnitLayer::dragonWhistleEnd() {
    whistleActive = false;
    whistleTime = 0;
    hideActionFlame();
}

void VU5UnitLayer::xingHuiAdd(float amount) {
    // Gains add up but stop at half: 0.4 plus 0.2 gives 0.5.
    xingHuiRate = std::min(xingHuiRate + amount, 0.5f);
}

void VU5UnitLayer::yueYaoActionBegin(float rate, float time) {
    yueYaoOn = true;
    yueYaoRate = rate;
    yueYaoTime = time;
    showEncijietuoEffect();
}

void VU5UnitLayer::yueYaoActionEnd() {
    yueYaoOn = false;
    yueYaoRate = yueYaoTime = 0;
    hideEncijietuoEffect();
}

// Refills the full time on each call, so a second start renews the state. The flag changes before
// idleAnimate(), both here and at the end, so the animation starts with the new state already in
// place. A sneaking unit is revealed.
void VU5UnitLayer::avengeAvatarBegin() {
    avengeTime = avengeTimeFull;
    avengeAvatar = true;
    idleAnimate();
    battle()->ghostBeginSmoke(getPosition(), mapOrder::Effect);
    if (sneaking)
        unSneak();
}

void VU5UnitLayer::avengeAvatarEnd() {
    avengeTime = 0;
    avengeAvatar = false;
    idleAnimate();
    battle()->ghostEndSmoke(getUnitCenter(), mapOrder::Effect);
}
