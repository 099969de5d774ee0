/*
 * Wraps a label and takes its size from it. Changes to the string, font or outline go to the label
 * first and then call updateSize(), because they can alter the room it needs; colour, alignment
 * and shadow are passed on without that.
 */
#include "engine/ui/Text.h"

namespace engine {

Text::Text(const std::string& text, const std::string& fontName, float fontSize)
    : label(make<Label>(text, fontName, fontSize)) {
    label->setAnchorPoint({});
    addInternalChild(label);
    updateSize();
}

void Text::setString(const std::string& text) {
    label->setString(text);
    updateSize();
}

void Text::setFontName(const std::string& name) {
    label->setFontName(name);
    updateSize();
}

void Text::setFontSize(float size) {
    label->setFontSize(size);
    updateSize();
}

void Text::setTextAreaSize(Size size) {
    // setContentSize() leads here too, so the label's dimensions decide the size.
    label->setDimensions(size);
    useNaturalSize();
}

void Text::enableOutline(Color color, float width) {
    label->enableOutline(color, width);
    updateSize();
}

void Text::disableEffect() {
    label->disableEffect();
    updateSize();
}

void Text::copySpecialProperties(const Widget& source) {
    if (const auto* other = dynamic_cast<const Text*>(&source))
        label->copyTextFrom(*other->label);
}

} // namespace engine
