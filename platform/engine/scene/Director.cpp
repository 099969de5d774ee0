/*
 * Runs the game in fixed steps and applies scene changes at their end. Scene calls edit only the
 * stack; changeScene compares its top with the running scene and does the switch. Posted calls and
 * time tokens are the parts shared with other threads, each under its own mutex.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionRunner.h"
#include "engine/core/Singletons.h"

namespace engine {

void Director::pushScene(Scene* scene) {
    sceneStack.emplace_back(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!sceneStack.empty())
        sceneStack.pop_back();
    pushScene(scene);
}

void Director::popToSceneStackLevel(int level) {
    if (level < std::ssize(sceneStack))
        sceneStack.resize(std::max(level, 0));
    // Reached with an already empty stack too, so popping then still ends the game.
    if (sceneStack.empty())
        end();
}

void Director::changeScene() {
    const auto wanted = [this] { return sceneStack.empty() ? nullptr : sceneStack.back().get(); };
    if (runningScene == wanted())
        return;
    // Done while the old scene still runs, as listeners of nodes off stage are not told.
    input().touchCancelled();
    input().clearTextFocus();
    if (runningScene) {
        runningScene->onExit();
        // A scene still on the stack keeps its actions and timers for its return.
        if (std::ranges::count(sceneStack, runningScene.get(), &Strong<Scene>::get) == 0)
            runningScene->cleanup();
        runningScene = nullptr;
    }
    ReleasePool::drain(); // the old scene is gone before the new one enters
    // Asked again, because exit handlers may have changed the stack.
    runningScene = wanted();
    if (runningScene) {
        runningScene->onEnter();
        runningScene->onEnterTransitionDidFinish();
    }
}

Rect Director::getViewport() const {
    const float scale = std::min(frameSize.width / designSize.width, frameSize.height / designSize.height);
    return Rect::around(frameSize.centre(), designSize * scale);
}

Point Director::convertToDesign(Point pixel) const {
    const Rect viewport = getViewport();
    return Point{pixel.x - viewport.minX(), viewport.maxY() - pixel.y} * (designSize.width / viewport.size.width);
}

void Director::step() {
    runPostedCalls();
    if (!paused) {
        scheduler().beginStep();
        actionRunner().advance();
        scheduler().runTimers();
    }
    changeScene();
    ReleasePool::drain();
}

void Director::advance(double seconds) {
    constexpr double MostStepsAtOnce = 25;
    constexpr double Rounding = 1e-6;
    owedSteps = std::min(owedSteps + seconds * StepsPerSecond, MostStepsAtOnce);
    // The tolerance takes a sum that rounding left just under 1 as a whole step.
    for (; owedSteps >= 1 - Rounding && !ended; owedSteps -= 1)
        step();
}

void Director::post(std::function<void()> call) {
    const std::lock_guard lock{postedMutex};
    postedCalls.push_back(std::move(call));
}

void Director::runPostedCalls() {
    // Swapped out so that calls run without the lock and may post more, which waits for a later
    // step.
    std::vector<std::function<void()>> calls;
    {
        const std::lock_guard lock{postedMutex};
        calls.swap(postedCalls);
    }
    for (const auto& call : calls)
        call();
}

std::shared_ptr<void> Director::holdTime() {
    const auto change = [holds = holds](int by) {
        const std::lock_guard lock{holds->mutex};
        holds->count += by;
        holds->released.notify_all();
    };
    change(+1);
    // No object is owned here; the deleter lowers the count and keeps it alive through its own
    // copy.
    return {holds.get(), [change](void*) { change(-1); }};
}

void Director::waitWhileTimeIsHeld() {
    std::unique_lock lock{holds->mutex};
    holds->released.wait(lock, [this] { return holds->count == 0; });
}

Director& director() {
    return singleton<Director>();
}

void shutDown() {
    // Scenes must leave while the singletons they use still exist.
    director().popToSceneStackLevel(0);
    director().changeScene();
    destroySingletons();
}

} // namespace engine
