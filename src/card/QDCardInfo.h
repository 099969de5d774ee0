#pragma once

#include "card/QDCardModel.h"

/// The table of all cards, and what it costs to raise one.
class QDCardInfo {
public:
    /// Appends every card, in the order of their indexes.
    static void getCardList(std::vector<Strong<QDCardModel>>& list);
    static int getCardUpLevelCostGold(int quality);
    static int getCardUpLevelCostPage(int quality);
};
