/*
 * Starts endless actions on the named nodes of the map. Two tables hold the regular cases, bobbing
 * nodes and plain frame loops, and the calls after them add those with pauses, fades or paths of
 * their own. Clouds are moved by a scheduled function instead of an action.
 */
#include "scenes/map/MapScenery.h"

#include "framework/VU5Animate.h"

namespace {

struct Bobbing {
    const char* node;
    // A negative rise starts downwards.
    float rise;
    // The time for one direction: sacred1 climbs 25 in 5 seconds and sinks back in another 5.
    float seconds;
};

constexpr Bobbing bobbing[] = {{"sacred1", 25, 5},  {"sacred2", -25, 5}, {"rod", 15, 3},      {"ship", 5, 1.5f},
                               {"rock1", 15, 2.5f}, {"rock2", 15, 2.5f}, {"rock3", -15, 2.5f}};

/// Nodes that play the same frames over and over: names separated by blanks, or `count` numbered ones.
struct Loop {
    const char* nodes;
    // Zero means that the names are written out; otherwise "sheep" with 6 stands for sheep1 to
    // sheep6.
    int count;
    const char* frames;
    int lastFrame;
    float seconds;
};

constexpr Loop loops[] = {
    {"redL redC redR", 0, "redFlag", 6, 0.5f},
    {"blueL buleR", 0, "blueFlag", 6, 0.5f},
    {"sheep", 6, "sheep", 7, 2.5f},
    {"vortex", 0, "vortex", 11, 2.5f},
    {"shipwave", 0, "shipwave", 5, 1.5f},
    {"cattle", 2, "cattle", 19, 1.5f},
    {"fallswave", 4, "fallswave", 3, 0.5f},
    {"falls", 6, "falls", 7, 1.5f},
    {"bear1", 0, "bear", 7, 0.5f},
    {"bear2 bear3", 0, "restingBear", 9, 1},
    {"lwave", 16, "lwave", 8, 1},
    {"ahuiwen", 26, "lightw", 8, 0.75f},
};

Action* frames(const char* name, int last, float seconds) {
    return VU5Animate::animateWithSpriteFrame(name, 1, last, seconds, true);
}

/// Runs an action for ever on the named nodes, or with a count on those numbered from 1.
void loop(const NodeIndex& map, const char* nodes, int count, const Action* action) {
    std::vector<std::string> names = count == 0 ? split(nodes, " ") : std::vector<std::string>{};
    for (int number = 1; number <= count; ++number)
        names.push_back(fmt::format("{}{}", nodes, number));
    // Each node gets its own clone, because a running action keeps its target and progress.
    for (const std::string& name : names)
        map.node(name)->runAction(act::repeatForever(action->clone()));
}

void drift(Node* cloud, float pointsPerFrame) {
    cloud->schedule("drift", StepSeconds, [cloud, pointsPerFrame](float seconds) {
        const float width = cloud->getContentSize().width;
        // Scaled by the time passed, so the speed does not depend on the frame rate.
        const float x = cloud->getPositionX() + pointsPerFrame * FramesPerSecond * seconds;
        // A cloud 200 wide on a parent 1000 wide jumps back to -100 once it reaches 1200.
        cloud->setPositionX(x >= width + cloud->getParent()->getContentSize().width ? -width / 2 : x);
    });
}

} // namespace

void animateMapScenery(const NodeIndex& map) {
    using namespace act;
    for (const auto& [node, rise, seconds] : bobbing)
        loop(map, node, 0, sequence(moveBy(seconds, {0, rise}), moveBy(seconds, {0, -rise})));
    for (const Loop& entry : loops)
        loop(map, entry.nodes, entry.count, frames(entry.frames, entry.lastFrame, entry.seconds));

    loop(map, "boatwave", 0, VU5Animate::animateWithSprite("boatWave", 1, 5, 0.4f, true));
    loop(map, "bow", 2, sequence(spawn(frames("bow", 6, 0.5f), fadeIn(0.2f)), delay(0.5f), fadeOut(0.5f)));
    loop(map, "fash", 5, sequence(frames("fash", 19, 1.5f), hide(), delay(1), show()));
    loop(map, "rabbit2", 0, sequence(delay(20), show(), frames("rabbit", 30, 2.5f), hide()));
    // The move in zero seconds undoes the climb; without it the node would wander further off each
    // round.
    loop(map, "hun", 0, sequence(spawn(frames("hun", 16, 2.5f), moveBy(2.5f, {-50, 100})), moveBy(0, {50, -100})));
    // Runs beside the frame loop that bear1 already has from the table. The moves go to fixed
    // points, so place puts it back at the start before it hides.
    loop(map, "bear1", 0,
         sequence(delay(30), show(), moveTo(3, {1111.81, 1114.52}), moveTo(3, {1214.71, 1191.19}),
                  place({1029.09, 1183.11}), hide()));

    for (const char* cloud : {"cloudMove1", "cloudBg5", "cloudBg6"})
        drift(map.node(cloud), 0.5f);
    drift(map.node("cloudBg7"), 0.3f);
}
