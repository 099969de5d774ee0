#pragma once

#include <string_view>

/// What the game and its servers agree on; docs/protocol.md describes it.
namespace wire {

/// Which key a request and its reply are scrambled under. The number travels in the form field "e".
enum class Key { Fixed = 1, Session = 2 };

inline constexpr char DefaultFixedKey[] = "vu5key";
inline constexpr char DefaultLoginAddress[] = "http://127.0.0.1:8001/vu5api.php";
inline constexpr int DefaultPort = 8001;
inline constexpr char ApiPath[] = "/vu5api.php";

/// True for the actions that the login address serves; all others go to the player's game server.
bool isAccountAction(std::string_view action);

} // namespace wire
