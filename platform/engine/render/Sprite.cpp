/*
 * Shows a frame, or a part of it, stretched to the node's content size. The constructors and
 * texture setters all lead to `setSpriteFrame`, which resets the shown part and the content size
 * to the new picture. `draw` passes that part to `drawPart`, which adds the mirroring.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Renderer.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint(CentreAnchor);
}

Sprite::Sprite(const std::string& name) : Sprite() {
    setTexture(name);
}

Sprite::Sprite(SpriteFrame* frame) : Sprite() {
    setSpriteFrame(frame);
}

Sprite::Sprite(Texture* texture) : Sprite() {
    setTexture(texture);
}

void Sprite::setTexture(const std::string& name) {
    setSpriteFrame(name.empty() ? nullptr : spriteFrameCache().getSpriteFrameByName(name));
}

void Sprite::setTexture(Texture* texture) {
    setSpriteFrame(texture ? make<SpriteFrame>(texture) : nullptr);
}

Texture* Sprite::getTexture() const {
    return frame ? frame->getTexture() : nullptr;
}

void Sprite::setSpriteFrame(SpriteFrame* newFrame) {
    frame = newFrame;
    // Reads the size from `frame`, so the frame must be assigned first. A stretch set earlier is
    // lost here.
    setTextureRect({{}, getOriginalSize()});
}

Size Sprite::getOriginalSize() const {
    return frame ? frame->getOriginalSize() : Size{};
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect = rect;
    setContentSize(rect.size);
}

std::string Sprite::pictureName() const {
    return frame ? frame->getName() : "";
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    const Rect content{{}, getContentSize()};
    // The view test comes first, so a frame's bitmap is not prepared for a sprite that is out of
    // sight.
    if (frame && renderer.isInView(state, content))
        drawPart(renderer, state, frame->bitmap(colorMode), textureRect, content);
}

void Sprite::drawPart(Renderer& renderer, const DrawState& state, const SharedBitmap& bitmap, const Rect& part,
                      const Rect& place) const {
    // Maps x to width - x, so the picture stays within its content: at width 100, a place from 10
    // to 30 lands on 70 to 90.
    const Transform mirror{.a = flippedX ? -1.f : 1.f,
                           .d = flippedY ? -1.f : 1.f,
                           .tx = flippedX ? getContentSize().width : 0,
                           .ty = flippedY ? getContentSize().height : 0};
    renderer.drawBitmap({state.transform * mirror, state.color}, bitmap, part, place, blendMode);
}

} // namespace engine
