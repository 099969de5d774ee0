/*
 * Splits a line into words at once and then hands them out from the front. Each word remembers
 * whether it was quoted, so that a quoted number stays a text.
 */
#include "desktop/script/ScriptLine.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace desktop {

ScriptLine::ScriptLine(std::string_view line) {
    constexpr std::string_view Blanks = " \t\r";
    // A "#" begins a comment only where a word would start, so a#b is one word.
    for (auto start = line.find_first_not_of(Blanks); start != line.npos && line[start] != '#';) {
        const bool quoted = line[start] == '"';
        const auto end = quoted ? line.find('"', ++start) : line.find_first_of(Blanks, start);
        if (quoted && end == line.npos)
            throw ScriptError{"a quote is not closed"};
        words.push_back({std::string{line.substr(start, end - start)}, quoted});
        // Goes on behind the closing quote or blank. At the end of the line the position must stay
        // npos, because adding one would wrap to 0 and read the line again.
        start = end == line.npos ? end : line.find_first_not_of(Blanks, end + 1);
    }
}

std::optional<double> ScriptLine::peekNumber() const {
    if (atEnd() || nextIsQuoted())
        return std::nullopt;
    const std::string& text = words.front().text;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the word, so 12px is none. Infinity and NaN would parse, and are
    // refused below.
    const bool whole = error == std::errc{} && end == text.data() + text.size();
    return whole && std::isfinite(number) ? std::optional{number} : std::nullopt;
}

std::string ScriptLine::takeWord(std::string_view expected) {
    if (atEnd())
        throw ScriptError{fmt::format("expected {}", expected)};
    std::string text = std::move(words.front().text);
    words.pop_front();
    return text;
}

double ScriptLine::takeNumber(std::string_view expected) {
    const auto number = peekNumber();
    if (!number)
        throw ScriptError{fmt::format("expected {}", expected)};
    words.pop_front();
    return *number;
}

void ScriptLine::expectEnd() const {
    if (!atEnd())
        throw ScriptError{fmt::format("unexpected \"{}\"", words.front().text)};
}

} // namespace desktop
