/*
 * Matches picture names against patterns with wildcards and makes up a name that fits a pattern.
 * Matching is recursive: the plain text up to the next wildcard must agree, then each length that
 * the wildcard can stand for is tried until the rest matches too. On the way back each level adds
 * its capture and its share of the closeness, by which the catalogue ranks rival patterns.
 */
#include "engine/render/paint/NamePattern.h"

#include "engine/render/paint/PictureLayer.h"

namespace engine {
namespace {

// What one character of the name adds to a match's closeness.
constexpr int SpelledOut = 4, Listed = 3, AnyDigit = 1;

// The length of the run of digits at the start, which is 0 if there is none and the whole size if
// there is nothing else.
size_t leadingDigits(std::string_view text) {
    return std::min(text.find_first_not_of("0123456789"), text.size());
}

/// The ends of "12-30"; none for any other text.
std::optional<std::pair<float, float>> rangeOf(std::string_view choice) {
    const size_t dash = leadingDigits(choice);
    if (dash == 0 || dash + 1 >= choice.size() || choice[dash] != '-')
        return std::nullopt;
    return std::pair{leadingNumber(choice), leadingNumber(choice.substr(dash + 1))};
}

/// The wildcard that the pattern starts with.
std::string_view firstWildcard(std::string_view pattern) {
    // The pattern must not be empty. A brace that is not closed takes all the rest, and a plain
    // character comes back alone, which sample() relies on.
    return pattern.substr(0, pattern[0] == '{' ? std::min(pattern.find('}'), pattern.size() - 1) + 1 : 1);
}

std::vector<std::string_view> choicesOf(std::string_view wildcard) {
    return splitKeepingEmpty(wildcard.substr(1, wildcard.size() - 2), ',');
}

/// The lengths of the name's beginnings that a wildcard can stand for.
std::vector<size_t> fittingLengths(std::string_view wildcard, std::string_view name) {
    std::vector<size_t> lengths;
    const size_t digits = leadingDigits(name);
    if (wildcard == "*") {
        lengths.resize(name.size() + 1);
        std::iota(lengths.begin(), lengths.end(), 0);
    } else if (wildcard == "#") {
        // The whole run of digits or nothing, so "#" does not stop in the middle of a number.
        if (digits > 0)
            lengths.push_back(digits);
    } else {
        for (const std::string_view choice : choicesOf(wildcard)) {
            const auto range = rangeOf(choice);
            // -1 where the name has no digits here, which lies below every range, as the ends of a
            // range have no sign. A range is held against the whole run: "1-9" does not take the 1
            // of "12".
            const float number = leadingNumber(name.substr(0, digits), -1);
            if (range ? number >= range->first && number <= range->second : name.starts_with(choice))
                lengths.push_back(range ? digits : choice.size());
        }
    }
    return lengths;
}

std::optional<NamePattern::Match> matchRest(std::string_view pattern, std::string_view name) {
    const size_t plain = std::min(pattern.find_first_of("*#{"), pattern.size());
    if (!name.starts_with(pattern.substr(0, plain)))
        return std::nullopt;
    pattern.remove_prefix(plain);
    name.remove_prefix(plain);
    // The pattern has to cover the name to its end; text left over is a failure.
    if (pattern.empty())
        return name.empty() ? std::optional{NamePattern::Match{{}, int(plain) * SpelledOut}} : std::nullopt;

    const std::string_view wildcard = firstWildcard(pattern);
    // The first length that works wins, even if another would be closer. "*" tries the shortest
    // first: "*_*" splits "a_b_c" into "a" and "b_c".
    for (const size_t length : fittingLengths(wildcard, name)) {
        if (auto match = matchRest(pattern.substr(wildcard.size()), name.substr(length))) {
            const int weight = wildcard == "*" ? 0 : wildcard == "#" ? AnyDigit : Listed;
            // The inner call has already stored the later captures, so this one goes to the front
            // to keep them left to right.
            match->captures.emplace(match->captures.begin(), name.substr(0, length));
            // "wolf_walk#" on "wolf_walk3" comes to 9 * 4 + 1 = 37, "wolf_*" only to 5 * 4 = 20.
            match->closeness += int(plain) * SpelledOut + int(length) * weight;
            return match;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<NamePattern::Match> NamePattern::match(std::string_view name) const {
    return matchRest(text, name);
}

std::string NamePattern::sample() const {
    std::string name;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view piece = firstWildcard(rest);
        rest.remove_prefix(piece.size());
        if (piece[0] == '{') {
            const std::string_view choice = choicesOf(piece).front();
            // A range gives its lower end: "{1-9,boss}" yields "1".
            name += rangeOf(choice) ? choice.substr(0, leadingDigits(choice)) : choice;
        } else {
            name += piece == "*" || piece == "#" ? "1" : piece;
        }
    }
    return name;
}

} // namespace engine
