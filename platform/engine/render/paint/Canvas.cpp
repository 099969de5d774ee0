/*
 * Paints in software on a grid of premultiplied float pixels. Shapes are filled by their distance
 * from each pixel, which gives soft edges; text, colour glyphs and pictures are canvases of their
 * own that stamp() scales, turns and fades onto this one. Dyeing, flooding and outlining act on
 * the whole canvas, so a layer that needs them has to be painted apart first. toBitmap() ends the
 * work by dividing the alpha out and turning the rows over.
 */
#include "engine/render/paint/Canvas.h"

#include "engine/render/Font.h"
#include "engine/render/paint/PictureCatalogue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float LongestSide = 8192;

// Gives at least 1, so that a canvas is never empty, and limits the length before the conversion
// because an int cannot hold a huge float. 12.2 becomes 13.
int wholePixels(float length) {
    return length > 1 ? int(std::ceil(std::min(length, LongestSide))) : 1;
}

float unit(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Smooth noise from -0.5 to 0.5 that depends on the place alone.
float noise(float x, float y) {
    // Hashes a grid corner to a fixed value; the unsigned arithmetic may wrap. Neighbouring cells
    // share corners, so the blend below has no seams.
    const auto corner = [](int column, int row) {
        uint32_t hash = uint32_t(column) * 374761393u + uint32_t(row) * 668265263u;
        hash = (hash ^ (hash >> 13)) * 1274126177u;
        return float(hash >> 16) / 65535 - 0.5f;
    };
    // The conversion rounds towards zero, which is rounding down only because canvas coordinates
    // are not negative.
    const int column = int(x), row = int(y);
    const float u = x - column, v = y - row;
    return (corner(column, row) * (1 - u) + corner(column + 1, row) * u) * (1 - v) +
           (corner(column, row + 1) * (1 - u) + corner(column + 1, row + 1) * u) * v;
}

/// Gives clear pixels the colour of a painted neighbour, so that scaling does not darken the edges.
void bleedIntoClearPixels(Bitmap& bitmap) {
    const int count = int(bitmap.pixels.size());
    for (int i = 0; i < count; ++i) {
        if (bitmap.pixels[i].a != 0)
            continue;
        for (int neighbour : {i - 1, i + 1, i - bitmap.width, i + bitmap.width}) {
            if (neighbour >= 0 && neighbour < count && bitmap.pixels[neighbour].a != 0) {
                bitmap.pixels[i] = bitmap.pixels[neighbour];
                // Alpha stays 0, so this pixel does not count as painted for the next ones and the
                // colour spreads by one pixel only.
                bitmap.pixels[i].a = 0;
            }
        }
    }
}

} // namespace

Canvas::Pixel Canvas::Pixel::of(Color color) {
    // White with alpha 51 becomes 0.2 in all four channels.
    return Pixel{color.r / 255.f, color.g / 255.f, color.b / 255.f, 1} * (color.a / 255.f);
}

// `pixels` uses the two sides, so they must stay declared before it.
Canvas::Canvas(Size size) : width(wholePixels(size.width)), height(wholePixels(size.height)), pixels(width * height) {}

Canvas::Canvas(const Bitmap& bitmap) : Canvas(Size{float(bitmap.width), float(bitmap.height)}) {
    // Bitmap rows run from the top, canvas rows from the bottom. A bitmap beyond the longest side
    // loses its right and top parts.
    for (int y = 0; y < std::min(height, bitmap.height); ++y)
        for (int x = 0; x < std::min(width, bitmap.width); ++x)
            pixels[y * width + x] = Pixel::of(bitmap.at(x, bitmap.height - 1 - y));
}

// Clips the area to the canvas and hands over each pixel with its centre, hence the added halves.
// The extra 1 takes in partly covered pixels: a right edge at 10.2 gives a limit of 11, so column
// 10 is visited.
template <typename Visit>
void Canvas::forEachPixel(const Rect& area, Visit visit) {
    const auto within = [](float value, int limit) { return value > 0 ? int(std::min(value, float(limit))) : 0; };
    const int left = within(area.minX(), width), right = within(area.maxX() + 1, width);
    const int bottom = within(area.minY(), height), top = within(area.maxY() + 1, height);
    for (int y = bottom; y < top; ++y)
        for (int x = left; x < right; ++x)
            visit(pixels[y * width + x], x + 0.5f, y + 0.5f);
}

