/*
 * Converts between numbers, texts and URL parts, and stores lists of texts as one setting. Most
 * functions stand alone, but `split` also serves the query lookup and the stored lists, and the
 * integer lookup relies on `string2Int`. Malformed input yields a fallback value, not an error.
 */
#include "util/GameDataUtils.h"

#include "net/wire/Protocol.h"

#include <cctype>
#include <limits>

int GameDataUtils::string2Int(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    // The copy supplies the terminating zero that `strtoll` needs and a view may lack. Parsing in
    // 64 bits first lets the clamp work: "3000000000" becomes 2147483647.
    const long long number = std::strtoll(std::string{text}.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, Limits::min(), Limits::max()));
}

float GameDataUtils::string2Float(std::string_view text) {
    return static_cast<float>(std::strtod(std::string{text}.c_str(), nullptr));
}

std::string GameDataUtils::processDouble(double number) {
    constexpr std::pair<double, const char*> units[] = {{1e8, "E"}, {1e6, "M"}, {1e3, "K"}, {1, ""}};
    // The units run from large to small, and the first with a quotient of at least 1 wins: 1500
    // fails for E and M and gives "1.5K". The quotient is rounded to float before the test, so
    // 99999999 already counts as "1.0E".
    for (const auto& [size, suffix] : units)
        if (const auto quotient = static_cast<float>(number / size); quotient >= 1)
            return fmt::format("{:.{}f}{}", quotient, size > 1 ? 1 : 0, suffix);
    return number == 0 ? "0" : "";
}

bool GameDataUtils::dice(int face, int sides) {
    if (face == 0)
        return false;
    const std::uint32_t drawn = randomSource().next();
    // A remainder lies between 0 and sides - 1, so a face equal to `sides` does not come up
    // either. Zero sides would divide by zero, so the whole draw is compared instead.
    return (sides == 0 ? drawn : drawn % static_cast<std::uint32_t>(sides)) == static_cast<std::uint32_t>(face);
}

void GameDataUtils::stringReplace(std::string& text, std::string_view pattern, std::string_view replacement) {
    // An empty pattern is found at every position, so the loop might never end.
    if (pattern.empty())
        return;
    // Searching on behind the inserted text lets the loop end even when the replacement contains
    // the pattern, as with "a" and "aa".
    for (size_t at = text.find(pattern); at != text.npos; at = text.find(pattern, at + replacement.size()))
        text.replace(at, pattern.size(), replacement);
}

std::vector<std::string> GameDataUtils::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (text.empty())
        return pieces;
    // An empty separator skips the loop, which would otherwise cut off nothing forever; the text
    // then stays one piece.
    for (size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // What follows the last separator is added even when empty, so "a|" gives "a" and an empty
    // piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string GameDataUtils::join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

int GameDataUtils::getStringLength(std::string_view text) {
    return static_cast<int>(utf8Characters(text).size());
}

std::string_view GameDataUtils::firstCharacters(std::string_view text, int count) {
    const std::vector<std::string_view> characters = utf8Characters(text);
    if (count >= std::ssize(characters))
        return text;
    // The start of the first character left out, measured from the start of the text, is the
    // number of bytes to keep. For "a年b" and a count of 2 that is 1 + 3 = 4. The test above keeps
    // the index in range, and a count of zero or less gives an empty view into the same text.
    return text.substr(0, count > 0 ? characters[count].data() - text.data() : 0);
}

bool GameDataUtils::checkTextChineseOrNumberOrLetter(std::string_view text) {
    // Bytes from 0x80 up belong to multi-byte characters and pass. The unsigned parameter matters,
    // as `ispunct` must not be given a negative value.
    const auto isPunctuation = [](unsigned char byte) { return byte < 0x80 && std::ispunct(byte); };
    return !text.empty() && std::ranges::none_of(text, isPunctuation);
}

std::string GameDataUtils::GetStringByKeyInCString(std::string_view query, std::string_view key) {
    for (const std::string& pair : split(query, "&")) {
        const size_t equals = pair.find('=');
        // Without "=" the whole piece counts as the name, and its value is empty. Only the first
        // "=" divides, so "a=b=c" gives "b=c" for "a". The first matching name wins, and the value
        // is not URL-decoded.
        if (pair.substr(0, equals) == key)
            return equals == pair.npos ? "" : pair.substr(equals + 1);
    }
    return {};
}

int GameDataUtils::GetIntByKeyInCString(std::string_view query, std::string_view key) {
    return string2Int(GetStringByKeyInCString(query, key));
}

unsigned char GameDataUtils::ToHex(unsigned char nibble) {
    return nibble < 10 ? '0' + nibble : 'A' + nibble - 10;
}

unsigned char GameDataUtils::FromHex(unsigned char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    // Sets the bit that makes a capital letter small, so 'F' and 'f' both give 15.
    const unsigned char letter = digit | ('a' - 'A');
    return letter >= 'a' && letter <= 'z' ? letter - 'a' + 10 : 0;
}

std::string GameDataUtils::UrlEncode(std::string_view text) {
    return wire::urlEncode(text);
}

std::string GameDataUtils::UrlDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie within the text, so a "%" too near the end stays as it is. "%41"
        // gives 16 * 4 + 1 = 65, the letter A.
        if (text[i] == '%' && i + 2 < text.size()) {
            decoded += static_cast<char>(16 * FromHex(text[i + 1]) + FromHex(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

// The values should not contain "|" themselves, since `getValueVectorByKey` would return such a
// value in pieces.
void GameDataUtils::setValueVectorForKey(const std::vector<std::string>& values, const std::string& key) {
    if (const std::string text = join(values, "|"); !text.empty())
        storedSettings().setString(key, text);
}

std::vector<std::string> GameDataUtils::getValueVectorByKey(const std::string& key) {
    return split(storedSettings().getString(key), "|");
}
