#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <vector>

namespace engine {

/// The smallest upright rectangle around the points.
Rect boundsOf(const std::vector<Point>& points);
/// Counter-clockwise from the bottom left.
std::vector<Point> cornersOf(const Rect& rect);
/// The rectangle with a margin on every side; a negative margin shrinks it.
Rect grown(const Rect& rect, float margin);

/// An outline that a canvas can fill. It is known by its distance function, which gives smooth edges, strokes and
/// glows for every kind of shape alike.
struct Shape {
    Rect bounds;
    /// How far a point lies outside the outline; negative inside.
    std::function<float(float x, float y)> distance;

    static Shape rectangle(const Rect& box, float cornerRadius = 0);
    static Shape ellipse(const Rect& box);
    static Shape circle(Point centre, float radius);
    static Shape polygon(std::vector<Point> corners);
    /// A line through the points, with round ends and joints.
    static Shape line(std::vector<Point> points, float width);
    /// A star with a tip at the top. `waist` is the inner radius as a share of the outer one.
    static Shape star(const Rect& box, int tips, float waist);

    /// The band of the given width along the inside of the outline.
    Shape border(float width) const;
};

} // namespace engine
