#pragma once

#include "app/Engine.h"
#include "tables/data/CardRecords.h"

/// The definition of one dungeon card, with its texts.
class QDCardModel : public Ref, public CardDefinition {
public:
    int cardIndex = -1;
    std::string cardName;
    std::string describe1, describe2; ///< by level
};
