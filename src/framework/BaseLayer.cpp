/*
 * Sets up the key listener and root widget in init, and turns stage events into hooks for the
 * first entry; leaving the stage also drops unused pictures from the caches.
 */
#include "framework/BaseLayer.h"

#include "app/GameConfig.h"

bool BaseLayer::init(Ref*) {
    scheduleUpdate();

    keyboardListener = make<InputListener>();
    keyboardListener->onKeyReleased = [this](Key key) { onKeyReleased(key); };
    addListener(keyboardListener);

    rootWidget = make<Layout>();
    rootWidget->setContentSize({GameConfig::BASE_WIDTH, GameConfig::BASE_HEIGHT});
    rootWidget->setAnchorPoint({0, 0});
    rootWidget->setGlobalZOrder(30);
    addChild(rootWidget);
    return true;
}

void BaseLayer::onEnter() {
    Layer::onEnter();
    // The flag is cleared only when the transition ends, so a layer that leaves before then runs
    // onFirstEnter again next time.
    if (firstEnter)
        onFirstEnter();
}

void BaseLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    if (std::exchange(firstEnter, false))
        onFirstEnterTransitionDidFinish();
}

void BaseLayer::onExit() {
    Layer::onExit();
    input().removeListener(keyboardListener);
    spriteFrameCache().removeUnusedSpriteFrames();
    textureCache().removeUnusedTextures();
}
