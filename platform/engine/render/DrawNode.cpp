/*
 * Collects shapes as corner lists with a colour and cuts them into triangles at each draw.
 * Segments, borders and rectangles are stored as polygons as well.
 */
#include "engine/render/DrawNode.h"

#include "engine/render/Renderer.h"
#include "engine/render/paint/Shape.h"

namespace engine {

void DrawNode::drawSegment(Point from, Point to, float radius, Color color) {
    const Point along = (to - from).normalized() * radius, across{-along.y, along.x};
    // Six corners with a pointed cap at each end: from (0,0) to (10,0) with radius 1, the tips lie
    // at x -1 and 11.
    polygons.push_back({{from - along, from + across, to + across, to + along, to - across, from - across}, color});
}

void DrawNode::drawPolygon(const std::vector<Point>& corners, Color fill, float borderWidth, Color border) {
    polygons.push_back({corners, fill});
    // The width serves as a radius, so a border reaches that far to both sides of the edge.
    for (size_t i = 0; borderWidth > 0 && border.a > 0 && i < corners.size(); ++i)
        drawSegment(corners[i], corners[(i + 1) % corners.size()], borderWidth, border);
}

void DrawNode::drawSolidRect(const Rect& rect, Color fill) {
    drawPolygon(cornersOf(rect), fill);
}

void DrawNode::draw(Renderer& renderer, const DrawState& state) {
    std::vector<Vertex> vertices;
    for (const auto& [corners, color] : polygons)
        for (size_t i = 2; i < corners.size(); ++i)
            for (const Point corner : {corners[0], corners[i - 1], corners[i]})
                vertices.push_back({corner, {}, color});
    renderer.drawTriangles(state, nullptr, vertices);
}

} // namespace engine
