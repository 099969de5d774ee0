#pragma once

#include "engine/core/Singletons.h"

#include <string>

/// Where the game asks the system it runs on for facts and services. The base answers as if there were no platform.
class PlatformManager {
public:
    virtual ~PlatformManager() = default;

    static PlatformManager* getInstance() { return &engine::singleton<PlatformManager>(); }
    /// The implementation in use.
    static PlatformManager* GetCurrentPlatformManager();

    virtual std::string getSystemFontName() const { return {}; }
    /// The name of the game's maker.
    virtual std::string getPlatformName() const { return {}; }
    virtual int getChannelID() const { return -1; }
    virtual std::string getDevicePlatform() const { return {}; }

    std::string getVersion() const { return getPointVersion(); }
    /// major.minor.patch
    virtual std::string getPointVersion() const { return {}; }
    virtual std::string getVersionCode() const { return {}; }
    /// What tells this device from others.
    virtual std::string getIDFA() const { return {}; }
    virtual std::string getPhoneName() const { return {}; }
    virtual std::string getlab() const { return {}; }
    virtual std::string getIMEI() const { return {}; }

    // Pages in the browser: the contact group, help, the user agreement and the list of outside SDKs.
    virtual void openQQURL() const {}
    virtual void questionURL() const {}
    virtual void openAgreeURL() const {}
    virtual void openSdkListURL() const {}
    /// Puts a text on the clipboard.
    virtual void copyStr(const std::string&) const {}
};
