/*
 * Card queries report a defect and then answer 0, while destroying a card or setting the sell
 * button's visibility ends at the report.
 */
#include "card/QDCard.h"
#include "card/QDCardLayer.h"
#include "unbuilt/Unbuilt.h"

int QDCard::getCardIndex() const {
    unbuilt();
    return 0;
}

int QDCard::getCardUseType() const {
    unbuilt();
    return 0;
}

int QDCard::getCardJob() const {
    unbuilt();
    return 0;
}

// The card object is not freed here.
void QDCard::destroyCard() {
    unbuilt();
}

void QDCardLayer::setSellBtnVisible(bool) {
    unbuilt();
}
