#pragma once

namespace engine {

/// What a host tells the game about the life of the process.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the design size and the first scene. False gives up the start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace engine
