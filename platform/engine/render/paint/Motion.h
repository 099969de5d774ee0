#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string_view>

namespace engine {

/// How a layer stands in one frame of an animation.
struct Pose {
    /// In shares of the layer's size.
    Point shift;
    Point scale{1, 1};
    /// Degrees, clockwise.
    float rotation = 0;
    float opacity = 1;
};

/// The pose of a motion in the frame that the picture's name ends with ("wolf_walk3" is the third). The motion
/// "auto" is chosen by the words of the name. `frames` is the length of the animation, or 0 for the motion's usual
/// one. None if there is no such motion.
std::optional<Pose> poseOf(std::string_view motion, std::string_view pictureName, int frames);

} // namespace engine
