#pragma once

#include "engine/render/Texture.h"

#include <set>

namespace engine {

/// A picture as a sprite shows it: a whole texture, or one named part of a sheet.
class SpriteFrame : public Ref {
public:
    /// Where a frame lies in its sheet.
    struct Placement {
        /// From the sheet's top left corner; the size is that of the upright picture.
        Rect rect;
        /// Whether the sheet holds it turned a quarter clockwise.
        bool rotated = false;
        /// The picture's size before its clear margins were trimmed.
        Size originalSize;
        /// How far the trimmed picture's centre lies from the untrimmed one's.
        Point offset;
    };

    explicit SpriteFrame(Texture* texture);
    SpriteFrame(std::string name, Texture* texture, const Placement& placement);

    const std::string& getName() const { return name; }
    Texture* getTexture() const { return texture.get(); }
    Size getOriginalSize() const { return placement.originalSize; }

    /// The upright, untrimmed picture.
    const SharedBitmap& bitmap(ColorMode mode = ColorMode::Normal);

private:
    Bitmap cutOut() const;

    std::string name;
    Strong<Texture> texture;
    Placement placement;
    bool wholeTexture = false;
    std::map<ColorMode, SharedBitmap> variants;
};

/// Shares frames by name.
class SpriteFrameCache {
public:
    /// Reads a ".plist" sheet, once. Without such a file its frames are single pictures or stand-ins.
    void addSpriteFramesWithFile(const std::string& sheetName);
    /// The frame of a loaded sheet, or else the picture of that name. Never null.
    SpriteFrame* getSpriteFrameByName(const std::string& name);
    /// Drops the frames of single pictures that nothing else holds.
    void removeUnusedSpriteFrames();

private:
    std::set<std::string> sheets;
    std::unordered_map<std::string, Strong<SpriteFrame>> sheetFrames;
    NameCache<SpriteFrame> singleFrames;
};

SpriteFrameCache& spriteFrameCache();

} // namespace engine
