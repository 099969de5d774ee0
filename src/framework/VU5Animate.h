#pragma once

#include "app/Engine.h"

/// Builds the action that plays numbered pictures, name1.png, name2.png and so on, once.
///
/// `duration` is the time from the first picture to the last, which is then shown as long as the others: pictures 1 to
/// 4 in 0.4 s take 0.533 s in all. With `restore` the sprite gets back its earlier picture. Numbers in the wrong order
/// give null.
class VU5Animate {
public:
    /// Frames of a sheet. It may begin at `startFrame`, keeping the pace of the whole.
    static Action* animateWithSpriteFrame(const std::string& name, int first, int last, float duration, bool restore,
                                          std::optional<int> startFrame = {});
    static Action* animateWithSprite(const std::string& name, int first, int last, float duration, bool restore);
    static Action* animateWithSpriteForJPG(const std::string& name, int first, int last, float duration, bool restore);

    // Counting down from `first` to `last`
    static Action* opAnimateWithSpriteFrame(const std::string& name, int first, int last, float duration, bool restore);
    static Action* opAnimateWithSprite(const std::string& name, int first, int last, float duration, bool restore);
};

/// Pictures `first` to `last` once, at the pace of VU5Animate; the last one stays.
inline Action* frames(const std::string& name, int first, int last, float seconds) {
    return VU5Animate::animateWithSprite(name, first, last, seconds, false);
}
/// The same, counting down from `first` to `last`.
inline Action* framesBackwards(const std::string& name, int first, int last, float seconds) {
    return VU5Animate::opAnimateWithSprite(name, first, last, seconds, false);
}
/// Turns a picture for ever, by `degrees` (a whole turn unless told) every `secondsPerTurn`.
inline Action* spin(float secondsPerTurn, float degrees = 360) {
    return act::repeatForever(act::rotateBy(secondsPerTurn, degrees));
}
