#pragma once

#include "battle/BattleFwd.h"

/// One link of a healing chain. It starts at its position and points along its rotation.
class VU5Chain : public Node {
public:
    VU5Chain();
    /// Heals the target and jumps on.
    void start(VU5UnitLayer* target, int heal, int crit, int hopsLeft);

    int hopRange = 100;

private:
    Weak<ProgressNode> growingBar;
    Weak<ProgressNode> fadingBar;
};
