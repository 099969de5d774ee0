#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// One line of text set from a picture of equal cells, each the next character code. Like every plain node it is
/// anchored at its bottom left corner at first. A character with no cell leaves a gap.
class CharMapLabel : public Node {
public:
    CharMapLabel(const std::string& text, const std::string& pictureName, Size cell, char firstCharacter = '0');

    void setString(const std::string& newText);
    const std::string& getString() const { return text; }

    std::string visibleText() const override { return text; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::string text;
    Strong<Texture> texture;
    Size cell;
    char firstCharacter;
};

} // namespace engine
