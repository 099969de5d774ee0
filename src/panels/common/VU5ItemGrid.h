#pragma once

#include "app/Engine.h"

/// A cell of 100 by 100 that shows one item or one monster: a framed picture, its name below and a count in the corner.
/// The decorations start hidden, and stay as callers leave them.
class VU5ItemGrid : public Layout {
public:
    VU5ItemGrid();

    /// Shows an item, or else a unit by its type.
    void turnTo(int id, bool isItem);

    /// Counts below 2 are not shown.
    void setGridNum(int count);
    void setGridNumVisible(bool visible) { numLabel->setVisible(visible); }
    void setGridNumOutLineColor(Color color, int width) { numLabel->enableOutline(color, width); }
    void setGridName(const std::string& name);
    void setGridNameColor(Color color) { nameLabel->setTextColor(color); }
    void setGridNameOutLineColor(Color color, int width) { nameLabel->enableOutline(color, width); }
    void setGridNameVisible(bool visible) { nameLabel->setVisible(visible); }

    int itemId = -1;
    Weak<ImageView> itemPic;
    /// The badge of soul stones, pieces and stuffs.
    Weak<Sprite> stoneIcon;
    Weak<Sprite> picFrame;
    Weak<Sprite> bossLight;
    Weak<Sprite> bossMark;
    Weak<Sprite> goldLight;
    Weak<Text> nameLabel;
    Weak<Text> numLabel;
};
