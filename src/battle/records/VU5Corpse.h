#pragma once

#include "app/Engine.h"

/// What a dead unit leaves behind for a while, unseen, for necromancers to raise.
class VU5Corpse : public Ref {
public:
    /// Machines cannot be raised.
    bool canBeReborn() const;

    Point position;
    int unitType = 0;
    int bodySize = 0;
    bool side = false;
    float timeLeft = 0; ///< seconds
    bool isUsed = false;
};
