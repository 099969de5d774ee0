/*
 * Builds the card models by joining each table record with its texts, and passes the upgrade costs
 * through from the tables.
 */
#include "card/QDCardInfo.h"

#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

void QDCardInfo::getCardList(std::vector<Strong<QDCardModel>>& list) {
    for (int index = 0; const CardDefinition& definition : cardRecords()) {
        QDCardModel& model = *list.emplace_back(make<QDCardModel>());
        static_cast<CardDefinition&>(model) = definition;
        model.cardIndex = index++;
        std::vector<std::string> texts = GameDataUtils::split(tableText(textTable::Card, model.cardIndex), "||");
        // Makes the three reads below valid: a text of two parts gets an empty describe2, and a
        // fourth part is dropped.
        texts.resize(3);
        std::tie(model.cardName, model.describe1, model.describe2) = std::tie(texts[0], texts[1], texts[2]);
    }
}

int QDCardInfo::getCardUpLevelCostGold(int quality) {
    return cardUpgradeGold(quality);
}

int QDCardInfo::getCardUpLevelCostPage(int quality) {
    return cardUpgradePages(quality);
}
