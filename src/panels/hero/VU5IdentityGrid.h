#pragma once

#include "app/Engine.h"
#include "framework/NodeIndex.h"

/// The small card of one tower or hero: its portrait in the frame of its tier, its name and its stars.
class VU5IdentityGrid : public Layout {
public:
    VU5IdentityGrid();

    using Layout::update;
    void update(int type);
    void setLit(bool lit) { ui.setVisible("lightPic", lit); }

    int unitType = 0;

private:
    NodeIndex ui;
};