Canvas::Pixel Canvas::shade(const Paint& paint, const Rect& bounds, float x, float y) {
    const float u = (x - bounds.origin.x) / std::max(bounds.size.width, 1.f) - 0.5f;
    const float v = (y - bounds.origin.y) / std::max(bounds.size.height, 1.f) - 0.5f;
    // `u` and `v` run from -0.5 to 0.5 across the bounds. Downwards, the top edge has v = 0.5 and
    // so share 0, the `from` colour; outwards, the middle of a side already reaches 1 and the
    // corners are clamped to it.
    const float share = unit(paint.direction == Paint::Direction::Down    ? 0.5f - v
                             : paint.direction == Paint::Direction::Right ? 0.5f + u
                                                                          : 2 * std::sqrt(u * u + v * v));
    const Pixel pixel = Pixel::of(paint.from) * (1 - share) + Pixel::of(paint.to) * share;
    if (paint.grain == 0)
        return pixel;
    // Three sizes of noise add up to at most about 0.92 either way, so a grain of 0.1 changes the
    // light by up to 9 percent. Channels may then exceed alpha; toBitmap() clamps them.
    const float light = 1 + paint.grain * (noise(x / 47, y / 31) + noise(x / 13, y / 9) / 2 + noise(x / 3, y / 3) / 3);
    return {pixel.r * light, pixel.g * light, pixel.b * light, pixel.a};
}

void Canvas::fill(const Shape& shape, const Paint& paint) {
    const float softness = std::max(paint.softness, 1.f);
    forEachPixel(grown(shape.bounds, softness), [&](Pixel& pixel, float x, float y) {
        // Distances are negative inside the shape, and the edge itself is half covered. With a
        // softness of 4, a point one pixel inside gets 0.75, which the smoothing curve below
        // raises to about 0.84.
        const float coverage = unit(0.5f - shape.distance(x, y) / softness);
        if (coverage > 0)
            pixel = (shade(paint, shape.bounds, x, y) * (coverage * coverage * (3 - 2 * coverage))).over(pixel);
    });
}

Canvas::Pixel Canvas::pixelAt(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height ? pixels[y * width + x] : Pixel{};
}

Canvas::Pixel Canvas::sample(float x, float y) const {
    // Pixel centres lie at halves: x = 3.5 gives column 3 with u = 0, the pixel unchanged.
    // Neighbours outside the canvas are transparent, so stamped edges fade.
    const int column = int(std::floor(x - 0.5f)), row = int(std::floor(y - 0.5f));
    const float u = x - 0.5f - column, v = y - 0.5f - row;
    return (pixelAt(column, row) * (1 - u) + pixelAt(column + 1, row) * u) * (1 - v) +
           (pixelAt(column, row + 1) * (1 - u) + pixelAt(column + 1, row + 1) * u) * v;
}

Canvas Canvas::halved() const {
    Canvas half{Size{width / 2.f, height / 2.f}};
    // The doubled centre falls on the corner shared by four pixels, so each result is their plain
    // average.
    half.forEachPixel(half.bounds(), [this](Pixel& pixel, float x, float y) { pixel = sample(x * 2, y * 2); });
    return half;
}

void Canvas::stamp(const Canvas& other, const Stamp& how) {
    const float scaleX = std::abs(how.scale.x), scaleY = std::abs(how.scale.y);
    // Nearly nothing would show, and the scale is a divisor below.
    if (std::min(scaleX, scaleY) < 0.001f)
        return;
    // Sampling looks at four pixels only, so strong shrinking would skip some. Halving first
    // avoids that: a scale of 0.2 becomes 0.4 and then 0.8.
    if (std::max(scaleX, scaleY) < 0.5f)
        return stamp(other.halved(), {how.centre, how.scale * 2, how.rotation, how.opacity});

    const float angle = how.rotation * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(angle), sine = std::sin(angle);
    const float halfWidth = other.width * scaleX / 2, halfHeight = other.height * scaleY / 2;
    const float reachX = std::abs(cosine) * halfWidth + std::abs(sine) * halfHeight;
    const float reachY = std::abs(sine) * halfWidth + std::abs(cosine) * halfHeight;
    const Rect area{how.centre.x - reachX, how.centre.y - reachY, reachX * 2, reachY * 2};
    forEachPixel(area, [&](Pixel& pixel, float x, float y) {
        const float dx = x - how.centre.x, dy = y - how.centre.y;
        // Goes backwards, from the target pixel to its source, by undoing the turn and then the
        // scale; the signed scale does the mirroring. At 90 degrees a pixel to the right of the
        // centre reads from above the source's centre, which is a clockwise turn.
        const Pixel source = other.sample((dx * cosine - dy * sine) / how.scale.x + other.width / 2.f,
                                          (dx * sine + dy * cosine) / how.scale.y + other.height / 2.f);
        pixel = (source * how.opacity).over(pixel);
    });
}

