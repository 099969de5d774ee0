#pragma once

#include "framework/BasePanel.h"

/// The arena: the player's rank and opponents.
class VU5PVPPanel : public BasePanel {
public:
    VU5PVPPanel();
};
