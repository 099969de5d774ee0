#pragma once

#include "framework/BasePanel.h"

/// The cross-server tournament.
class VU5ServicePvpPanel : public BasePanel {
public:
    VU5ServicePvpPanel();
};
