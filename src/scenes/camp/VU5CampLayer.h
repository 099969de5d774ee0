#pragma once

#include "framework/BaseLayer.h"

/// The camp: the player's home screen between battles.
class VU5CampLayer : public BaseLayer {
public:
    /// Shows, hides and places the buttons by the red-dot flags.
    void resetBtns();
};
