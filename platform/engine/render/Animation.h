#pragma once

#include "engine/actions/Action.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// Frames to be shown one after another, each for the same time.
struct Animation {
    std::vector<Strong<SpriteFrame>> frames;
    float delayPerFrame = 0;
    /// Whether the sprite gets back the picture it had before, when the animation ends.
    bool restoreOriginalFrame = false;
    int loops = 1;

    /// Appends a picture file or a frame of a loaded sheet.
    void addFrame(const std::string& name);
    float duration() const { return delayPerFrame * float(frames.size()) * float(loops); }
    /// The same frames, last to first.
    Animation reversed() const;
};

namespace act {

/// Plays an animation on a sprite.
Action* animate(Animation animation);

} // namespace act
} // namespace engine
