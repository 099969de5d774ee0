#pragma once

#include "desktop/FolderLock.h"
#include "desktop/Options.h"
#include "server/LocalServer.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>

class DesktopActivity;
class DesktopChannel;

namespace engine {
class Application;
class Renderer;
} // namespace engine

namespace desktop {

class Window;

/// One run of the game on the desktop: the engine with its resources and data folder, the local server, and a window
/// unless the run is headless. There is one at a time.
///
/// In a window, time is real. Headless, it is virtual: it moves a step with each tick, and stands still while a reply
/// is outstanding, so one seed and one input give one result.
class Host {
public:
    /// Throws std::runtime_error, with a message for the player, when the game cannot be run.
    explicit Host(Options options);
    ~Host();

    const Options& options() const { return chosen; }

    /// Starts the game, or another application in its place.
    void launch();
    void launch(std::unique_ptr<engine::Application> other);
    /// Lets time pass: one step headless, one drawn frame in a window.
    void tick();
    /// The time that has passed since the start.
    double seconds() const { return static_cast<double>(elapsedMillis) / 1000; }
    /// Puts the calendar clock forward, for game and server alike, without taking any steps.
    void skipTime(std::int64_t seconds) { startMillis += seconds * 1000; }
    void setInBackground(bool value);
    bool saveScreenshot(const std::filesystem::path& file);

    DesktopActivity& activity() const { return *ownActivity; }
    DesktopChannel& channel() const { return *ownChannel; }

    /// Null when another server is used, or while the local one is stopped.
    server::LocalServer* localServer() const { return ownServer.get(); }
    void stopServer() { ownServer.reset(); }
    /// Starts the local server, on the port it had before.
    void startServer();
    /// What the local server has been sent so far.
    std::vector<server::SeenRequest> requests() const;

private:
    /// Leaves the engine clean for the next run, also when this one fails to start.
    struct EngineScope {
        EngineScope();
        ~EngineScope();
    };

    void setUpEngine();
    void setUpClock();
    void connectToServer();
    void installPlatform();
    void openWindow();
    void showFrame();
    std::int64_t virtualMillis() const { return startMillis + elapsedMillis; }

    Options chosen;
    FolderLock lock;
    std::atomic<std::int64_t> startMillis = 0;
    std::atomic<std::int64_t> elapsedMillis = 0;
    std::chrono::steady_clock::time_point lastFrame;
    bool inBackground = false;

    mutable std::mutex requestsMutex;
    std::vector<server::SeenRequest> seenRequests;
    int serverPort = 0;
    /// Held from the first start of the server to the end, across its restarts.
    std::optional<FolderLock> serverLock;
    std::unique_ptr<server::LocalServer> ownServer;

    /// The engine owns both.
    DesktopActivity* ownActivity = nullptr;
    DesktopChannel* ownChannel = nullptr;

    std::unique_ptr<engine::Application> application;
    EngineScope engineScope;
    std::unique_ptr<Window> window;
    std::unique_ptr<engine::Renderer> renderer;
};

} // namespace desktop
