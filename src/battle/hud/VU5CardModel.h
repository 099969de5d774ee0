#pragma once

#include "app/Engine.h"

/// A card in the control panel's row, which reports its index when it is tapped.
class VU5CardModel : public Node {
public:
    explicit VU5CardModel(int index);
    /// Null for any kind but 0, the only one there is.
    static VU5CardModel* createCardModel(int kind, int index);

    /// Off at first.
    void setCardTouchEnbled(bool enabled) { cardBg->setTouchEnabled(enabled); }
    void setCallback(std::function<void(int)> onTap) { callback = std::move(onTap); }
    void cardEvent(int index) const;
    ImageView* getCardBg() const { return cardBg; }

private:
    Strong<ImageView> cardBg;
    std::function<void(int)> callback;
};
