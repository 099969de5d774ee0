/*
 * Turns the words of a catalogue line into a layer and fills in its variables and choices for one
 * picture. parse sorts the words into kind, arguments and options and leaves "$" and braces as
 * written; resolved then makes a copy with the values of a given name put in. The number and split
 * helpers are shared with the pattern, motion and catalogue code.
 */
#include "engine/render/paint/PictureLayer.h"

#include <charconv>

namespace engine {
namespace {

constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// Replaces "$1" and "$name". A "$" that names no variable stays.
std::string withVariables(std::string text, const Variables& variables) {
    for (size_t at = text.find('$'); at != text.npos && at + 1 < text.size(); at = text.find('$', at)) {
        // A name is a run of letters or one single other character: "$name2" is the variable
        // "name" followed by "2", and "$12" is "$1" followed by "2".
        const size_t end = std::max(std::min(text.find_first_not_of(Letters, at + 1), text.size()), at + 2);
        const auto variable = variables.find(text.substr(at + 1, end - at - 1));
        if (variable == variables.end()) {
            ++at;
            continue;
        }
        text.replace(at, end - at, variable->second);
        // Goes on behind the inserted value, so a "$" within it is not replaced again and the loop
        // ends.
        at += variable->second.size();
    }
    return text;
}

/// The n of "[n]", which may be a sum such as "4-2" once the captures are in.
float choiceIndex(std::string_view expression) {
    float index = 0, offset = 0;
    const char* end = expression.data() + expression.size();
    const auto [rest, error] = std::from_chars(expression.data(), end, index, std::chars_format::fixed);
    // Text that does not start with a number counts as 0. One sum or difference is worked out, and
    // what follows it is ignored.
    if (error != std::errc{} || rest == end || (*rest != '-' && *rest != '+'))
        return index;
    std::from_chars(rest + 1, end, offset, std::chars_format::fixed);
    return *rest == '-' ? index - offset : index + offset;
}

/// Replaces "{a,b,c}[n]" by its item n, counted from 0 and round again.
std::string withChoicesMade(std::string text) {
    for (size_t close; (close = text.find("}[")) != text.npos;) {
        // The nearest "{" before the first "}[" belongs to it, so nested choices are made from the
        // inside out: "{a,{b,c}[1]}[1]" becomes "{a,c}[1]", then "c".
        const size_t open = text.rfind('{', close), end = text.find(']', close);
        if (open == text.npos || end == text.npos)
            break;
        // A copy, because the items are views into it and must outlive the change to the text.
        const std::string list = text.substr(open + 1, close - open - 1);
        const auto items = splitKeepingEmpty(list, ',');
        // "{a,b,c}[4]" has 4 mod 3 = 1 and gives "b". The sign is dropped, so -1 picks item 1, not
        // the last. There is at least one item, so the divisor is not 0.
        const float index = std::fmod(std::abs(choiceIndex(std::string_view{text}.substr(close + 2, end - close - 2))),
                                      float(items.size()));
        text.replace(open, end + 1 - open, items[size_t(index)]);
    }
    return text;
}

} // namespace

float leadingNumber(std::string_view text, float fallback) {
    float number = fallback;
    // Leaves the number at the fallback if no digits lead. The rest of the text is ignored: "12px"
    // is 12, and in fixed format "2e3" is 2.
    std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
    // from_chars also reads "inf" and "nan", which would spoil later sums.
    return std::isfinite(number) ? number : fallback;
}

// Gives one piece more than there are separators, so even empty text yields one empty piece and
// callers may use front() and back(). The pieces are views into the caller's text.
std::vector<std::string_view> splitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start <= text.size(); start += pieces.back().size() + 1)
        pieces.push_back(text.substr(start, text.find(separator, start) - start));
    return pieces;
}

// Needs at least one word, the kind. Only letters right before "=" make an option: "size=12" is
// one, while "=12" and "a1=2" are arguments. The last of repeated options counts.
PictureLayer PictureLayer::parse(const std::vector<std::string>& words) {
    PictureLayer layer{words.front()};
    for (const std::string& word : std::span{words}.subspan(1)) {
        const size_t equals = word.find_first_not_of(Letters);
        if (equals > 0 && equals != word.npos && word[equals] == '=')
            layer.options[word.substr(0, equals)] = word.substr(equals + 1);
        else
            layer.arguments.push_back(word);
    }
    return layer;
}

PictureLayer PictureLayer::resolved(const Variables& variables) const {
    // Variables go in before choices are made, as they may supply the index: with "$1" as 3,
    // "{red,blue}[$1]" is item 3 mod 2 = 1, "blue".
    const auto resolve = [&](std::string& text) { text = withChoicesMade(withVariables(text, variables)); };
    PictureLayer layer = *this;
    resolve(layer.kind);
    std::ranges::for_each(layer.arguments, resolve);
    for (auto& [name, value] : layer.options)
        resolve(value);
    return layer;
}

std::string PictureLayer::option(const std::string& name) const {
    const auto found = options.find(name);
    return found == options.end() ? "" : found->second;
}

// An option that is absent or has no leading number gives the fallback.
float PictureLayer::number(const std::string& name, float fallback) const {
    return leadingNumber(option(name), fallback);
}

} // namespace engine
