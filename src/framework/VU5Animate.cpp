/*
 * Turns a numbered run of pictures into an action that plays them. Both directions describe the
 * run as a Series with its lower number first; counting down then reverses the finished animation.
 * A run of fewer than two numbers gives a warning and null.
 */
#include "framework/VU5Animate.h"

namespace {

struct Series {
    // Refers to the caller's string, so a Series must not outlive it.
    const std::string& name;
    const char* extension;
    int lowest;
    int highest;
    float duration;
    bool restore;

    Animation from(int start) const {
        // The time is shared among the steps between pictures: 1 to 6 in 0.5 s gives 0.1 s each. A
        // later start keeps that pace, as the whole run is counted. Equal bounds would divide by
        // zero, so callers rule them out first.
        Animation animation{.delayPerFrame = duration / static_cast<float>(highest - lowest),
                            .restoreOriginalFrame = restore};
        for (int number = start; number <= highest; ++number)
            animation.addFrame(name + std::to_string(number) + extension);
        return animation;
    }
};

Action* ascending(const Series& series, int start) {
    if (series.lowest < series.highest)
        return act::animate(series.from(start));
    logWarning("VU5Animate::makeAnimateWith begin must great than end");
    return nullptr;
}

} // namespace

Action* VU5Animate::animateWithSpriteFrame(const std::string& name, int first, int last, float duration, bool restore,
                                           std::optional<int> startFrame) {
    return ascending({name, ".png", first, last, duration, restore}, startFrame.value_or(first));
}

Action* VU5Animate::animateWithSprite(const std::string& name, int first, int last, float duration, bool restore) {
    return animateWithSpriteFrame(name, first, last, duration, restore);
}

Action* VU5Animate::animateWithSpriteForJPG(const std::string& name, int first, int last, float duration,
                                            bool restore) {
    return ascending({name, ".jpg", first, last, duration, restore}, first);
}

Action* VU5Animate::opAnimateWithSpriteFrame(const std::string& name, int first, int last, float duration,
                                             bool restore) {
    // From 5 down to 2 the series runs 2, 3, 4, 5 and is then reversed.
    if (last < first)
        return act::animate(Series{name, ".png", last, first, duration, restore}.from(last).reversed());
    logWarning("VU5Animate::makeOpAnimateWith end must great than begin");
    return nullptr;
}

Action* VU5Animate::opAnimateWithSprite(const std::string& name, int first, int last, float duration, bool restore) {
    return opAnimateWithSpriteFrame(name, first, last, duration, restore);
}
