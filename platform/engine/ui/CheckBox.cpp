/*
 * Draws a box and a tick as two internal sprites and flips the tick on each click. The tick's
 * visibility is itself the selected state, so there is no separate flag to keep in step. The box's
 * picture gives the natural size, from which both sprites are scaled.
 */
#include "engine/ui/CheckBox.h"

#include "engine/render/Sprite.h"

namespace engine {

CheckBox::CheckBox(const std::string& box, const std::string& tick)
    : boxSprite(make<Sprite>()), tickSprite(make<Sprite>()) {
    addInternalChild(boxSprite);
    addInternalChild(tickSprite);
    setTouchEnabled(true);
    setSelected(false);
    loadBoxTexture(box);
    loadTickTexture(tick);
}

void CheckBox::loadBoxTexture(const std::string& picture) {
    boxSprite->setTexture(picture);
    updateSize();
}

void CheckBox::loadTickTexture(const std::string& picture) {
    // The tick has no part in the natural size, so no updateSize is needed here.
    tickSprite->setTexture(picture);
}

bool CheckBox::isSelected() const {
    return tickSprite->isVisible();
}

void CheckBox::setSelected(bool selected) {
    tickSprite->setVisible(selected);
}

Size CheckBox::getNaturalSize() const {
    return boxSprite->getOriginalSize();
}

std::string CheckBox::pictureName() const {
    return boxSprite->pictureName();
}

void CheckBox::copySpecialProperties(const Widget& source) {
    const auto* other = dynamic_cast<const CheckBox*>(&source);
    if (!other)
        return;
    loadBoxTexture(other->boxSprite->pictureName());
    loadTickTexture(other->tickSprite->pictureName());
    setSelected(other->isSelected());
    changeHandler = other->changeHandler;
}

void CheckBox::onSizeChanged() {
    const Size size = getContentSize();
    const Size natural = getNaturalSize();
    for (Sprite* sprite : {boxSprite.get(), tickSprite.get()}) {
        sprite->setPosition(size.centre());
        // Both sprites take the box's factors, so the tick keeps its proportion to the box: a 40
        // by 40 picture in a 60 by 40 widget gives 1.5 and 1. Without a box picture size there is
        // nothing to divide by, and the scale stays as it was.
        if (natural.width > 0 && natural.height > 0)
            sprite->setScale(size.width / natural.width, size.height / natural.height);
    }
}

void CheckBox::onClicked() {
    setSelected(!isSelected());
    // The handler is called through a copy, so it may replace changeHandler while it runs.
    if (const ChangeHandler handler = changeHandler)
        handler(this, isSelected());
}

void CheckBox::onPressStateChangedToNormal() {
    boxSprite->setColorMode(ColorMode::Normal);
    tickSprite->setColorMode(ColorMode::Normal);
}

void CheckBox::onPressStateChangedToDisabled() {
    boxSprite->setColorMode(ColorMode::Grey);
    tickSprite->setColorMode(ColorMode::Grey);
}

} // namespace engine
