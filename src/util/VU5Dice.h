#pragma once

#include <cstdint>

/// The game's random rolls. Chances are compared unsigned, so a negative one always succeeds.
class VU5Dice {
public:
    /// Succeeds `chance` times in a hundred.
    static bool dice100(int chance) { return roll(chance, 100); }
    /// Succeeds `chance` times in a thousand.
    static bool dice1000(int chance) { return roll(chance, 1000); }
    /// Succeeds `chance` times in ten thousand.
    static bool dice10000(int chance) { return roll(chance, 10000); }

    /// A fresh random number modulo `count`: 0 to count - 1. A count below 1 gives 0.
    static int below(int count);
    /// A fresh random number.
    static std::uint32_t draw();

private:
    static bool roll(int chance, std::uint32_t sides) { return draw() % sides < static_cast<std::uint32_t>(chance); }
};
