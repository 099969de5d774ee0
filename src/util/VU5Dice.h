#pragma once

#include "engine/core/Random.h"

/// The game's random rolls. Chances are compared unsigned, so a negative one always succeeds.
class VU5Dice {
public:
    /// Succeeds `chance` times in a hundred.
    static bool dice100(int chance) { return roll(chance, 100); }
    /// Succeeds `chance` times in a thousand.
    static bool dice1000(int chance) { return roll(chance, 1000); }
    /// Succeeds `chance` times in ten thousand.
    static bool dice10000(int chance) { return roll(chance, 10000); }

    /// From 0 to count - 1; 0 when count is not positive.
    static int below(int count) { return engine::randomSource().below(count); }

private:
    static bool roll(int chance, std::uint32_t sides) {
        return engine::randomSource().next() % sides < static_cast<std::uint32_t>(chance);
    }
};
