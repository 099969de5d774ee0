/*
 * Wraps a card picture whose tap handler keeps the index given at construction and hands it to the
 * callback; with no callback set, a tap does nothing.
 */
#include "battle/hud/VU5CardModel.h"

VU5CardModel::VU5CardModel(int index) : cardBg(make<ImageView>("CloseNormal.epng")) {
    cardBg->setTouchEnabled(false);
    cardBg->setPosition(cardBg->getContentSize().centre());
    cardBg->onClick([this, index] { cardEvent(index); });
    addChild(cardBg);
}

VU5CardModel* VU5CardModel::createCardModel(int kind, int index) {
    return kind == 0 ? make<VU5CardModel>(index) : nullptr;
}

void VU5CardModel::cardEvent(int index) const {
    if (callback)
        callback(index);
}
