#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// A sprite that fills any content size without distorting its border. A real picture is cut into nine parts, of
/// which the corners keep their size; a stand-in is painted anew at the size.
class NineSliceSprite : public Sprite {
public:
    using Sprite::Sprite;

    /// The part that stretches, measured from the picture's top left corner. Empty means the middle third.
    void setCapInsets(const Rect& middle) { capInsets = middle; }
    Rect getCapInsets() const { return capInsets; }
    /// Switched off, the picture stretches as a whole.
    void setScale9Enabled(bool enabled) { sliced = enabled; }
    bool isScale9Enabled() const { return sliced; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void drawSlices(Renderer& renderer, const DrawState& state) const;

    Rect capInsets;
    bool sliced = true;
    SharedBitmap repainted;
};

} // namespace engine
