#pragma once

#include "engine/render/paint/Canvas.h"
#include "engine/render/paint/PictureLayer.h"

namespace engine {

class PictureCatalogue;

/// Paints the layers of one catalogue picture. Each layer has a box, placed within that of the style or picture it
/// belongs to. Faults are reported, and the rest is painted.
class LayerPainter {
public:
    LayerPainter(const PictureCatalogue& catalogue, std::string pictureName)
        : catalogue(catalogue), pictureName(std::move(pictureName)) {}

    void paint(Canvas& canvas, const std::vector<PictureLayer>& layers, const Variables& variables);

private:
    void paintLayer(Canvas& canvas, const PictureLayer& layer, const Rect& parent);
    void paintWithEffects(Canvas& canvas, const PictureLayer& layer, const Rect& box, const Rect& parent);
    void paintContent(Canvas& canvas, const PictureLayer& layer, const Rect& box);
    void paintStyle(Canvas& canvas, const PictureStyle& style, const PictureLayer& layer, const Rect& box);
    void paintShape(Canvas& canvas, Shape shape, const PictureLayer& layer, const Rect& box) const;
    void paintCells(Canvas& canvas, const PictureLayer& layer, const Rect& box) const;
    Stamp stampOf(const PictureLayer& layer, const Rect& box) const;
    Paint paintOf(const std::string& text) const;
    Color colorOf(std::string_view text) const;

    const PictureCatalogue& catalogue;
    std::string pictureName;
    int styleDepth = 0;
};

} // namespace engine
