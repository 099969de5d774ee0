#pragma once

#include "app/Engine.h"

/// The game as its host sees it.
class GameApplication : public Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
