#pragma once

#include "engine/core/Singletons.h"
#include "net/wire/Protocol.h"

#include <string>

/// What differs from one installation of the game to another. The host changes it before launch.
struct Settings {
    /// Serves the login-phase actions. All others go to the game server that the player chooses.
    std::string loginAddress = wire::DefaultLoginAddress;
    /// Scrambles the requests that are sent before there is a session key. The server must have the same one.
    std::string fixedKey = wire::DefaultFixedKey;
    /// Decrypts the encrypted pictures among the resources.
    std::string imageDecryptKey = "8642086420864208";
    /// Where the channel reports a payment.
    std::string paymentCallbackAddress = "http://127.0.0.1:8001/quickcallback.php";
    /// The user agreement that is opened when the server names no other.
    std::string agreementPage = "http://127.0.0.1:8001/agreement.html";
    /// Lists the outside SDKs that the game uses.
    std::string sdkListPage = "http://127.0.0.1:8001/base/disanfang.html";
    /// What the product ids begin with in the stores of the vrm and pzt channels.
    std::string vrmSkuPrefix = "com.example.vu5";
    std::string pztSkuPrefix = "vu5";
};

inline Settings& settings() {
    return engine::singleton<Settings>();
}
