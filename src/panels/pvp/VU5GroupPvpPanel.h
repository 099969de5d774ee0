#pragma once

#include "framework/BasePanel.h"

/// The group arena, fought with three teams.
class VU5GroupPvpPanel : public BasePanel {
public:
    VU5GroupPvpPanel();
};
