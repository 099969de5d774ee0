/*
 * Builds a scene around an AssetsManager and carries one update through. A click removes the start
 * menu and begins the update, after which the manager's events drive the scene: progress rewrites
 * the label, a failure fetches the failed assets again, and the closing events, good or bad, lead
 * to onLoadEnd(), which removes the picture and label.
 */
#include "util/AssetsUpdate.h"

namespace {

struct Configuration {
    const char* manifest;
    const char* storageFolder;
};

constexpr Configuration configurations[] = {
    {"hotUpdate1/project.manifest", "updates/scene1/"},
    {"hotUpdate2/project.manifest", "updates/scene2/"},
    {"hotUpdate3/project.manifest", "updates/scene3"},
};

// The first four failures are each answered by a retry; the fifth makes the count 5 and ends the
// update.
constexpr int MaxRetries = 4;

/// Counted over all update scenes of a run.
struct FailedAttempts {
    int count = 0;
};

} // namespace

AssetsUpdate* AssetsUpdate::create(int sceneIndex) {
    // An empty writable path is refused as well, since the storage folder joined to it would be a
    // relative path.
    if (sceneIndex < 0 || sceneIndex >= std::ssize(configurations) || files().getWritablePath().empty())
        return nullptr;
    const auto& [manifest, storageFolder] = configurations[sceneIndex];
    return make<AssetsUpdate>(make<AssetsManager>(manifest, files().getWritablePath() / storageFolder));
}

AssetsUpdate::AssetsUpdate(AssetsManager* manager) : assetsManager{manager} {
    const Point centre{winSize().width / 2, winSize().height / 2};

    auto* start = MenuItem::withText("Start Download", "arial.ttf", 16);
    start->setPosition({centre.x, 100});
    start->onClick(this, &AssetsUpdate::startDownloadCallback);
    startMenu = make<Menu>(start);
    startMenu->setPosition({0, 0});
    addChild(startMenu, 1);

    loadLayer = Layer::create();
    addChild(loadLayer);
    auto* picture = make<Sprite>("uplvBtn.png");
    picture->setPosition(centre);
    loadLayer->addChild(picture);
    progressLabel = make<Label>("0%", "font.ttf", 30);
    progressLabel->setHorizontalAlignment(TextHAlignment::Center);
    progressLabel->setPosition({centre.x, centre.y + 50});
    loadLayer->addChild(progressLabel);
}

void AssetsUpdate::startDownloadCallback() {
    // With the menu gone, a second click cannot start a second update.
    startMenu->removeFromParent();
    startMenu = nullptr;
    if (!assetsManager->isLocalManifestLoaded())
        return onLoadEnd();
    // The listener is set before update() so that it is in place for the first event.
    assetsManager->setListener(this, std::bind_front(&AssetsUpdate::onUpdateEvent, this));
    assetsManager->update();
}

void AssetsUpdate::onUpdateEvent(const AssetsManager::Event& event) {
    using enum AssetsManager::EventCode;
    switch (event.code) {
    case NoLocalManifest:
    case ManifestDownloadFailed:
    case ManifestUnreadable:
    case AlreadyUpToDate:
    case UpdateFinished: onLoadEnd(); break;
    case Progress: showProgress(event); break;
    case UpdateFailed: retryOrGiveUp(); break;
    default: break;
    }
}

void AssetsUpdate::showProgress(const AssetsManager::Event& event) {
    // Other assets get no caption: 37.5 percent shows as "Version file: 37.50%" for the version
    // file and as "37.50%" for them.
    const char* caption = event.assetId == AssetsManager::VersionId    ? "Version file: "
                          : event.assetId == AssetsManager::ManifestId ? "Manifest file: "
                                                                       : "";
    // The label is a child of loadLayer and held only weakly, so it can be gone once onLoadEnd()
    // has run.
    if (progressLabel)
        progressLabel->setString(fmt::format("{}{:.2f}%", caption, event.percent));
}

void AssetsUpdate::retryOrGiveUp() {
    int& failures = singleton<FailedAttempts>().count;
    if (++failures <= MaxRetries)
        return assetsManager->downloadFailedAssets();
    // The count outlives this scene; left at 5, it would make the next update give up at its first
    // failure.
    failures = 0;
    onLoadEnd();
}

void AssetsUpdate::onLoadEnd() {
    if (loadLayer)
        loadLayer->removeFromParent();
    loadLayer = nullptr;
}
