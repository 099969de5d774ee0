#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

/// The whole text as a decimal number; nothing for any other text.
std::optional<std::int64_t> parseNumber(std::string_view text);
/// The whole text as an int; refuses the request otherwise.
int toInteger(std::string_view text);
/// The pieces between separators, empty ones included. The empty text has none.
std::vector<std::string> split(std::string_view text, char separator);
/// The numbers between separators, as in "60:1"; refuses the request when a piece is not one.
std::vector<int> toIntegers(std::string_view text, char separator);

/// The pairs of a request. A value that is malformed, or missing with no fallback, refuses the request. The client
/// leaves out empty values, so an empty one counts as missing; of a repeated key the first counts.
class Params {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    explicit Params(Pairs pairs = {}) : all{std::move(pairs)} {}

    bool has(std::string_view key) const { return !text(key, {}).empty(); }
    std::string text(std::string_view key) const;
    std::string text(std::string_view key, std::string_view fallback) const;
    int integer(std::string_view key) const { return toInteger(text(key)); }
    int integer(std::string_view key, int fallback) const { return has(key) ? integer(key) : fallback; }
    /// A number from least to most, both included.
    int inRange(std::string_view key, int least, int most) const;
    /// A price, gain or count: never negative, and 0 when missing.
    int amount(std::string_view key) const;
    /// True for any number but 0; false when missing.
    bool flag(std::string_view key) const { return integer(key, 0) != 0; }
    /// The non-empty items of a list; none when missing.
    std::vector<std::string> list(std::string_view key, char separator = ',') const;

    const Pairs& pairs() const { return all; }

private:
    Pairs all;
};

} // namespace server
