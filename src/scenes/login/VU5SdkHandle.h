#pragma once

#include "app/Engine.h"
#include "channel/QuickSDK.h"

/// The game's one receiver of the channel SDK's results, and its one starter of channel logins and payments.
class VU5SdkHandle : public Ref,
                     public InitNotifier,
                     public LoginNotifier,
                     public LogoutNotifier,
                     public PayNotifier,
                     public ExitNotifier,
                     public SwitchAccountNotifier {
public:
    /// Registers with the SDK.
    void init();

    /// Opens the channel's login, as soon as the SDK is ready.
    void startLogin();
    /// Signs in to the game with what the channel vouches for.
    void quickLoadGame(const std::string& uid, const std::string& userName, const std::string& token);
    /// Drops everything that belongs to the signed-in account.
    void cleanAccountInfo();
    /// Reports the role to the channel; a new one is first reported as created.
    void submitRoleInfo(bool oldUser);

    /// Buys the player's `payType`, if the minors' limits allow it.
    void checkYap();
    /// Starts the payment.
    void yap();

    void onAntiAddictionLogout();
    /// The answer to the notice that minors may not play.
    void onVerifyRealName(int button);

    void onInitSuccess() override;
    void onInitFailed() override;
    void onLoginSuccess(const std::string& uid, const std::string& userName, const std::string& token) override;
    /// The login stays open until it succeeds.
    void onLoginCancel() override { QuickSDK::login(); }
    void onLoginFailed() override { QuickSDK::login(); }
    void onLogoutSuccess() override;
    void onPaySuccess(const std::string& orderId, const std::string&, const std::string&) override;
    void onExitSuccess() override { director().end(); }
    void onSwitchAccountSuccess(const std::string& uid, const std::string& userName, const std::string& token) override;
};
