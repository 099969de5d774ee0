#pragma once

#include "tables/maps/MapLayout.h"

/// The maps of each chapter, and those of the modes outside the story.
namespace layouts {

extern const std::vector<MapLayout> banditMaps, goblinMaps, forestMaps, fogMaps, pirateMaps, seaMaps, wolfMaps,
    spiderMaps, frostMaps, demonMaps, ghostMaps, modeMaps;

constexpr std::array groups = {&banditMaps, &goblinMaps, &forestMaps, &fogMaps,   &pirateMaps, &seaMaps,
                               &wolfMaps,   &spiderMaps, &frostMaps,  &demonMaps, &ghostMaps,  &modeMaps};

} // namespace layouts
