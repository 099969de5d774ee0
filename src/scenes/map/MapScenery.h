#pragma once

#include "framework/NodeIndex.h"

/// Brings the world map to life: flags, animals, water and drifting clouds.
void animateMapScenery(const NodeIndex& map);
