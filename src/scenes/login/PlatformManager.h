#pragma once

#include "engine/core/Singletons.h"

#include <string>

/// Where the game asks the system it runs on for facts. The base answers as if there were no platform at all.
class PlatformManager {
public:
    virtual ~PlatformManager() = default;

    static PlatformManager* getInstance() { return &engine::singleton<PlatformManager>(); }
    /// The implementation in use.
    static PlatformManager* GetCurrentPlatformManager() { return getInstance(); }

    /// major.minor.patch
    virtual std::string getPointVersion() const { return {}; }
    virtual std::string getVersionCode() const { return {}; }
};
