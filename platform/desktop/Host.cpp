#include "desktop/Host.h"

#include "android/DesktopActivity.h"
#include "app/Engine.h"
#include "app/GameApplication.h"
#include "app/Settings.h"
#include "channel/DesktopChannel.h"
#include "desktop/Paths.h"
#include "desktop/Window.h"
#include "desktop/maps/MapPainter.h"
#include "engine/render/Renderer.h"
#include "scenes/login/RememberedServer.h"

#include <random>
#include <thread>

namespace desktop {
namespace {

using std::chrono::steady_clock;

/// Monday, 5 January 2026, noon in China.
constexpr std::int64_t SeededStartTime = 1'767'585'600;
constexpr int ChinaUtcOffset = 8 * 3600;

} // namespace

Host::EngineScope::EngineScope() {
    shutDown();
    takeDefects();
}

Host::EngineScope::~EngineScope() {
    shutDown();
}

Host::Host(Options options) : chosen(std::move(options)), lock(chosen.dataFolder) {
    setUpEngine();
    setUpClock();
    if (!chosen.headless)
        openWindow();
    connectToServer();
    installPlatform();
}

Host::~Host() = default;

void Host::setUpEngine() {
    if (!chosen.resources.empty())
        files().addRoot(chosen.resources);
    addBuiltInResources();
    addMapPainters();
    files().setWritablePath(chosen.dataFolder);
    randomSource().seed(chosen.seed ? *chosen.seed : std::random_device{}());
    director().setFrameSize(chosen.size);
}

void Host::setUpClock() {
    if (!chosen.headless)
        return;
    startMillis = 1000 * chosen.startTime.value_or(chosen.seed ? SeededStartTime : wallClock().now());
    wallClock().setSource([this] { return virtualMillis(); });
    if (chosen.seed)
        wallClock().setUtcOffset(ChinaUtcOffset);
}

void Host::openWindow() {
    window = std::make_unique<Window>(chosen.size);
    window->onVisibilityChanged = [this](bool hidden) { setInBackground(hidden); };
    renderer = std::make_unique<Renderer>(window->handle());
    if (!renderer->isReady())
        throw std::runtime_error{"cannot draw into the window"};
    audio().openDevice();
}

void Host::connectToServer() {
    if (!chosen.fixedKey.empty())
        settings().fixedKey = chosen.fixedKey;
    if (chosen.server.empty())
        startServer();
    const std::string address = ownServer ? ownServer->url() : chosen.server;
    settings().loginAddress = address;
    settings().paymentCallbackAddress = address.substr(0, address.rfind('/')) + "/quickcallback.php";
}

void Host::installPlatform() {
    auto channel =
        std::make_unique<DesktopChannel>(DesktopChannel::Options{chosen.channel, chosen.user, settings().fixedKey});
    ownChannel = channel.get();
    QuickSDK::install(std::move(channel));
    auto activity = std::make_unique<DesktopActivity>(
        DesktopActivity::Options{chosen.user, ownChannel->token(), !chosen.headless, [this] { ownChannel->load(); }});
    ownActivity = activity.get();
    Activity::install(std::move(activity));
    // Only a channel login brings a list of servers. Without one, the login server is also the game server.
    if (!chosen.channel)
        RememberedServer{.name = "晨曦平原", .address = settings().loginAddress, .numberText = "1区", .number = "1"}
            .store();
}

void Host::startServer() {
    if (!serverLock)
        serverLock.emplace(chosen.dataFolder, FolderLock::Server);
    server::LocalServer::Options serverOptions{
        .dataFolder = chosen.dataFolder, .port = serverPort, .fixedKey = settings().fixedKey, .seed = chosen.seed};
    if (chosen.headless)
        serverOptions.clock = [this] { return virtualMillis() / 1000; };
    ownServer = std::make_unique<server::LocalServer>(std::move(serverOptions));
    serverPort = ownServer->port();
    if (chosen.headless || !chosen.script.empty())
        ownServer->setObserver([this](const server::SeenRequest& request) {
            const std::lock_guard guard{requestsMutex};
            seenRequests.push_back(request);
        });
}

std::vector<server::SeenRequest> Host::requests() const {
    const std::lock_guard guard{requestsMutex};
    return seenRequests;
}

void Host::launch() {
    launch(std::make_unique<GameApplication>());
}

void Host::launch(std::unique_ptr<Application> other) {
    application = std::move(other);
    if (!application->applicationDidFinishLaunching())
        throw std::runtime_error{"the game could not start"};
    if (window)
        window->setTitle(director().getViewName());
    director().step();
    lastFrame = steady_clock::now();
}

void Host::tick() {
    if (window) {
        showFrame();
        return;
    }
    director().waitWhileTimeIsHeld();
    elapsedMillis += 1000 / StepsPerSecond;
    if (!inBackground)
        director().step();
    // A request sent in this step has reached the server by the time a script looks for it.
    director().waitWhileTimeIsHeld();
}

void Host::showFrame() {
    std::this_thread::sleep_until(lastFrame + std::chrono::microseconds{1'000'000 / FramesPerSecond});
    const auto now = steady_clock::now();
    const std::chrono::duration<double> passed = now - std::exchange(lastFrame, now);
    elapsedMillis += std::lround(passed.count() * 1000);
    window->pollEvents();
    if (inBackground)
        return;
    director().advance(passed.count());
    renderer->drawFrame();
    renderer->present();
}

void Host::setInBackground(bool value) {
    if (std::exchange(inBackground, value) == value || !application)
        return;
    input().touchCancelled();
    audio().setSuspended(inBackground);
    if (inBackground)
        application->applicationDidEnterBackground();
    else
        application->applicationWillEnterForeground();
}

bool Host::saveScreenshot(const std::filesystem::path& file) {
    if (!renderer)
        renderer =
            std::make_unique<Renderer>(static_cast<int>(chosen.size.width), static_cast<int>(chosen.size.height));
    renderer->drawFrame();
    return renderer->saveScreenshot(file);
}

} // namespace desktop
