/*
 * Reads one attribute's text as a number, point, colour or word. Numbers, sizes and points all end
 * in sum(), which takes terms off the front of its own view, so the source stays intact. Failures
 * collect in a flag that is never reset, so a single isBad() after the reading covers them all.
 */
#include "engine/ui/LayoutValue.h"

#include "engine/core/Singletons.h"
#include "engine/ui/LayoutLibrary.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {

constexpr std::pair<std::string_view, Point> namedAnchors[] = {
    {"tl", {0, 1}},   {"t", {0.5f, 1}},    {"tr", {1, 1}},   //
    {"l", {0, 0.5f}}, {"c", CentreAnchor}, {"r", {1, 0.5f}}, //
    {"bl", {0, 0}},   {"b", {0.5f, 0}},    {"br", {1, 0}},
};

/// Skips blanks, and then the sign if it comes next.
bool takeSign(std::string_view& rest, char sign) {
    // For a text of blanks alone the search gives npos, and the minimum then drops the whole text.
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    const bool found = rest.starts_with(sign);
    rest.remove_prefix(found ? 1 : 0);
    return found;
}

} // namespace

std::string LayoutValue::text() const {
    std::string result{source};
    for (std::size_t at = result.find("\\n"); at != std::string::npos; at = result.find("\\n", at))
        result.replace(at, 2, "\n");
    return result;
}

bool LayoutValue::flag() {
    return choice({"0", "1"}) == 1;
}

Point LayoutValue::point() {
    const std::size_t comma = source.find(',');
    if (comma == std::string_view::npos) {
        bad = true;
        return {};
    }
    // A second comma falls into the y part, where sum() stops at it and marks the value as bad.
    return {sum(source.substr(0, comma), parentSize.width), sum(source.substr(comma + 1), parentSize.height)};
}

Size LayoutValue::size() {
    const Point extent = point();
    return {extent.x, extent.y};
}

Point LayoutValue::anchor() {
    for (const auto& [name, fractions] : namedAnchors)
        if (name == source)
            return fractions;
    return point();
}

Color LayoutValue::color() {
    const auto color = singleton<LayoutLibrary>().color(source);
    bad = bad || !color;
    return color.value_or(Color::White);
}

int LayoutValue::choice(std::initializer_list<std::string_view> words) {
    const auto found = std::ranges::find(words, source);
    bad = bad || found == words.end();
    return found == words.end() ? 0 : static_cast<int>(found - words.begin());
}

/// A minus is read as the sign of the next term.
float LayoutValue::sum(std::string_view terms, float whole) {
    // In "100-3*20" the first term is 100. The minus stays in the text for the next takeFactor(),
    // which makes the second term -3*20 and the total 40.
    float total = 0;
    do {
        float product = takeFactor(terms, whole);
        while (takeSign(terms, '*'))
            product *= takeFactor(terms, whole);
        total += product;
    } while (!bad && (takeSign(terms, '+') || terms.starts_with('-')));
    // The last takeSign() has skipped trailing blanks, so whatever remains is text that could not
    // be read.
    bad = bad || !terms.empty();
    return total;
}

float LayoutValue::takeFactor(std::string_view& rest, float whole) {
    const float sign = takeSign(rest, '-') ? -1 : 1;
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    float value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    bad = bad || error != std::errc{};
    rest.remove_prefix(end - rest.data());
    // With a whole of 200, "50%" gives 100. number() passes a whole of 0, so any percentage there
    // is 0.
    return sign * (takeSign(rest, '%') ? value * whole / 100 : value);
}

} // namespace engine
