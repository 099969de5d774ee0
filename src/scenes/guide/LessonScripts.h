#pragma once

#include "scenes/guide/VU5GuideEngine.h"

/// What lies under a touch in battle; each is null when it is not touched.
struct LessonTouch {
    VU5Button* button;
    VU5Field* cell;
    VU5WaveTag* tag;
    VU5UnitLayer* unit;
};

/// One step of a lesson in battle: the touch it waits for, and what follows on it.
struct LessonStep {
    using Effect = std::function<void()>;

    /// Which touch it takes, and whether the battle then handles that touch as usual.
    struct Wait {
        std::function<bool(const LessonTouch&)> accepts;
        bool passesOn = true;
    };

    Wait wait;
    std::vector<Effect> effects = {};
};

/// The steps of a lesson in the current battle; none for an unknown one.
std::vector<LessonStep> stepsOfLesson(int teachId);
