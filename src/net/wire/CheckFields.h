#pragma once

#include <cstdint>

/// The two encodings of the numbers in a result's check fields, and the server's way back. They keep a score from being
/// edited at a glance and are no cipher. Both keys are issued with the game load.
struct CheckFields {
    std::int32_t encryptKey = 0;
    std::int32_t roKey = 0;

    constexpr std::int64_t encode(std::int64_t value) const { return mix(value, encryptKey, roKey, FirstMask); }
    constexpr std::int64_t decode(std::int64_t field) const { return unmix(field, encryptKey, roKey, FirstMask); }
    constexpr std::int64_t encode2(std::int64_t value) const { return mix(value, roKey, encryptKey, SecondMask); }
    constexpr std::int64_t decode2(std::int64_t field) const { return unmix(field, roKey, encryptKey, SecondMask); }

private:
    static constexpr std::uint64_t FirstMask = 0x5A3C96E1;
    static constexpr std::uint64_t SecondMask = 0x2D71B48F;

    // Unsigned, so that every value wraps around and comes back.
    static constexpr std::uint64_t mix(std::uint64_t value, std::uint64_t key, std::uint64_t shift,
                                       std::uint64_t mask) {
        return (value ^ key ^ mask) + shift;
    }
    static constexpr std::uint64_t unmix(std::uint64_t field, std::uint64_t key, std::uint64_t shift,
                                         std::uint64_t mask) {
        return (field - shift) ^ key ^ mask;
    }
};
