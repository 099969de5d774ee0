/*
 * Stacks three progress bars on a background and lets the trailing one run after the main one. The
 * main bar changes at once, while the trailing bar waits and then runs, both times divided by
 * speedFactor, which therefore must not be 0.
 */
#include "framework/widgets/VU5ProgressTime.h"

#include "framework/widgets/BarPart.h"

namespace {

/// By kind.
constexpr const char* mainPictures[] = {"progressGreen.png", "progressRed.png", "progressBlue.png"};

constexpr float TrailDelay = 0.14f;
constexpr float SecondsPerTenPercent = 0.2f;

} // namespace

VU5ProgressTime::VU5ProgressTime(int kind, bool hideTrailing) : background(make<Sprite>("progressBg.png")) {
    addChild(background);
    trailingBar = addBarPart(*this, "progressDeepRed.png");
    trailingBar->setVisible(!hideTrailing);
    // Starts green, so that an unknown kind still leaves a valid picture.
    mainBar = addBarPart(*this, mainPictures[Green]);
    resetBarColor(kind);
    thirdBar = addBarPart(*this, "progressYellow.png");
    thirdBar->setVisible(false);
}

void VU5ProgressTime::resetBarColor(int kind) {
    if (kind >= 0 && kind < std::ssize(mainPictures))
        setP2Texture(mainPictures[kind]);
}

void VU5ProgressTime::setYellowPercentage(float percent) {
    // From 85.6 to 40 this gives 45 / 10, cut to 4 tens, or 0.8 seconds at speed 1. A shorter way,
    // or one upwards, counts as one ten and takes 0.2 seconds.
    const float tens = std::trunc((std::trunc(trailingBar->getPercentage()) - percent) / 10);
    const float seconds = std::max(tens, 1.0f) * SecondsPerTenPercent;
    trailingBar->runAction(
        act::sequence(act::delay(TrailDelay / speedFactor), act::progressTo(seconds / speedFactor, percent)));
}

void VU5ProgressTime::resetBarPercentage(float percent, float third) {
    setRedPercentage(percent);
    setYellowPercentage(std::max(percent, 0.0f));
    thirdBar->setVisible(true);
    thirdBar->setPercentage(third);
}
