/*
 * Turns float rectangles and convex outlines into boxes of whole pixels, the form in which the
 * renderer keeps its clips. Outlines are scanned row by row through the pixel centres, and each
 * stretch of a row becomes a box one pixel high. Boxes enter a region through `add`, which drops
 * empty ones and joins equal rows.
 */
#include "engine/render/Region.h"

#include <algorithm>

namespace engine {
namespace {

struct Span {
    int left, right;
};

// Halves round up, so 2.4 gives 2 and 2.5 gives 3, and two areas that share an edge never both
// claim a pixel. Far values and NaN are held within a million, which keeps the conversion to int
// defined.
int nearestEdge(float coordinate) {
    constexpr float Far = 1e6f;
    return coordinate > -Far ? int(std::floor(std::min(coordinate, Far) + 0.5f)) : -int(Far);
}

/// What the outlines cover of one row, sorted by left edge.
std::vector<Span> spansAt(float y, const std::vector<std::vector<Point>>& outlines) {
    std::vector<Span> spans;
    for (const std::vector<Point>& corners : outlines) {
        std::vector<int> crossings;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Point a = corners[i], b = corners[(i + 1) % corners.size()];
            // Counting only one end as above the row skips level edges, so the division is never
            // by zero.
            if ((a.y > y) != (b.y > y))
                crossings.push_back(nearestEdge(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x)));
        }
        if (!crossings.empty())
            spans.push_back({std::ranges::min(crossings), std::ranges::max(crossings)});
    }
    std::ranges::sort(spans, {}, &Span::left);
    return spans;
}

} // namespace

Region::Box Region::Box::of(const Rect& pixels) {
    return {nearestEdge(pixels.minX()), nearestEdge(pixels.minY()), nearestEdge(pixels.maxX()),
            nearestEdge(pixels.maxY())};
}

Region::Region(const Box& area, const std::vector<std::vector<Point>>& outlines, bool inverted) {
    for (int y = area.top; y < area.bottom; ++y) {
        int done = area.left;
        for (const Span& span : spansAt(y + 0.5f, outlines)) {
            // Starting no further left than `done` keeps boxes apart: spans 2 to 6 and 4 to 9
            // become 2 to 6 and 6 to 9.
            const int left = std::clamp(span.left, done, area.right), right = std::clamp(span.right, done, area.right);
            add(inverted ? Box{done, y, left, y + 1} : Box{left, y, right, y + 1});
            done = right;
        }
        if (inverted)
            add({done, y, area.right, y + 1});
    }
}

/// A box that continues one above it is merged with that one.
void Region::add(const Box& box) {
    if (box.isEmpty())
        return;
    const auto above = std::find_if(boxes.rbegin(), boxes.rend(), [&](const Box& other) {
        return other.bottom == box.top && other.left == box.left && other.right == box.right;
    });
    if (above != boxes.rend())
        above->bottom = box.bottom;
    else
        boxes.push_back(box);
}

Region Region::intersected(const Region& other) const {
    Region common;
    // Boxes within one region do not overlap, so neither do these pairwise overlaps.
    for (const Box& a : boxes)
        for (const Box& b : other.boxes)
            common.add({std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                        std::min(a.bottom, b.bottom)});
    return common;
}

bool Region::touches(const Rect& pixels) const {
    return std::ranges::any_of(boxes, [&](const Box& box) {
        return pixels.intersects({box.left, box.top, box.right - box.left, box.bottom - box.top});
    });
}

} // namespace engine
