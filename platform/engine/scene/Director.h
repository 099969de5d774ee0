#pragma once

#include "engine/scene/Layer.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace engine {

/// Owns the scenes and moves the game on, step by step.
///
/// A step delivers what was posted, advances actions and timers unless the game is paused, carries out a scene change
/// and destroys what has lost its last owner. Drawing is the host's business and changes nothing.
class Director {
public:
    // Scenes. A change takes effect at the end of the step.

    void runWithScene(Scene* scene) { pushScene(scene); }
    void pushScene(Scene* scene);
    void replaceScene(Scene* scene);
    /// Popping the last scene ends the game.
    void popScene() { popToSceneStackLevel(static_cast<int>(sceneStack.size()) - 1); }
    /// Keeps the lowest `level` scenes.
    void popToSceneStackLevel(int level);
    Scene* getRunningScene() const { return runningScene; }

    // The view

    /// The window in pixels, as the host reports it.
    Size getFrameSize() const { return frameSize; }
    void setFrameSize(Size pixels) { frameSize = pixels; }
    /// The area the game lays itself out in. All of it is shown, with bars where the window's shape differs.
    Size getWinSize() const { return designSize; }
    void setDesignResolutionSize(Size size) { designSize = size; }
    /// Where the design area lies in the window, in pixels.
    Rect getViewport() const;
    /// A window position, counted from the top-left pixel, in design units.
    Point convertToDesign(Point pixel) const;
    const std::string& getViewName() const { return viewName; }
    void setViewName(std::string name) { viewName = std::move(name); }
    bool isDisplayStats() const { return displayStats; }
    void setDisplayStats(bool display) { displayStats = display; }

    // Time

    /// Stops timers and actions. Drawing, touches, scene changes and posted calls go on.
    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }
    /// Asks the host to quit.
    void end() { ended = true; }
    bool hasEnded() const { return ended; }

    void step();
    /// Takes as many steps as fit the real time that has passed; after a long stall the rest is dropped.
    void advance(double seconds);

    // Other threads

    /// Runs a call on the main thread at the start of a later step. Any thread may post.
    void post(std::function<void()> call);
    /// Marks work on another thread whose result will be posted; any thread may drop the token, after posting.
    /// A host with virtual time waits for all tokens before it takes a step, which makes such a run repeatable.
    [[nodiscard]] std::shared_ptr<void> holdTime();
    void waitWhileTimeIsHeld();

private:
    friend void shutDown();

    struct Holds {
        std::mutex mutex;
        std::condition_variable released;
        int count = 0;
    };

    void runPostedCalls();
    void changeScene();

    std::vector<Strong<Scene>> sceneStack;
    Strong<Scene> runningScene;
    Size frameSize{1136, 640};
    Size designSize{1136, 640};
    std::string viewName;
    bool displayStats = false;
    bool paused = false;
    bool ended = false;
    double owedSteps = 0;

    std::mutex postedMutex;
    std::vector<std::function<void()>> postedCalls;
    std::shared_ptr<Holds> holds = std::make_shared<Holds>();
};

Director& director();

/// The design size.
inline Size winSize() {
    return director().getWinSize();
}

/// Ends the scenes and destroys every singleton. The engine can then be used afresh.
void shutDown();

} // namespace engine
