#pragma once

// For the renderer's own sources only: it brings in SDL.

#include "engine/render/Bitmap.h"

#include <SDL.h>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Copies a surface of any format; none for a null surface.
std::optional<Bitmap> toBitmap(const Surface& surface);
/// A surface that looks at the bitmap's pixels.
Surface viewOf(const Bitmap& bitmap);

} // namespace engine
