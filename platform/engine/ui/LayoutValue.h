#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string>
#include <string_view>

namespace engine {

/// The text of one attribute of a layout, read as whatever the attribute needs. A text that cannot be read so gives a
/// harmless value and marks this one as bad.
class LayoutValue {
public:
    /// Percentages are shares of `parentSize`.
    LayoutValue(std::string_view text, Size parentSize) : source(text), parentSize(parentSize) {}

    /// With "\n" as a line break.
    std::string text() const;
    /// "1" or "0".
    bool flag();
    /// A sum of products, such as "100-3*20".
    float number() { return sum(source, 0); }
    /// Two sums, in which "50%" may stand.
    Point point();
    Size size();
    /// Two fractions, or one of c, l, r, t, b, tl, tr, bl and br.
    Point anchor();
    Color color();
    /// The position of the text among the words.
    int choice(std::initializer_list<std::string_view> words);

    bool isBad() const { return bad; }

private:
    float sum(std::string_view terms, float whole);
    float takeFactor(std::string_view& rest, float whole);

    std::string_view source;
    Size parentSize;
    bool bad = false;
};

} // namespace engine
