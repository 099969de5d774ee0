#pragma once

#include "framework/BasePanel.h"

/// The screen at the end of a battle.
class VU5ResultPanel : public BasePanel {
public:
    VU5ResultPanel();
};
