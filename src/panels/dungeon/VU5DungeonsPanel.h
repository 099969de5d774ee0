#pragma once

#include "framework/BasePanel.h"

/// The entrance to the card dungeon.
class VU5DungeonsPanel : public BasePanel {
public:
    VU5DungeonsPanel();
};
