/*
 * Passes the picture, slicing, flips and colour mode on to a single internal sprite, which holds
 * that state, so the widget keeps no copy of it. Loading a picture ends in updateSize(), and a
 * change of the widget's size arrives in onSizeChanged(), which gives the sprite the same size. A
 * clone reads its settings from the source's sprite.
 */
#include "engine/ui/ImageView.h"

#include "engine/render/NineSliceSprite.h"

namespace engine {

ImageView::ImageView(const std::string& picture) : sprite(make<NineSliceSprite>()) {
    sprite->setAnchorPoint({});
    sprite->setScale9Enabled(false);
    addInternalChild(sprite);
    loadTexture(picture);
}

void ImageView::loadTexture(const std::string& picture) {
    sprite->setTexture(picture);
    updateSize();
}

void ImageView::setScale9Enabled(bool sliced) {
    sprite->setScale9Enabled(sliced);
}

void ImageView::setFlippedX(bool flipped) {
    sprite->setFlippedX(flipped);
}

void ImageView::setFlippedY(bool flipped) {
    sprite->setFlippedY(flipped);
}

bool ImageView::isFlippedX() const {
    return sprite->isFlippedX();
}

void ImageView::setColorMode(ColorMode mode) {
    sprite->setColorMode(mode);
}

ColorMode ImageView::getColorMode() const {
    return sprite->getColorMode();
}

Sprite* ImageView::getSprite() const {
    return sprite;
}

Size ImageView::getNaturalSize() const {
    return sprite->getOriginalSize();
}

std::string ImageView::pictureName() const {
    return sprite->pictureName();
}

void ImageView::copySpecialProperties(const Widget& source) {
    const auto* other = dynamic_cast<const ImageView*>(&source);
    if (!other)
        return;
    setScale9Enabled(other->sprite->isScale9Enabled());
    setFlippedX(other->sprite->isFlippedX());
    setFlippedY(other->sprite->isFlippedY());
    setColorMode(other->getColorMode());
    // The picture comes last, so updateSize() runs when the slicing and flips are already those of
    // the source.
    loadTexture(other->pictureName());
}

void ImageView::onSizeChanged() {
    sprite->setContentSize(getContentSize());
}

} // namespace engine
