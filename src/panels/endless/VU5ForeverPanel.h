#pragma once

#include "framework/BasePanel.h"

/// The entrance to the endless mode.
class VU5ForeverPanel : public BasePanel {
public:
    VU5ForeverPanel();
};
