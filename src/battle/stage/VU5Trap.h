#pragma once

#include "battle/BattleFwd.h"

/// A trap cell's mechanism, which fires when one of its triggers is knocked out.
class VU5Trap : public Node {
public:
    int getTrapHpBasic() const;
    float getTrapHpMax() const;

    int kind = -1; ///< -1 while no trap is built
    Weak<VU5Field> cell;
};
