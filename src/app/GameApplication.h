#pragma once

#include "engine/scene/Application.h"

/// The game as its host sees it: it is launched once, and then leaves and re-enters the foreground.
class GameApplication : public engine::Application {
public:
    /// Makes the registry, sets up the view and the resource folders, and shows the logo.
    bool applicationDidFinishLaunching() override;
    /// Pauses a battle; other screens go on.
    void applicationDidEnterBackground() override;
    /// Asks for the player's action points, and resumes a battle that does not wait for the player.
    void applicationWillEnterForeground() override;

    /// Chooses the design resolution for the window, and tells the registry how to keep clear of a notch.
    static void chooseDesignResolution();
};
