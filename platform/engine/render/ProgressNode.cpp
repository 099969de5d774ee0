/*
 * Shows a share of a sprite's picture, as a bar or as a sector around a midpoint. Both shapes are
 * worked out in a unit square with y pointing up; drawing scales them to the node's size and flips
 * y to find the matching part of the picture. The sprite is not drawn itself but lends its frame,
 * colour, opacity and blend mode. The action at the top animates the percentage through the node
 * it targets.
 */
#include "engine/render/ProgressNode.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

class ProgressAction : public Action {
public:
    ProgressAction(float seconds, std::optional<float> from, float to) : Action(seconds), from(from), to(to) {}

    Action* clone() const override { return make<ProgressAction>(getDuration(), from, to); }
    // Without a fixed start there is no value to return to, so such an action has no reverse.
    Action* reverse() const override { return from ? make<ProgressAction>(getDuration(), to, *from) : nullptr; }

    void update(float progress) override {
        if (ProgressNode* node = progressNode())
            node->setPercentage(std::lerp(first, to, progress));
    }

private:
    // An open start is read when the action begins, not when it is made, and a clone reads its
    // own.
    void onStart() override { first = from.value_or(progressNode() ? progressNode()->getPercentage() : 0); }
    ProgressNode* progressNode() const { return dynamic_cast<ProgressNode*>(getTarget()); }

    std::optional<float> from;
    float to;
    float first = 0;
};

/// Where a ray from a point inside the unit square leaves it. The angle is clockwise from the top.
Point edgePoint(Point from, float angle) {
    const Point direction{std::sin(angle), std::cos(angle)};
    const auto reach = [](float start, float step) {
        // The distance along the ray to the side it heads for. A ray parallel to that side gets 2,
        // more than the square's diagonal, so the other axis decides.
        return std::abs(step) < 1e-6f ? 2 : ((step > 0 ? 1 : 0) - start) / step;
    };
    return from + direction * std::min(reach(from.x, direction.x), reach(from.y, direction.y));
}

} // namespace

ProgressNode::ProgressNode(Sprite* sprite) {
    setAnchorPoint(CentreAnchor);
    setSprite(sprite);
}

ProgressNode::ProgressNode(const std::string& pictureName) : ProgressNode(make<Sprite>(pictureName)) {}

void ProgressNode::setSprite(Sprite* newSprite) {
    sprite = newSprite;
    setContentSize(sprite ? sprite->getContentSize() : Size{});
}

void ProgressNode::setPercentage(float value) {
    // The comparison also turns NaN into 0.
    percentage = value > 0 ? std::min(value, 100.f) : 0;
}

std::string ProgressNode::pictureName() const {
    return sprite ? sprite->pictureName() : "";
}

// A change rate of 1 lets an axis grow with the percentage, and 0 keeps it full. At 25 percent
// with rate 1 and midpoint 0 the span is 0 to 0.25; with midpoint 1 it is 0.75 to 1, as the start
// is clamped to keep the span inside the square.
Rect ProgressNode::barShare() const {
    const Size size{std::lerp(1.f, percentage / 100, barChangeRate.x),
                    std::lerp(1.f, percentage / 100, barChangeRate.y)};
    const auto start = [](float middle, float length) {
        return std::max(std::min(middle - length / 2, 1 - length), 0.f);
    };
    return {{start(midpoint.x, size.width), start(midpoint.y, size.height)}, size};
}

// Builds a fan of triangles around the midpoint. Corners passed by the sweep are added as extra
// angles, so the fan follows the square's outline instead of cutting across it. At 50 percent
// around the centre the angles are 0, 45, 135 and 180 degrees, which makes three triangles.
std::vector<Point> ProgressNode::sectorShare() const {
    constexpr float FullTurn = toRadians(360);
    const float sweep = FullTurn * percentage / 100, side = reversed ? -1 : 1;
    std::vector<float> angles{0, sweep};
    for (const Point corner : {Point{1, 1}, Point{1, 0}, Point{0, 0}, Point{0, 1}}) {
        const Point ray = corner - midpoint;
        // Angles are measured in the direction of the sweep, hence the mirrored x when reversed.
        // The added turn and the remainder bring negative results of atan2 into the range from 0
        // to a full turn.
        const float angle = std::fmod(std::atan2(ray.x * side, ray.y) + FullTurn, FullTurn);
        if (angle < sweep)
            angles.push_back(angle);
    }
    std::ranges::sort(angles);

    std::vector<Point> triangles;
    for (size_t i = 1; i < angles.size(); ++i)
        triangles.insert(triangles.end(),
                         {midpoint, edgePoint(midpoint, angles[i - 1] * side), edgePoint(midpoint, angles[i] * side)});
    return triangles;
}

void ProgressNode::draw(Renderer& renderer, const DrawState& state) {
    if (percentage <= 0 || !sprite || !sprite->getSpriteFrame() || !renderer.isInView(state, {{}, getContentSize()}))
        return;
    const SharedBitmap& bitmap = sprite->getSpriteFrame()->bitmap(sprite->getColorMode());
    // The scale acts first and turns the unit square into the node's content box.
    const DrawState tinted{state.transform * Transform{.a = getContentSize().width, .d = getContentSize().height},
                           state.color * sprite->getColor().withAlpha(sprite->getOpacity())};
    if (type == Type::Bar) {
        const Rect share = barShare();
        // Bitmap rows count downwards: for a height of 100, y 0 maps to row 100 and y 0.25 to row
        // 75.
        const Transform toBitmap{.a = float(bitmap->width), .d = -float(bitmap->height), .ty = float(bitmap->height)};
        return renderer.drawBitmap(tinted, bitmap, toBitmap.apply(share), share, sprite->getBlendMode());
    }
    std::vector<Vertex> vertices;
    for (const Point corner : sectorShare())
        vertices.push_back({corner, {corner.x, 1 - corner.y}});
    renderer.drawTriangles(tinted, bitmap, vertices, sprite->getBlendMode());
}

Action* act::progressTo(float duration, float percentage) {
    return make<ProgressAction>(duration, std::nullopt, percentage);
}

Action* act::progressFromTo(float duration, float from, float to) {
    return make<ProgressAction>(duration, from, to);
}

} // namespace engine
