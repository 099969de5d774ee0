#pragma once

#include "engine/render/BlendMode.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a picture. It is anchored at its centre and takes the size of each picture it is given; a
/// content size set afterwards stretches the picture.
class Sprite : public Node {
public:
    Sprite();
    /// `name` is a picture file or a frame of a loaded sheet.
    explicit Sprite(const std::string& name);
    explicit Sprite(SpriteFrame* frame);
    explicit Sprite(Texture* texture);

    /// Shows a picture file or a frame of a loaded sheet; an empty name shows nothing.
    void setTexture(const std::string& name);
    void setTexture(Texture* texture);
    Texture* getTexture() const;
    void setSpriteFrame(const std::string& name) { setTexture(name); }
    void setSpriteFrame(SpriteFrame* newFrame);
    SpriteFrame* getSpriteFrame() const { return frame.get(); }
    /// The size of the picture itself, whatever the content size is.
    Size getOriginalSize() const;

    /// Shows only a part of the picture, measured from its top left corner, and takes that part's size.
    void setTextureRect(const Rect& rect);
    Rect getTextureRect() const { return textureRect; }

    /// Mirrors the picture in place. Children are not mirrored.
    void setFlippedX(bool flipped) { flippedX = flipped; }
    void setFlippedY(bool flipped) { flippedY = flipped; }
    bool isFlippedX() const { return flippedX; }
    bool isFlippedY() const { return flippedY; }

    /// The mode stays when the picture changes.
    void setColorMode(ColorMode mode) { colorMode = mode; }
    ColorMode getColorMode() const { return colorMode; }
    void setBlendMode(BlendMode mode) { blendMode = mode; }
    BlendMode getBlendMode() const { return blendMode; }

    std::string pictureName() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    /// Draws a part of a bitmap at a place within the content, mirrored as the sprite is.
    void drawPart(Renderer& renderer, const DrawState& state, const SharedBitmap& bitmap, const Rect& part,
                  const Rect& place) const;

private:
    Strong<SpriteFrame> frame;
    Rect textureRect;
    bool flippedX = false;
    bool flippedY = false;
    ColorMode colorMode = ColorMode::Normal;
    BlendMode blendMode = BlendMode::Normal;
};

/// A parent for many sprites of one sheet. The renderer batches by itself, so it is a plain node.
class SpriteBatchNode : public Node {};

} // namespace engine
