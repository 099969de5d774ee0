/*
 * Describes outlines by signed distance, so one number tells both whether a point is inside and
 * how near the edge is. The factories return bounds together with a closure that owns copies of
 * its data. Polygons and lines share a point-to-segment helper, while stars, circles and borders
 * build on other shapes.
 */
#include "engine/render/paint/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

float squaredDistanceToSegment(float x, float y, const Point& from, const Point& to) {
    const float alongX = to.x - from.x, alongY = to.y - from.y;
    const float squaredLength = alongX * alongX + alongY * alongY;
    const float projection = (x - from.x) * alongX + (y - from.y) * alongY;
    // Clamping makes points beyond an end measure to that end; a segment without length counts as
    // a point.
    const float share = squaredLength > 0 ? std::clamp(projection / squaredLength, 0.f, 1.f) : 0;
    const float dx = x - from.x - alongX * share, dy = y - from.y - alongY * share;
    return dx * dx + dy * dy;
}

} // namespace

Rect boundsOf(const std::vector<Point>& points) {
    if (points.empty())
        return {};
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Point::y);
    return {left.x, bottom.y, right.x - left.x, top.y - bottom.y};
}

std::vector<Point> cornersOf(const Rect& rect) {
    return {rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}};
}

Rect grown(const Rect& rect, float margin) {
    return Rect::around(rect.centre(), {rect.size.width + margin * 2, rect.size.height + margin * 2});
}

Shape Shape::rectangle(const Rect& box, float cornerRadius) {
    const float halfWidth = box.size.width / 2, halfHeight = box.size.height / 2;
    const float radius = std::min({cornerRadius, halfWidth, halfHeight});
    return {box, [=, centre = box.centre()](float x, float y) {
                // With a 100 by 40 box and radius 10, a point 55 right of the centre has dx 15 and
                // dy -10, so it lies 15 - 10 = 5 outside.
                const float dx = std::abs(x - centre.x) - halfWidth + radius;
                const float dy = std::abs(y - centre.y) - halfHeight + radius;
                return (dx > 0 && dy > 0 ? std::sqrt(dx * dx + dy * dy) : std::max(dx, dy)) - radius;
            }};
}

Shape Shape::ellipse(const Rect& box) {
    const float radiusX = std::max(box.size.width / 2, 0.01f), radiusY = std::max(box.size.height / 2, 0.01f);
    return {box, [=, centre = box.centre()](float x, float y) {
                const float u = (x - centre.x) / radiusX, v = (y - centre.y) / radiusY;
                const float level = std::sqrt(u * u + v * v);
                const float slope = std::sqrt(u * u / (radiusX * radiusX) + v * v / (radiusY * radiusY));
                // Dividing by the slope turns the level into a length: radii of 10 and a point 15
                // right of the centre give 1.5 * 0.5 / 0.15 = 5. The centre itself has no slope.
                return slope > 0 ? level * (level - 1) / slope : -std::min(radiusX, radiusY);
            }};
}

Shape Shape::circle(Point centre, float radius) {
    return ellipse({centre.x - radius, centre.y - radius, radius * 2, radius * 2});
}

Shape Shape::polygon(std::vector<Point> corners) {
    const Rect bounds = boundsOf(corners);
    return {bounds, [corners = std::move(corners)](float x, float y) {
                float nearest = std::numeric_limits<float>::max();
                bool inside = false;
                for (size_t i = 0; i < corners.size(); ++i) {
                    const Point &a = corners[i], &b = corners[(i + 1) % corners.size()];
                    nearest = std::min(nearest, squaredDistanceToSegment(x, y, a, b));
                    // Each edge crossed to the right flips the answer. Level edges fail the first
                    // test, which keeps the divisor from being zero.
                    if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x))
                        inside = !inside;
                }
                return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
            }};
}

Shape Shape::line(std::vector<Point> points, float width) {
    const Rect bounds = grown(boundsOf(points), width / 2);
    return {bounds, [points = std::move(points), width](float x, float y) {
                float nearest = std::numeric_limits<float>::max();
                // The first pass measures from the first point to itself, so a single point gives
                // a round dot.
                for (size_t i = 0; i < points.size(); ++i)
                    nearest = std::min(nearest, squaredDistanceToSegment(x, y, points[i ? i - 1 : 0], points[i]));
                return std::sqrt(nearest) - width / 2;
            }};
}

Shape Shape::star(const Rect& box, int tips, float waist) {
    std::vector<Point> corners;
    for (int i = 0; i < tips * 2; ++i) {
        const float angle = std::numbers::pi_v<float> * i / tips;
        // With waist 0.5, tips reach 0.5 and the corners between them 0.25 of the box's size from
        // the centre.
        const float reach = (i % 2 ? waist : 1) / 2;
        corners.push_back(box.centre() +
                          Point{std::sin(angle) * box.size.width * reach, std::cos(angle) * box.size.height * reach});
    }
    return polygon(std::move(corners));
}

Shape Shape::border(float width) const {
    // For width 4, distances -1 and -5 become -1 and 1, so only the outermost 4 units count as
    // inside.
    return {bounds,
            [whole = distance, width](float x, float y) { return std::abs(whole(x, y) + width / 2) - width / 2; }};
}

} // namespace engine
