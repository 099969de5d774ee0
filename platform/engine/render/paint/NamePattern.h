#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What the wildcards of a pattern matched, left to right.
using Captures = std::vector<std::string>;

/// A pattern of picture names: `*` is any text, `#` any number, and `{a,b,1-9}` one of the listed texts or numbers.
class NamePattern {
public:
    struct Match {
        Captures captures;
        /// Higher where more of the name is spelled out by the pattern.
        int closeness = 0;
    };

    explicit NamePattern(std::string text) : text(std::move(text)) {}

    bool hasWildcards() const { return text.find_first_of("*#{") != std::string::npos; }
    std::optional<Match> match(std::string_view name) const;
    /// One name that matches.
    std::string sample() const;

private:
    std::string text;
};

} // namespace engine
