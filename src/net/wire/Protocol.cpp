/*
 * Sorts actions by the server that handles them and turns a Form into text and back. body()
 * extends query() with the player's fields, and parse() reads either one. Values are escaped on
 * the way out and unescaped field by field, after the split at "&", so an "&" inside a value
 * survives.
 */
#include "net/wire/Protocol.h"

#include "net/wire/Actions.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace wire {
namespace {

constexpr std::string_view ownAccountActions[] = {api::reg,   api::regano, api::login, api::servls,
                                                  api::fpass, api::bmail,  api::cpass};
constexpr std::string_view channelActions[] = {api::vrmchk,      api::pztchk,      api::vrmsdklogin,
                                               api::anysdklogin, api::pztsdklogin, api::quicksdklogin};

bool isUnreserved(char c) {
    return ('a' <= c && c <= 'z') || ('A' <= c && c <= 'Z') || ('0' <= c && c <= '9') ||
           std::string_view{"-._~"}.find(c) != std::string_view::npos;
}

// The first field with the name wins; a missing one gives the empty text, just like an empty one.
std::string fieldOf(std::string_view form, std::string_view name) {
    while (!form.empty()) {
        const std::string_view field = form.substr(0, form.find('&'));
        if (const auto equals = field.find('='); equals != std::string_view::npos && field.substr(0, equals) == name)
            return urlDecode(field.substr(equals + 1));
        // The last field has no "&" behind it, hence the minimum: in "id=7&e=2" the first round
        // drops 5 characters, the second 3 and not 4.
        form.remove_prefix(std::min(form.size(), field.size() + 1));
    }
    return {};
}

} // namespace

bool isAccountAction(std::string_view action) {
    return std::ranges::count(ownAccountActions, action) > 0 || isChannelAction(action);
}

bool isChannelAction(std::string_view action) {
    return std::ranges::count(channelActions, action) > 0;
}

std::string Form::body() const {
    return fmt::format("{}&id={}&token={}&e={}&v={}", query(), urlEncode(playerId), urlEncode(token),
                       static_cast<int>(key), urlEncode(version));
}

std::string Form::query() const {
    return "vu5=" + urlEncode(payload) + "&en=1";
}

// Any "e" other than "2", even a missing one, selects the fixed key.
Form Form::parse(std::string_view text) {
    return {.payload = fieldOf(text, "vu5"),
            .playerId = fieldOf(text, "id"),
            .token = fieldOf(text, "token"),
            .key = fieldOf(text, "e") == "2" ? Key::Session : Key::Fixed,
            .version = fieldOf(text, "v")};
}

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c))
            encoded += c;
        else if (c == ' ')
            encoded += '+';
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string urlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both characters must be hexadecimal: "%41" becomes "A", while "%4G" stops after one
        // digit and its "%" is copied as it stands.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

} // namespace wire
