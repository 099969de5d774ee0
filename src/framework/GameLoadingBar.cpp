/*
 * Loads the loading layout and keeps its ring turning while the bar is in a running scene.
 */
#include "framework/GameLoadingBar.h"

#include "app/GameConfig.h"
#include "framework/NodeIndex.h"

GameLoadingBar::GameLoadingBar() {
    NodeIndex ui;
    ui.load(GameConfig::_loadingCSB, this);
    ring = ui.image("panel/ring");
    background = ui.image("panel/bg");
}

void GameLoadingBar::setLoadingScale(float scale) {
    ring->setScale(scale);
    background->setScale(scale);
}

void GameLoadingBar::onEnter() {
    Widget::onEnter();
    // One turn takes two seconds. It starts at each entry and is stopped at exit, because a second
    // rotation on top would double the speed.
    ring->runAction(act::repeatForever(act::rotateBy(2, 360)));
}

void GameLoadingBar::onExit() {
    Widget::onExit();
    ring->stopAllActions();
}
