#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/paint/PictureCatalogue.h"

namespace engine {

Texture::Texture(std::string pictureName) : name(std::move(pictureName)) {
    if (const std::optional<std::string> bytes = files().read(name)) {
        if (std::optional<Bitmap> decoded = Bitmap::decode(*bytes)) {
            size = {decoded->width, decoded->height};
            standIn = false;
            variants[ColorMode::Normal] = std::make_shared<Bitmap>(std::move(*decoded));
            return;
        }
        logError("The picture {} is damaged; its stand-in is shown", name);
    }
    size = pictureCatalogue().sizeOf(name);
}

const SharedBitmap& Texture::bitmap(ColorMode mode) {
    SharedBitmap& variant = variants[mode];
    // The other modes are made from the normal variant through a nested call. That call may insert
    // into `variants`, but `variant` stays valid because a std::map does not move its entries.
    if (!variant)
        variant = std::make_shared<Bitmap>(mode == ColorMode::Normal ? pictureCatalogue().paint(name, size).toBitmap()
                                                                     : bitmap()->recoloured(mode));
    return variant;
}

SharedBitmap Texture::bitmapOfSize(Size wanted, ColorMode mode) {
    const int width = int(std::ceil(wanted.width)), height = int(std::ceil(wanted.height));
    if (!standIn || Size{width, height} == size)
        return bitmap(mode);
    if (const auto known = resized.find({width, height, mode}); known != resized.end() && !known->second.expired())
        return known->second.lock();

    // The entries are weak, so pictures that nobody holds leave only empty records, which are
    // cleared here.
    std::erase_if(resized, [](const auto& entry) { return entry.second.expired(); });
    const SharedBitmap painted =
        std::make_shared<Bitmap>(pictureCatalogue().paint(name, {width, height}).toBitmap().recoloured(mode));
    resized[{width, height, mode}] = painted;
    return painted;
}

Texture* TextureCache::addImage(const std::string& name) {
    return textures.get(name, [&] { return make<Texture>(name); });
}

void TextureCache::removeUnusedTextures() {
    // Frames hold their textures strongly, so they must go first.
    spriteFrameCache().removeUnusedSpriteFrames();
    textures.letGo();
}

TextureCache& textureCache() {
    return singleton<TextureCache>();
}

} // namespace engine
