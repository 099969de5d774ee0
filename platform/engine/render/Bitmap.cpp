/*
 * Converts between SDL surfaces and plain pixel arrays, and recolours the latter. Decoding loads a
 * picture through SDL_image and brings it to one pixel format, giving none if any step yields no
 * pixels. Recolouring works on a copy and leaves the source as it was.
 */
#include "engine/render/Bitmap.h"

#include "engine/render/Surface.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine {
namespace {

Color recolour(Color c, ColorMode mode) {
    switch (mode) {
    case ColorMode::Normal: break;
    case ColorMode::White: return {250, 250, 250, c.a};
    // The factor and offset keep within a byte: 255 * 3 / 10 + 179 is exactly 255.
    case ColorMode::Red: return {c.r * 3 / 10 + 179, c.g * 3 / 10, c.b * 3 / 10, c.a};
    case ColorMode::Blue: return {c.r * 3 / 10, c.g * 3 / 10 + 138, c.b * 3 / 10 + 179, c.a};
    // The weights add up to 1000, so white stays at 255.
    case ColorMode::Grey: const int grey = (299 * c.r + 587 * c.g + 114 * c.b) / 1000; return {grey, grey, grey, c.a};
    }
    return c;
}

} // namespace

std::optional<Bitmap> toBitmap(const Surface& surface) {
    const Surface converted{surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr};
    if (!converted || converted->w < 1 || converted->h < 1)
        return std::nullopt;
    Bitmap bitmap{converted->w, converted->h, std::vector<Color>(size_t(converted->w) * converted->h)};
    // The surface may pad its rows. The copy packs them without gaps, as the pixel lookup by row *
    // width expects.
    SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, converted->pixels, converted->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * sizeof(Color));
    return bitmap;
}

Surface viewOf(const Bitmap& bitmap) {
    // The surface borrows the pixels without copying, so the bitmap must outlive it. The cast
    // drops const only to suit SDL; nothing may be drawn into this surface.
    return Surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(bitmap.pixels.data()), bitmap.width,
                                                      bitmap.height, 32, bitmap.width * sizeof(Color),
                                                      SDL_PIXELFORMAT_RGBA32)};
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    // The 1 makes SDL_image close the stream, even when loading fails.
    return toBitmap(Surface{IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1)});
}

Bitmap Bitmap::recoloured(ColorMode mode) const {
    Bitmap result = *this;
    for (Color& pixel : result.pixels)
        pixel = recolour(pixel, mode);
    return result;
}

} // namespace engine
