#pragma once

#include "engine/render/Bitmap.h"
#include "engine/ui/Widget.h"

namespace engine {

class NineSliceSprite;
class Sprite;

/// A widget that shows a picture.
class ImageView : public Widget {
public:
    explicit ImageView(const std::string& picture = {});

    /// Shows a picture file or a frame of a loaded sheet; an empty name shows nothing.
    void loadTexture(const std::string& picture);
    /// Whether a custom size keeps the picture's border undistorted, as a frame needs. Off at first.
    void setScale9Enabled(bool sliced);
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const;
    /// The mode stays when the picture changes.
    void setColorMode(ColorMode mode);
    ColorMode getColorMode() const;
    /// The sprite that draws the picture.
    Sprite* getSprite() const;

    Size getNaturalSize() const override;
    std::string pictureName() const override;

protected:
    Widget* createCloneInstance() const override { return make<ImageView>(); }
    void copySpecialProperties(const Widget& source) override;
    void onSizeChanged() override;

private:
    Strong<NineSliceSprite> sprite;
};

} // namespace engine
