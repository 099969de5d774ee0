/*
 * Cuts text into pieces, reads points and steps through UTF-8 by character. The views that
 * utf8Characters() returns point into the caller's text, which has to outlive them.
 */
#include "engine/core/Strings.h"

#include <bit>
#include <cstdio>

namespace engine {
namespace {

std::size_t firstCharacterLength(std::string_view text) {
    // The leading one bits give the length: 0xC3 starts with two, so two bytes. ASCII has none and
    // a stray continuation byte has one; both count as a single byte.
    const std::size_t length = std::countl_one(static_cast<unsigned char>(text[0]));
    if (length < 2 || length > 4 || length > text.size())
        return 1;
    const auto continues = [](char byte) { return (byte & 0xc0) == 0x80; };
    return std::ranges::all_of(text.substr(1, length - 1), continues) ? length : 1;
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator the end is the text's size, and the step past it ends the
        // loop.
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

Point parsePoint(std::string_view text) {
    Point point;
    char closing = 0;
    const int fields = std::sscanf(std::string{text}.c_str(), " {%f ,%f %c", &point.x, &point.y, &closing);
    // "{3,4" fills only two fields and gives the origin. The finite check is needed because %f
    // also accepts "inf" and "nan".
    return fields == 3 && closing == '}' && std::isfinite(point.x) && std::isfinite(point.y) ? point : Point{};
}

std::vector<std::string_view> utf8Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        characters.push_back(text.substr(0, firstCharacterLength(text)));
        text.remove_prefix(characters.back().size());
    }
    return characters;
}

std::string firstCharacters(std::string_view text, int count) {
    std::string start;
    for (std::string_view character : utf8Characters(text))
        if (count-- > 0)
            start += character;
    return start;
}

} // namespace engine
