/*
 * Holds a colour as four bytes, with named constants and a product for tinting, all usable at
 * compile time.
 */
#pragma once

#include <cstdint>

namespace engine {

/// Red, green, blue and alpha from 0 to 255, not premultiplied.
struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color() = default;
    // The values must lie within 0 to 255: 256 would be stored as 0.
    constexpr Color(int r, int g, int b, int a = 255) : r(r), g(g), b(b), a(a) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
    /// One colour seen through the other.
    friend constexpr Color operator*(Color x, Color y) {
        // Dividing by 255 makes white neutral. Gray times Orange gives 166, 82 (21082 / 255, cut
        // off) and 0.
        return {x.r * y.r / 255, x.g * y.g / 255, x.b * y.b / 255, x.a * y.a / 255};
    }

    // Not constexpr here, because the type is still incomplete inside its own body; the
    // definitions below make them so.
    static const Color White, Black, Gray, Red, Green, Blue, Yellow, Orange, Magenta, Clear;
};

inline constexpr Color Color::White{255, 255, 255};
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Gray{166, 166, 166};
inline constexpr Color Color::Red{255, 0, 0};
inline constexpr Color Color::Green{0, 255, 0};
inline constexpr Color Color::Blue{0, 0, 255};
inline constexpr Color Color::Yellow{255, 255, 0};
inline constexpr Color Color::Orange{255, 127, 0};
inline constexpr Color Color::Magenta{255, 0, 255};
inline constexpr Color Color::Clear{0, 0, 0, 0};

} // namespace engine
