#include "engine/core/Random.h"

#include "engine/core/Singletons.h"

namespace engine {

std::uint32_t RandomSource::next() {
    // SplitMix64, whose series are unrelated even for neighbouring seeds.
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

RandomSource& randomSource() {
    return singleton<RandomSource>();
}

} // namespace engine
