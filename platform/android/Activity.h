#pragma once

#include "engine/core/Singletons.h"

#include <memory>
#include <string>
#include <vector>

/// The static methods of the application's Android activity. Only UTF-8 texts go across, and a method that the activity
/// lacks does nothing. This base is an activity that lacks them all.
class Activity {
public:
    virtual ~Activity() = default;

    /// Calls a method that takes nothing and returns a text.
    virtual std::string getText(const std::string& /*method*/) { return {}; }
    /// Calls a method that takes texts and returns nothing.
    virtual void call(const std::string& /*method*/, const std::vector<std::string>& /*arguments*/ = {}) {}

    static Activity& current() { return *engine::singleton<Installed>().activity; }
    /// The host installs its form before the game is launched.
    static void install(std::unique_ptr<Activity> form) { engine::singleton<Installed>().activity = std::move(form); }

private:
    struct Installed {
        std::unique_ptr<Activity> activity = std::make_unique<Activity>();
    };
};

// What the activity calls in the game, always on the main thread. The game defines these.

void nativeExit();
bool nativeIsFunctionSupported();
/// Whether the game has an exit dialog of its own.
bool nativeIsGameExit();
bool nativeIsSDKInit();
/// The minors' limits allow the payment that was asked for.
void nativePay();
void nativeAntiAddictionLogout();
void nativeVrmLogin(const std::string& uid, const std::string& sessionId, const std::string& loginName,
                    const std::string& password);
/// The vrm channel has been paid.
void nativeYap();
void nativeRelogin();
void nativePztCheck(const std::string& token, const std::string& userId);
void nativePztLogout();
/// The pzt channel has been paid.
void nativePztYap(const std::string& orderId);
/// A result of 107 or less is a minor.
void nativeVerifyRealName(const std::string& result);
