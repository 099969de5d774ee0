#pragma once

#include "app/Engine.h"

/// The definition of one dungeon card.
class QDCardModel : public Ref {
public:
    std::string cardName;
};
