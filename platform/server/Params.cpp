/*
 * Turns the text values of a request into numbers, lists and checked ranges. The accessors rest on
 * one lookup, text() with a fallback, and so share its rule for missing values. Numbers go through
 * parseNumber() and toInteger(), and a failed check throws a Refusal instead of returning.
 */
#include "server/Params.h"

#include "server/Refusal.h"

#include <algorithm>
#include <charconv>

namespace server {

std::optional<std::int64_t> parseNumber(std::string_view text) {
    std::int64_t number = 0;
    const char* last = text.data() + text.size();
    // Parsing must reach the end of the text: "12a" stops at the letter and gives nothing. A
    // leading plus or space fails too, as does a number beyond 64 bits.
    const auto [end, failure] = std::from_chars(text.data(), last, number);
    return failure == std::errc{} && end == last ? std::optional{number} : std::nullopt;
}

int toInteger(std::string_view text) {
    const auto number = parseNumber(text);
    // 3000000000 parses as 64 bits but does not fit an int, so it is refused.
    require(number && std::in_range<int>(*number));
    return static_cast<int>(*number);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Letting start equal the size keeps a trailing empty piece: "a," gives "a" from 0 to 1, then
    // "" at 2, and start becomes 3.
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<int> toIntegers(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string& piece : split(text, separator))
        numbers.push_back(toInteger(piece));
    return numbers;
}

std::string Params::text(std::string_view key) const {
    require(has(key));
    return text(key, {});
}

std::string Params::text(std::string_view key, std::string_view fallback) const {
    const auto found = std::ranges::find(all, key, &Pairs::value_type::first);
    return found == all.end() || found->second.empty() ? std::string{fallback} : found->second;
}

int Params::inRange(std::string_view key, int least, int most) const {
    const int number = integer(key);
    require(least <= number && number <= most);
    return number;
}

int Params::amount(std::string_view key) const {
    const int number = integer(key, 0);
    require(number >= 0);
    return number;
}

// Drops the empty pieces, so "3,,5" gives "3" and "5".
std::vector<std::string> Params::list(std::string_view key, char separator) const {
    auto items = split(text(key, {}), separator);
    std::erase(items, "");
    return items;
}

} // namespace server
