#pragma once

#include "engine/core/Color.h"

#include <array>
#include <string_view>

namespace desktop {

/// The look that the maps of one region share.
struct MapTheme {
    enum class Floor { Soil, Planks, Flagstones };

    Floor floor;
    engine::Color ground;
    engine::Color road;
    engine::Color plot; ///< a cell that takes a tower
    /// Colour glyphs: what stands on a wild cell, and the small things strewn around it.
    std::array<std::string_view, 3> scenery;
    std::array<std::string_view, 2> litter;
    bool hasRivers = false; ///< the road that no path takes is water

    static const MapTheme& ofMap(int index);
    /// The last map, once the devil has come.
    static const MapTheme& inferno();
};

} // namespace desktop
