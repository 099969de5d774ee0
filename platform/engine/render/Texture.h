#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Bitmap.h"
#include "engine/render/NameCache.h"

#include <map>
#include <string>

namespace engine {

/// A picture that nodes can show: a real file, or else the catalogue's stand-in of that name. A stand-in's size is
/// known at once; it is painted only when it is first drawn.
class Texture : public Ref {
public:
    explicit Texture(std::string name);

    const std::string& getName() const { return name; }
    Size getContentSize() const { return size; }
    bool isStandIn() const { return standIn; }

    const SharedBitmap& bitmap(ColorMode mode = ColorMode::Normal);
    /// A stand-in painted anew at another size, so that its borders keep their width.
    SharedBitmap bitmapOfSize(Size wanted, ColorMode mode);

private:
    std::string name;
    Size size;
    bool standIn = true;
    std::map<ColorMode, SharedBitmap> variants;
    std::map<std::tuple<int, int, ColorMode>, std::weak_ptr<const Bitmap>> resized;
};

/// Shares textures by name.
class TextureCache {
public:
    /// Never null: an unknown name gives a neutral picture.
    Texture* addImage(const std::string& name);
    /// Drops the textures that nothing else holds.
    void removeUnusedTextures();

private:
    NameCache<Texture> textures;
};

TextureCache& textureCache();

} // namespace engine
