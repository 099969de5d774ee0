/*
 * Draws a line of text by cutting one cell per character out of a picture, the cells being
 * numbered row by row from the first character.
 */
#include "engine/render/CharMapLabel.h"

#include "engine/render/Renderer.h"

namespace engine {

// Cells are at least 1 by 1, which keeps the divisions in drawing from dividing by zero.
CharMapLabel::CharMapLabel(const std::string& text, const std::string& pictureName, Size cell, char firstCharacter)
    : texture(textureCache().addImage(pictureName)), cell(std::max(cell.width, 1.f), std::max(cell.height, 1.f)),
      firstCharacter(firstCharacter) {
    setString(text);
}

void CharMapLabel::setString(const std::string& newText) {
    text = newText;
    setContentSize({cell.width * float(text.size()), cell.height});
}

void CharMapLabel::draw(Renderer& renderer, const DrawState& state) {
    const int columns = int(texture->getContentSize().width / cell.width);
    const int rows = std::max(int(texture->getContentSize().height / cell.height), 1);
    for (size_t i = 0; i < text.size(); ++i) {
        const int index = text[i] - firstCharacter;
        // With '0' first and 5 columns, '7' has index 7: column 2, row 1. A picture narrower than
        // a cell has no columns, so this test fails before anything is divided by them.
        if (index >= 0 && index < columns * rows)
            renderer.drawBitmap(state, texture->bitmap(),
                                {{index % columns * cell.width, index / columns * cell.height}, cell},
                                {{i * cell.width, 0}, cell});
    }
}

} // namespace engine
