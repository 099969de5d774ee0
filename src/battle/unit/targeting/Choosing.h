#pragma once

#include "battle/unit/UnitWorld.h"

// What the searches for a target share.

/// The candidate that passes a test and scores highest, if that is above `floor`. Of equals the first wins.
template <typename Test, typename Score>
VU5UnitLayer* bestOf(const UnitList& candidates, float floor, Test passes, Score scoreOf) {
    VU5UnitLayer* best = nullptr;
    for (VU5UnitLayer* candidate : candidates) {
        if (!passes(candidate))
            continue;
        if (const float score = scoreOf(candidate); score > floor) {
            best = candidate;
            floor = score;
        }
    }
    return best;
}

/// The same for the lowest score below `ceiling`.
template <typename Test, typename Score>
VU5UnitLayer* lowestOf(const UnitList& candidates, float ceiling, Test passes, Score scoreOf) {
    return bestOf(candidates, -ceiling, passes, [&](VU5UnitLayer* candidate) { return -scoreOf(candidate); });
}

/// The first few candidates that pass a test.
template <typename Test>
UnitList firstOf(const UnitList& candidates, int limit, Test passes) {
    return candidates.filter([&](VU5UnitLayer* candidate) { return limit > 0 && passes(candidate) && limit-- > 0; });
}

/// The test for a candidate that may be attacked and is in range for a mode.
inline auto openTo(const VU5UnitLayer& attacker, int mode) {
    return [&attacker, mode](const VU5UnitLayer* candidate) {
        return !candidate->isDisregard() && attacker.isInRange(candidate, mode);
    };
}

inline float hpShareOf(const VU5UnitLayer* unit) {
    return unit->hp / unit->getHpMax();
}

/// A monster that has just changed sides is not healed for a while.
inline bool isFreshConvert(const VU5UnitLayer& unit) {
    return unit.isMonster && unit.mineTime > 0;
}

/// Whether the water of a cell would catch the unit.
inline bool wadesIn(const VU5Field& cell, const VU5UnitLayer& unit) {
    return Rect::around(cell.getCenter(), {80, 100}).contains(unit.getPosition());
}
