#pragma once

#include "engine/core/Singletons.h"

#include <string>

/// What differs from one installation of the game to another. The host changes it before launch.
struct Settings {
    /// Serves the login-phase actions. All others go to the game server that the player chooses.
    std::string loginAddress = "http://127.0.0.1:8001/vu5api.php";
    /// Scrambles the requests that are sent before there is a session key. The server must have the same one.
    std::string fixedKey = "vm3key";
    /// Where the channel reports a payment.
    std::string paymentCallbackAddress = "http://127.0.0.1:8001/quickcallback.php";
    /// The user agreement that is opened when the server names no other.
    std::string agreementPage = "http://127.0.0.1:8001/agreement.html";
};

inline Settings& settings() {
    return engine::singleton<Settings>();
}
