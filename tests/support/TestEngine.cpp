/*
 * Gives each test an engine that starts from scratch and a temporary folder that is removed with
 * its owner. The engine is shut down on both construction and destruction, since the director,
 * input and files are reached through global functions and would otherwise carry state from one
 * test to the next.
 */
#include "support/TestEngine.h"

#include "desktop/Paths.h"
#include "desktop/maps/MapPainter.h"

#include <cstdlib>

using namespace engine;

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vastmach-XXXXXX";
    // mkdtemp() replaces the six X in place, so the pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error{"cannot make a temporary folder"};
    folder = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, remove_all() reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

TestEngine::TestEngine() {
    shutDown();
    takeDefects();
    files().addRoot(desktop::projectFolder() / "tests/resources");
    desktop::addBuiltInResources();
    desktop::addMapPainters();
    director().runWithScene(Scene::create());
    step();
}

TestEngine::~TestEngine() {
    shutDown();
}

void TestEngine::step(int count) {
    for (int i = 0; i < count; ++i) {
        director().waitWhileTimeIsHeld();
        director().step();
    }
}

void TestEngine::tap(Point location) {
    input().touchBegan(location);
    // A frame passes between press and release, so the two are not handled as one moment.
    step();
    input().touchEnded(location);
    step();
}
