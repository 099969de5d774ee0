#pragma once

#include "framework/NodeIndex.h"

class QDCard;

/// The face of a dungeon card. In the hand it also carries the button that sells it.
class QDCardLayer : public Layout {
public:
    QDCardLayer();

    /// Shows its card, at its resting place or raised above it.
    void update();
    using Layout::update;
    /// The same for another card, resting there at that size.
    void showCard(QDCard* shown, Point place, float scale);
    void setSellBtnVisible(bool shown) { ui.setVisible("sellButton", shown); }
    void lightUp() { ui.setVisible("light", true); }
    /// Goes up in flames and removes itself.
    void burn();

    Weak<QDCard> card;
    Point homePosition;
    int baseZOrder = 1;

private:
    void sellCardEvent();

    NodeIndex ui;
};
