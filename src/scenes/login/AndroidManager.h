#pragma once

#include "scenes/login/PlatformManager.h"

/// The platform as the Android activity provides it. What the activity answers comes back through its native calls.
class AndroidManager : public PlatformManager {
public:
    static AndroidManager* getInstance() { return &engine::singleton<AndroidManager>(); }

    std::string getSystemFontName() const override;
    std::string getPlatformName() const override { return "Vastmach"; }
    int getChannelID() const override { return 0; }
    std::string getDevicePlatform() const override { return "android"; }
    std::string getPointVersion() const override;
    std::string getVersionCode() const override;
    std::string getIDFA() const override;
    std::string getPhoneName() const override;
    std::string getlab() const override;
    std::string getIMEI() const override;
    void openQQURL() const override;
    void questionURL() const override;
    void openAgreeURL() const override;
    void openSdkListURL() const override;
    void copyStr(const std::string& text) const override;

    // Starting the channel SDK
    static void StaticCheckPermission();
    static void StaticLoadSDK();
    static void StaticDelayLoadSDK();

    // The minors' service, which only one channel has. Prices are in fen.
    static void AntiAddictionLogin();
    static void AntiAddictionLogout();
    static void AntiAddictionPayCheck(int price);
    static void AntiAddictionPaySuccess(int price);
    static void VerifyRealName();

    // The further channels
    static void vrmLogin();
    static void pztLogin();
    static void pztLogout();
    static void pztUserCenter();
    /// Reports the player's role.
    static void pztSubmit();
    static void reInitAny();
    static void wrapperInit();
    static void wrapperLoadPlugin();
};