void Canvas::drawGlyph(std::string_view glyph, const Rect& box) {
    const std::optional<Bitmap> bitmap = fonts().colorGlyph(glyph);
    if (!bitmap)
        return drawText(glyph, box, box.size.height * 0.8f, Color{255, 243, 214});
    const float scale = std::min(box.size.width / bitmap->width, box.size.height / bitmap->height);
    stamp(Canvas{*bitmap}, {box.centre(), {scale, scale}});
}

void Canvas::drawText(std::string_view text, const Rect& box, float fontSize, const Paint& paint) {
    const std::u32string letters = decodeUtf8(text);
    const float naturalWidth = fonts().get({}, fontSize).widthOf(letters);
    // A size of 24 that needs 200 pixels in a box of 150 becomes 18.
    if (naturalWidth > box.size.width)
        fontSize = std::floor(fontSize * box.size.width / naturalWidth);
    Canvas line{fonts().get({}, fontSize).render(letters)};
    line.flood(paint);
    const Point half{line.width / 2.f, line.height / 2.f};
    const Point corner = box.centre() - half;
    // Rounding the corner rather than the centre makes samples hit pixel centres, so letters stay
    // sharp even when the line has an odd width.
    stamp(line, {Point{std::round(corner.x), std::round(corner.y)} + half});
}

void Canvas::drawPicture(std::string_view name, const Rect& box) {
    stamp(pictureCatalogue().paint(name, box.size), {box.centre()});
}

void Canvas::dye(Color color) {
    const float strength = color.a / 255.f;
    for (Pixel& pixel : pixels) {
        // Middle tones take the dye itself; shadows stay dark and highlights light.
        const float light = 2 * (0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b);
        // `light` is twice the brightness, so it equals alpha at the middle tone, where both
        // branches give the pure dye. Below that the dye darkens to black; above, it moves up to
        // 70 percent of the way to white.
        const auto dyed = [&](uint8_t channel) {
            const float middle = channel / 255.f;
            return light < pixel.a ? light * middle : pixel.a * middle + (light - pixel.a) * (1 - middle) * 0.7f;
        };
        pixel = pixel * (1 - strength) + Pixel{dyed(color.r), dyed(color.g), dyed(color.b), pixel.a} * strength;
    }
}

void Canvas::flood(const Paint& paint) {
    const Rect all = bounds();
    forEachPixel(all, [&](Pixel& pixel, float x, float y) { pixel = shade(paint, all, x, y) * pixel.a; });
}

void Canvas::outline(float rimWidth, Color color) {
    const int reach = int(std::ceil(rimWidth));
    std::vector<float> rim(pixels.size());
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // The weight is 1 within the rim's width and falls to 0 one pixel further out: with a
            // width of 2.5, a distance of 3 gives 0.5.
            const float weight = unit(rimWidth + 1 - std::hypot(float(dx), float(dy)));
            // The loop limits keep both the pixel and its shifted target on the canvas, so a rim
            // is cut off at the border unless the caller leaves a margin.
            for (int y = std::max(0, -dy); weight > 0 && y < height - std::max(0, dy); ++y) {
                for (int x = std::max(0, -dx); x < width - std::max(0, dx); ++x) {
                    float& cover = rim[(y + dy) * width + x + dx];
                    cover = std::max(cover, pixels[y * width + x].a * weight);
                }
            }
        }
    }
    const Pixel ink = Pixel::of(color);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = pixels[i].over(ink * rim[i]);
}

Bitmap Canvas::toBitmap() const {
    Bitmap bitmap{width, height, std::vector<Color>(pixels.size(), Color{0, 0, 0, 0})};
    const auto byte = [](float value) { return uint8_t(unit(value) * 255 + 0.5f); };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel& pixel = pixels[y * width + x];
            // Only painted pixels can be divided by their alpha.
            if (pixel.a > 0)
                bitmap.pixels[(height - 1 - y) * width + x] = {byte(pixel.r / pixel.a), byte(pixel.g / pixel.a),
                                                               byte(pixel.b / pixel.a), byte(pixel.a)};
        }
    }
    bleedIntoClearPixels(bitmap);
    return bitmap;
}

} // namespace engine
