#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {

/// A node that shows plain lines and convex polygons until it is cleared.
class DrawNode : public Node {
public:
    struct Polygon {
        std::vector<Point> corners;
        Color color;
    };

    void drawSegment(Point from, Point to, float radius, Color color);
    void drawPolygon(const std::vector<Point>& corners, Color fill, float borderWidth = 0, Color border = {});
    void drawSolidRect(const Rect& rect, Color fill);
    void clear() { polygons.clear(); }
    const std::vector<Polygon>& getPolygons() const { return polygons; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::vector<Polygon> polygons;
};

} // namespace engine
