/*
 * Draws a button as two internal children, a picture and a title, and changes their look with the
 * press state. The loaders all go through loadTextures, which also renews the size. The
 * press-state handlers choose picture, colour mode, tint and zoom, and showFace applies them.
 */
#include "engine/ui/Button.h"

#include "engine/render/NineSliceSprite.h"

namespace engine {

namespace {

constexpr float TitleFontSize = 24;
constexpr float PressedZoom = 1.04f;
constexpr Color PressedTint{215, 215, 215};

} // namespace

Button::Button(const std::string& normal, const std::string& pressed, const std::string& disabled)
    : face(make<NineSliceSprite>()), title(make<Label>("", "", TitleFontSize)) {
    face->setScale9Enabled(false);
    title->setHorizontalAlignment(TextHAlignment::Center);
    // The face arrives before the title at the same z-order, so the title is drawn over it.
    addInternalChild(face);
    addInternalChild(title);
    setTouchEnabled(true);
    loadTextures(normal, pressed, disabled);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    // The braces build a complete new set before the assignment, so a reference to a current name,
    // as loadTextureNormal passes, is copied before that name is overwritten.
    pictures = {normal, pressed, disabled};
    // The face must hold the normal picture when its original size is read below, even if the
    // button is pressed or disabled just then.
    Button::onPressStateChangedToNormal();
    normalSize = face->getOriginalSize();
    updateSize();
    updateLook();
}

void Button::loadTextureNormal(const std::string& picture) {
    loadTextures(picture, pictures.pressed, pictures.disabled);
}

void Button::loadTexturePressed(const std::string& picture) {
    loadTextures(pictures.normal, picture, pictures.disabled);
}

void Button::loadTextureDisabled(const std::string& picture) {
    loadTextures(pictures.normal, pictures.pressed, picture);
}

void Button::setScale9Enabled(bool sliced) {
    face->setScale9Enabled(sliced);
}

void Button::setFlippedX(bool flipped) {
    face->setFlippedX(flipped);
}

Sprite* Button::getSprite() const {
    return face;
}

void Button::setTitleText(const std::string& text) {
    title->setString(text);
    updateSize();
}

void Button::setTitleFontName(const std::string& name) {
    title->setFontName(name);
    updateSize();
}

void Button::setTitleFontSize(float size) {
    title->setFontSize(size);
    updateSize();
}

// Without a normal picture the title sets the size, which is why the title setters call
// updateSize.
Size Button::getNaturalSize() const {
    return pictures.normal.empty() ? title->getContentSize() : normalSize;
}

void Button::copySpecialProperties(const Widget& source) {
    const auto* other = dynamic_cast<const Button*>(&source);
    if (!other)
        return;
    setScale9Enabled(other->face->isScale9Enabled());
    setFlippedX(other->face->isFlippedX());
    title->copyTextFrom(*other->title);
    loadTextures(other->pictures.normal, other->pictures.pressed, other->pictures.disabled);
}

void Button::onSizeChanged() {
    face->setContentSize(getContentSize());
    face->setPosition(getContentSize().centre());
    title->setPosition(getContentSize().centre());
}

void Button::onPressStateChangedToNormal() {
    showFace(pictures.normal, ColorMode::Normal, Color::White, 1);
}

void Button::onPressStateChangedToPressed() {
    if (pictures.pressed.empty())
        showFace(pictures.normal, ColorMode::Normal, PressedTint, PressedZoom);
    else
        showFace(pictures.pressed, ColorMode::Normal, Color::White, 1);
}

void Button::onPressStateChangedToDisabled() {
    if (pictures.disabled.empty())
        showFace(pictures.normal, ColorMode::Grey, Color::White, 1);
    else
        showFace(pictures.disabled, ColorMode::Normal, Color::White, 1);
}

// Sets every part of the look each time, so nothing lingers from the previous state. Only the
// children are scaled: at 1.04 a face 100 wide is drawn 104 wide, while the button's content size
// stays 100.
void Button::showFace(const std::string& picture, ColorMode mode, Color tint, float zoom) {
    face->setTexture(picture);
    face->setContentSize(getContentSize());
    face->setColorMode(mode);
    face->setColor(tint);
    face->setScale(zoom);
    title->setScale(zoom);
}

} // namespace engine
