/*
 * Fills the node's box with plain white and leaves the tint to the node's own colour and opacity,
 * so changing either later recolours the layer.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

ColorLayer::ColorLayer(Color color) : ColorLayer(color, winSize()) {}

ColorLayer::ColorLayer(Color color, Size size) {
    setAnchorPoint(CentreAnchor);
    setIgnoreAnchorPointForPosition(true);
    setContentSize(size);
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.fillRect(state, {{}, getContentSize()}, Color::White, blendMode);
}

} // namespace engine
