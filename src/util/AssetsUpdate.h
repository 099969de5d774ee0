#pragma once

#include "app/Engine.h"
#include "engine/http/AssetsManager.h"

/// A stand-alone scene that brings the downloadable resources up to date: a button starts the update, and a label
/// shows its progress until it ends. No screen of the game opens it.
class AssetsUpdate : public Scene {
public:
    /// The scene for one of the three update configurations; null for any other index.
    static AssetsUpdate* create(int sceneIndex);
    explicit AssetsUpdate(AssetsManager* manager);

private:
    void startDownloadCallback();
    void onUpdateEvent(const AssetsManager::Event& event);
    void showProgress(const AssetsManager::Event& event);
    void retryOrGiveUp();
    void onLoadEnd();

    Strong<AssetsManager> assetsManager;
    Weak<Layer> loadLayer;
    Weak<Menu> startMenu;
    Weak<Label> progressLabel;
};
