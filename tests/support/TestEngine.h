#pragma once

#include "engine/Engine.h"

#include <filesystem>

/// A folder that is gone when the test ends.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return folder; }
    std::filesystem::path operator/(std::string_view name) const { return folder / name; }

private:
    std::filesystem::path folder;
};

/// A fresh engine with the project's resources and an empty running scene, and no server. Enough for anything that
/// sends no request; TestGame is the whole game.
class TestEngine {
public:
    TestEngine();
    ~TestEngine();

    engine::Scene* scene() const { return engine::director().getRunningScene(); }
    /// Makes a node and adds it to the scene.
    template <class T = engine::Node, class... Args>
    T* add(Args&&... args) {
        T* node = engine::make<T>(std::forward<Args>(args)...);
        scene()->addChild(node);
        return node;
    }
    void step(int count = 1);
    void wait(double seconds) { step(static_cast<int>(std::lround(seconds * engine::StepsPerSecond))); }
    void tap(engine::Point location);
};
