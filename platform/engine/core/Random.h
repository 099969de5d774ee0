#pragma once

#include <cstdint>

namespace engine {

/// A seedable source of 32-bit random numbers that gives the same series on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : state(seed) {}
    void seed(std::uint64_t seed) { state = seed; }

    /// Any 32-bit number.
    std::uint32_t next();
    /// From 0 to count - 1; 0 when count is not positive.
    int below(int count) { return count > 0 ? static_cast<int>(next() % static_cast<std::uint32_t>(count)) : 0; }
    /// From low to high, both included.
    int between(int low, int high) { return low + below(high - low + 1); }
    /// From 0 up to, but not including, 1.
    float fraction() { return static_cast<float>(next() >> 8) / (1 << 24); }

private:
    std::uint64_t state;
};

/// The source behind every roll of the game. Drawing never takes from it.
RandomSource& randomSource();

} // namespace engine
