#include "engine/render/NineSliceSprite.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

using Cuts = std::array<float, 4>;

/// Where the cuts through the picture fall once it has another length. The ends shrink only if they do not fit.
Cuts stretched(const Cuts& cuts, float length) {
    // Cuts at 0, 10, 20, 30 become 0, 10, 50, 60 for length 60. For length 10 the ends are halved
    // to 0, 5, 5, 10 and the middle vanishes.
    const float head = cuts[1], tail = cuts[3] - cuts[2];
    const float shrink = head + tail > length ? length / (head + tail) : 1;
    return {0, head * shrink, length - tail * shrink, length};
}

} // namespace

void NineSliceSprite::draw(Renderer& renderer, const DrawState& state) {
    const Rect content{{}, getContentSize()};
    // The cuts are measured on the original size, so a texture rectangle of another size is left
    // to the plain sprite.
    if (!getSpriteFrame() || !sliced || getTextureRect().size != getOriginalSize())
        return Sprite::draw(renderer, state);
    if (!renderer.isInView(state, content))
        return;
    if (!getTexture()->isStandIn())
        return drawSlices(renderer, state);
    repainted = getTexture()->bitmapOfSize(content.size, getColorMode());
    drawPart(renderer, state, repainted, {0, 0, repainted->width, repainted->height}, content);
}

void NineSliceSprite::drawSlices(Renderer& renderer, const DrawState& state) const {
    const auto [width, height] = getOriginalSize();
    const Rect middle = capInsets == Rect{} ? Rect{width / 3, height / 3, width / 3, height / 3} : capInsets;
    const Cuts columns{0, middle.minX(), middle.maxX(), width}, rows{0, middle.minY(), middle.maxY(), height};
    const Cuts xs = stretched(columns, getContentSize().width), ys = stretched(rows, getContentSize().height);
    // Picture rows count from the top but the node's y points up, so target rows are mirrored.
    // With ys of 0, 10, 50, 60 the top row starts at 60 - 10 = 50.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            drawPart(renderer, state, getSpriteFrame()->bitmap(getColorMode()),
                     {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]},
                     {xs[column], ys[3] - ys[row + 1], xs[column + 1] - xs[column], ys[row + 1] - ys[row]});
}

} // namespace engine
