/*
 * Plays a list of frames on a sprite as a timed action. Starting looks up the sprite and, if
 * asked, remembers its picture; each update turns progress into a frame number, and finishing puts
 * the remembered picture back. Clones and reversed actions are built from the animation alone, so
 * they share no playing state.
 */
#include "engine/render/Animation.h"

#include "engine/render/Sprite.h"

namespace engine {
namespace {

class Animate : public Action {
public:
    // The base is initialised first, so the duration is read before the frames are moved away.
    explicit Animate(Animation frames) : Action(frames.duration()), animation(std::move(frames)) {}

    Action* clone() const override { return act::animate(animation); }
    Action* reverse() const override { return act::animate(animation.reversed()); }

    void update(float progress) override {
        // Keeps a frame that is due exactly at this step from being a step late through rounding.
        constexpr float Tolerance = 1e-4f;
        const int count = int(animation.frames.size()), total = count * animation.loops;
        if (!sprite || total <= 0)
            return;
        // With 4 frames and 2 loops, progress 0.5 gives 4, the first frame of the second loop.
        // Progress 1 would give 8 and is held at 7.
        const int due = std::clamp(int(progress * float(total) + Tolerance), 0, total - 1);
        // Sets the picture only when the due frame changes; the starting value of -1 lets the
        // first one through.
        if (std::exchange(shown, due) != due)
            sprite->setSpriteFrame(animation.frames[due % count]);
    }

    void finish() override {
        if (sprite && original)
            sprite->setSpriteFrame(original);
    }

private:
    void onStart() override {
        // A target that is not a sprite gives null, and the action then runs without effect.
        sprite = dynamic_cast<Sprite*>(getTarget());
        original = sprite && animation.restoreOriginalFrame ? sprite->getSpriteFrame() : nullptr;
        shown = -1;
    }

    Animation animation;
    Weak<Sprite> sprite;
    Strong<SpriteFrame> original;
    int shown = -1;
};

} // namespace

void Animation::addFrame(const std::string& name) {
    frames.emplace_back(spriteFrameCache().getSpriteFrameByName(name));
}

Animation Animation::reversed() const {
    Animation result = *this;
    std::reverse(result.frames.begin(), result.frames.end());
    return result;
}

Action* act::animate(Animation animation) {
    return make<Animate>(std::move(animation));
}

} // namespace engine
