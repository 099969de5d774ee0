#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <deque>

namespace engine {

/// A ribbon that follows the node's position and fades behind it.
class MotionStreak : public Node {
public:
    /// A new mark is laid once the node has moved `minSegment`; it lasts `fadeSeconds`.
    MotionStreak(float fadeSeconds, float minSegment, float strokeWidth, Color color, const std::string& pictureName);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Mark {
        /// In the parent's space.
        Point position;
        /// From 1 when laid to 0.
        float life = 1;
    };

    void follow(float seconds);

    float fadeSeconds;
    float minSegment;
    float strokeWidth;
    Strong<Texture> texture;
    std::deque<Mark> marks;
};

} // namespace engine
