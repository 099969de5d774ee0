/*
 * Ties a reference to a shared card model to a level of its own, and makes, burns or removes the
 * layer that draws it.
 */
#include "card/QDCard.h"

#include "app/VU5Global.h"
#include "card/QDCardLayer.h"
#include "model/player/VU5PlayerInfo.h"
#include "tables/data/Lookup.h"

QDCard::QDCard(int index) : model{*global().getCardModel(index)}, level{playerInfo().cardLevels[index]} {}

float QDCard::getValue(CardStat stat) const {
    const QDValue* value = findRow(model.levelValues, &QDValue::stat, stat);
    // Levels above 1 all read atLevel2, so level 3 gives the same number as level 2.
    return value ? static_cast<float>(level > 1 ? value->atLevel2 : value->atLevel1) : 0;
}

QDCardLayer* QDCard::createLayer() {
    layer = make<QDCardLayer>();
    layer->card = this;
    layer->update();
    return layer;
}

void QDCard::destroyCard() {
    if (layer)
        layer->burn();
}

void QDCard::removeLayer() {
    if (layer)
        layer->removeFromParent();
}
