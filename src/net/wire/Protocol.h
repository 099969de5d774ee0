#pragma once

#include <string>
#include <string_view>

/// What the game and its servers agree on; docs/protocol.md describes it.
namespace wire {

/// Which key a request and its reply are scrambled under. The number travels in the form field "e".
enum class Key { Fixed = 1, Session = 2 };

inline constexpr char DefaultFixedKey[] = "vu5key";
inline constexpr char DefaultLoginAddress[] = "http://127.0.0.1:8001/vu5api.php";
inline constexpr int DefaultPort = 8001;
inline constexpr char ApiPath[] = "/vu5api.php";
/// Where a channel reports payments.
inline constexpr char PaymentNoticePath[] = "/quickcallback.php";
inline constexpr char FormContentType[] = "application/x-www-form-urlencoded";

/// True for the actions that the login address serves; all others go to the player's game server.
bool isAccountAction(std::string_view action);
/// True for the account actions that sign in through a channel.
bool isChannelAction(std::string_view action);

/// The fields of a request.
struct Form {
    /// The scrambled parameter text.
    std::string payload;
    std::string playerId;
    std::string token;
    Key key = Key::Fixed;
    std::string version;

    std::string body() const;
    /// The payload alone, for a GET.
    std::string query() const;
    /// Reads a body or a query. Unknown fields are ignored.
    static Form parse(std::string_view text);
};

/// Keeps letters, digits and "-._~", writes a blank as "+" and any other byte as "%XX".
std::string urlEncode(std::string_view text);
/// The inverse. A "%" that starts no escape stays as it is.
std::string urlDecode(std::string_view text);

} // namespace wire
