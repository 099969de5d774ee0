#pragma once

#include "engine/core/Color.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// How a picture is recoloured when it is drawn.
enum class ColorMode { Normal, Grey, Red, Blue, White };

/// Finished pixels, top row first, with alpha kept apart from the colour.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    /// Decodes the contents of a PNG or JPEG file; none if they are damaged.
    static std::optional<Bitmap> decode(std::string_view bytes);

    const Color& at(int column, int row) const { return pixels[row * width + column]; }
    Bitmap recoloured(ColorMode mode) const;
};

/// The renderer keeps its own copy of a bitmap for as long as someone holds the bitmap.
using SharedBitmap = std::shared_ptr<const Bitmap>;

} // namespace engine
