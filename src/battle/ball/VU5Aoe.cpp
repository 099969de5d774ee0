/*
 * Tests boxes and points against an area of effect laid around its centre; a shape that is neither
 * rectangle nor circle contains nothing.
 */
#include "battle/ball/VU5Aoe.h"

#include "battle/ball/VU5Ball.h"

namespace {

Rect outlineOf(const VU5Aoe& area) {
    // The halves are whole numbers: a width of 45 starts 22 left of the centre.
    return {area.centre - Point{area.width / 2, area.height / 2}, Size{area.width, area.height}};
}

} // namespace

VU5Aoe::VU5Aoe() : carriedBall(make<VU5Ball>()) {}

bool VU5Aoe::isHit(const Rect& box) const {
    return shape == areaShape::Rectangle && outlineOf(*this).intersects(box);
}

bool VU5Aoe::isHit(Point point) const {
    if (shape == areaShape::Rectangle)
        return outlineOf(*this).contains(point);
    return shape == areaShape::Circle && point.distance(centre) <= radius;
}
