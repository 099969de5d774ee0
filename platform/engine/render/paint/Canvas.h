#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/paint/Shape.h"

#include <string_view>

namespace engine {

/// What a shape is filled with: one colour or a gradient across the shape's bounds.
struct Paint {
    enum class Direction { Down, Right, Outward };

    Color from;
    Color to;
    Direction direction = Direction::Down;
    /// The width over which the edge fades.
    float softness = 1;
    /// How strongly the fill is mottled, as earth or parchment is; 0.1 is plain to see.
    float grain = 0;

    Paint(Color color) : from(color), to(color) {}
    Paint(Color from, Color to, Direction direction = Direction::Down) : from(from), to(to), direction(direction) {}
};

/// Where and how one canvas is laid on another.
struct Stamp {
    Point centre;
    /// A negative scale mirrors.
    Point scale{1, 1};
    /// Degrees, clockwise.
    float rotation = 0;
    float opacity = 1;
};

/// A picture being painted. As everywhere in the engine, the origin is at the bottom left and y points up.
class Canvas {
public:
    /// A transparent canvas; the size is rounded up to whole pixels.
    explicit Canvas(Size size);
    explicit Canvas(const Bitmap& bitmap);

    Size size() const { return {float(width), float(height)}; }
    Rect bounds() const { return {0, 0, float(width), float(height)}; }

    void fill(const Shape& shape, const Paint& paint);
    void stamp(const Canvas& other, const Stamp& how);
    /// Draws a colour glyph (an emoji) as large as fits the box.
    void drawGlyph(std::string_view glyph, const Rect& box);
    /// Draws one line of text in the middle of the box, smaller than `fontSize` if it would not fit.
    void drawText(std::string_view text, const Rect& box, float fontSize, const Paint& paint);
    /// Draws the catalogue's picture of that name at the size of the box.
    void drawPicture(std::string_view name, const Rect& box);

    /// Dyes all that is painted, keeping its light and shade. The colour's alpha is the strength.
    void dye(Color color);
    /// Gives all that is painted the paint's colour, keeping only its outline.
    void flood(const Paint& paint);
    /// Puts a rim around all that is painted.
    void outline(float rimWidth, Color color);

    Bitmap toBitmap() const;

private:
    /// The colour is premultiplied by alpha.
    struct Pixel {
        float r = 0, g = 0, b = 0, a = 0;

        static Pixel of(Color color);
        Pixel operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
        Pixel operator+(const Pixel& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
        Pixel over(const Pixel& below) const { return *this + below * (1 - a); }
    };

    template <typename Visit>
    void forEachPixel(const Rect& area, Visit visit);
    static Pixel shade(const Paint& paint, const Rect& bounds, float x, float y);
    Pixel pixelAt(int x, int y) const;
    Pixel sample(float x, float y) const;
    Canvas halved() const;

    int width;
    int height;
    std::vector<Pixel> pixels;
};

} // namespace engine
