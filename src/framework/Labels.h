#pragma once

#include "app/Engine.h"
#include "app/GameConfig.h"

/// How a label looks and where it stands. What is left out is white, centred on its position and without outline.
struct LabelStyle {
    float size = GameConfig::FONT_SIZE_M;
    Color color = Color::White;
    Color outline = Color::Clear;
    float outlineWidth = 2;
    /// Above 0, the text wraps at this width.
    float width = 0;
    TextHAlignment align = TextHAlignment::Left;
    Point anchor = CentreAnchor;
    Point position;
};

/// A label in the game's font, added to `parent` if one is given.
Label* makeLabel(const std::string& text, const LabelStyle& style, Node* parent = nullptr);

/// No text is shrunk below this size.
inline constexpr float SmallestFontSize = 10;

/// Lowers the font size of a Label or a Text, one point at a time, until its lines fit `room` or `floor` is reached.
/// A side of 0 is no limit.
template <class TextNode>
void shrinkToFit(TextNode* text, Size room, float floor = SmallestFontSize) {
    const auto overflows = [&] {
        const Size size = text->getTextSize();
        return (room.width > 0 && size.width > room.width) || (room.height > 0 && size.height > room.height);
    };
    while (text->getFontSize() - 1 >= floor && overflows())
        text->setFontSize(text->getFontSize() - 1);
}

/// Shows a text at `fontSize`, or as much smaller as it takes to fit `room`.
template <class TextNode>
void setTextToFit(TextNode* text, const std::string& content, float fontSize, Size room) {
    text->setFontSize(fontSize);
    text->setString(content);
    shrinkToFit(text, room);
}
