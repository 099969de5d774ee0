/*
 * Works out how a layer stands in one frame of a named motion. poseOf looks the motion up in a
 * constant table, with "auto" first turned into a motion by the words of the picture's name. The
 * number at the end of the name becomes a progress from 0 to 1, which goes to the motion's own
 * function. Those functions depend on nothing but this progress and no state is kept, so frames
 * can be asked for in any order.
 */
#include "engine/render/paint/Motion.h"

#include "engine/render/paint/PictureLayer.h"

namespace engine {
namespace {

// A whole period per unit: 0 at 0, 1 at a quarter, 0 at a half and -1 at three quarters. Its value
// at 1 equals that at 0, so a loop closes without a jump.
float wave(float turns) {
    return std::sin(toRadians(360) * turns);
}

/// Rises from 0 to 1 and falls back.
float arch(float progress) {
    return wave(progress / 2);
}

Point both(float scale) {
    return {scale, scale};
}

/// Figures face right: a wind-up to the left, the blow, and back.
Pose lunge(float t) {
    // With six frames, reach is -0.3 in the first and -0.5 in the second. From 0.3 on the sign
    // turns, with the peak of 1 at t = 0.65 and about 0.34 left at the end.
    const float reach = t < 0.3f ? -0.3f - t : arch((t - 0.2f) / 0.9f);
    return {.shift = {0.1f * reach, 0}, .rotation = 16 * reach};
}

struct Motion {
    std::string_view name;
    /// A loop's progress stops one frame short of 1; that of other motions reaches 1 and stays.
    bool loops;
    // Stands in when the caller gives no length above 1. It must be at least 2 for a motion that
    // does not loop, since poseOf divides by the count less one.
    int usualFrames;
    Pose (*pose)(float progress);
};

// clang-format off
constexpr Motion Motions[] = {
    {"idle", true, 4, [](float t) { return Pose{{0, 0.02f * arch(t)}, {1 - 0.02f * wave(t), 1 + 0.03f * arch(t)}}; }},
    {"walk", true, 4, [](float t) { return Pose{{0, 0.05f * std::abs(wave(t))}, {1, 1}, 2 + 6 * wave(t + 0.1f)}; }},
    {"attack", false, 6, lunge},
    {"cast", true, 4, [](float t) { return Pose{{0, 0.07f * arch(t)}, both(1 + 0.1f * arch(t)), -6 * wave(t)}; }},
    {"jump", true, 5, [](float t) { return Pose{{0, 0.12f * arch(t)}, {1 - 0.08f * arch(t), 1}, 8 * wave(t)}; }},
    {"tired", true, 4, [](float t) { return Pose{{0, -0.08f}, {1.04f, 0.8f + 0.04f * arch(t)}, -10 + 3 * wave(t)}; }},
    {"die", false, 4, [](float t) { return Pose{{0, -0.16f * t}, both(1 - 0.15f * t), -15 - 75 * t, 1 - 0.35f * t}; }},
    {"sink", false, 5, [](float t) { return Pose{{0, -0.35f * t}, {1, 1 - 0.8f * t}, 0, 1 - 0.5f * t}; }},
    {"spin", true, 8, [](float t) { return Pose{.rotation = 360 * t}; }},
    {"turn", true, 6, [](float t) { return Pose{.scale = {0.15f + 0.85f * (1 - arch(t)), 1}}; }},
    {"pulse", true, 6, [](float t) { return Pose{{}, both(1 - 0.14f * arch(t)), 0, 1 - 0.25f * arch(t)}; }},
    {"flicker", true, 4, [](float t) { return Pose{{}, {1 - 0.1f * arch(t), 0.94f + 0.06f * wave(t)}, 3 * wave(t)}; }},
    {"shake", true, 4, [](float t) { return Pose{{0.03f * wave(t), 0.02f * arch(t)}, {1, 1}, 8 * wave(t)}; }},
    {"burst", false, 6, [](float t) { return Pose{{}, both(0.35f + 0.65f * arch(t / 2)), 25 * t, 1 - 0.85f * t * t}; }},
    {"ring", false, 6, [](float t) { return Pose{{}, both(0.3f + 0.7f * t), 0, 1 - 0.8f * t * t}; }},
    {"grow", false, 6, [](float t) { return Pose{{0, -0.4f * (1 - t)}, {0.5f + 0.5f * t, 0.2f + 0.8f * t}}; }},
    {"fade", false, 6, [](float t) { return Pose{.opacity = 1 - 0.85f * t}; }},
    {"rise", false, 6, [](float t) { return Pose{{0, 0.4f * t - 0.2f}, {1, 1}, 0, 0.3f + 0.7f * arch(t)}; }},
    {"fall", false, 6, [](float t) { return Pose{{0, 0.6f * (1 - t) * (1 - t)}, {1, 1}, 0, 0.5f + 0.5f * arch(t)}; }},
    {"slash", false, 5, [](float t) { return Pose{{}, both(0.8f + 0.2f * t), 100 * t - 50, 0.4f + 0.6f * arch(t)}; }},
    {"beam", true, 4, [](float t) { return Pose{{}, {1, 0.75f + 0.25f * wave(t + 0.1f)}, 0, 1 - 0.2f * arch(t)}; }},
};
// clang-format on

/// The motion that a word in a frame's name stands for; any other action is a "cast".
constexpr std::pair<std::string_view, std::string_view> MotionsByWord[] = {
    {"idle", "idle"},    {"walk", "walk"},  {"charge", "walk"}, {"run", "walk"},    {"attack", "attack"},
    {"melee", "attack"}, {"die", "die"},    {"dead", "die"},    {"tired", "tired"}, {"jump", "jump"},
    {"dive", "sink"},    {"Wheel", "turn"}, {"angry", "shake"}};

// The search starts at the first underscore, so words before it do not count. The order of the
// table decides, not that of the name: "x_walk_idle" is "idle". Case matters.
std::string_view motionNamedIn(std::string_view pictureName) {
    const size_t underscore = pictureName.find('_');
    if (underscore == pictureName.npos)
        return "idle";
    for (const auto& [word, motion] : MotionsByWord)
        if (pictureName.find(word, underscore) != pictureName.npos)
            return motion;
    return "cast";
}

} // namespace

std::optional<Pose> poseOf(std::string_view name, std::string_view pictureName, int frames) {
    const auto motion = std::ranges::find(Motions, name == "auto" ? motionNamedIn(pictureName) : name, &Motion::name);
    if (motion == std::end(Motions))
        return std::nullopt;
    const float count = float(frames > 1 ? frames : motion->usualFrames);
    const std::string_view number = pictureName.substr(pictureName.find_last_not_of("0123456789") + 1);
    // Without a frame number, a motion that runs once leaves the picture in its neutral pose,
    // while a loop shows its first frame.
    if (number.empty() && !motion->loops)
        return Pose{};
    const float index = std::max(leadingNumber(number, 1) - 1, 0.f);
    // Frame 3 of a four-frame loop has index 2 and progress 0.5, and frame 5 is frame 1 again. In
    // a six-frame "attack", frame 6 has progress 5 / 5 = 1, and later frames stay there.
    return motion->pose(motion->loops ? std::fmod(index, count) / count : std::min(index / (count - 1), 1.f));
}

} // namespace engine
