#pragma once

#include "engine/render/BlendMode.h"
#include "engine/scene/Node.h"

namespace engine {

/// A rectangle of one colour, by default as large as the screen. Its position is its bottom left corner unless the
/// anchor is switched on, and it scales about its centre. The colour's alpha becomes the node's opacity.
class ColorLayer : public Node {
public:
    explicit ColorLayer(Color color = {0, 0, 0, 0});
    ColorLayer(Color color, Size size);

    void setBlendMode(BlendMode mode) { blendMode = mode; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    BlendMode blendMode = BlendMode::Normal;
};

} // namespace engine
