#pragma once

#include "engine/core/Geometry.h"

#include <vector>

namespace engine {

/// A set of pixels, held as boxes that do not overlap. Rows count from the top.
class Region {
public:
    /// The right and bottom edges do not belong to it.
    struct Box {
        int left, top, right, bottom;

        /// The pixels whose centres lie in the rectangle.
        static Box of(const Rect& pixels);
        bool isEmpty() const { return left >= right || top >= bottom; }
    };

    Region() = default;
    explicit Region(const Box& box) { add(box); }
    /// The part of `area` inside any of the convex outlines or, inverted, outside all of them.
    Region(const Box& area, const std::vector<std::vector<Point>>& outlines, bool inverted);

    const std::vector<Box>& getBoxes() const { return boxes; }
    Region intersected(const Region& other) const;
    bool touches(const Rect& pixels) const;

private:
    void add(const Box& box);

    std::vector<Box> boxes;
};

} // namespace engine
