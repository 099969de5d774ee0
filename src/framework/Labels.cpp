/*
 * Creates a label and applies a style to it, leaving out the outline, the wrapping and the parent
 * when they are not asked for.
 */
#include "framework/Labels.h"

Label* makeLabel(const std::string& text, const LabelStyle& style, Node* parent) {
    auto* label = make<Label>(text, GameConfig::SYSTEM_FONT_NAME, style.size);
    label->setTextColor(style.color);
    if (style.outline != Color::Clear)
        label->enableOutline(style.outline, style.outlineWidth);
    // Height 0 sets no limit, so wrapped text grows by as many lines as it needs.
    if (style.width > 0)
        label->setDimensions({style.width, 0});
    label->setHorizontalAlignment(style.align);
    label->setVerticalAlignment(TextVAlignment::Center);
    label->setAnchorPoint(style.anchor);
    label->setPosition(style.position);
    if (parent)
        parent->addChild(label);
    return label;
}
