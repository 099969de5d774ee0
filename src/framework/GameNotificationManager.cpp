/*
 * Keeps one notification view for the whole run and moves it to whichever layer is current, while
 * each loading indicator holds a bar just from show to hide.
 */
#include "framework/GameNotificationManager.h"

#include "framework/BaseLayer.h"
#include "framework/BaseScene.h"
#include "framework/FloatingViews.h"
#include "framework/GameLoadingBar.h"
#include "framework/ZOrders.h"

GameNotificationManager* GameNotificationManager::getInstance() {
    return &singleton<GameNotificationManager>();
}

NotificationView* GameNotificationManager::showNotification(const std::string& text, bool show) {
    if (!view)
        view = make<NotificationView>();
    // The caller gets the view with its present text and place untouched.
    if (!show)
        return view;

    view->setTitle(text);
    BaseLayer* layer = currentLayer();
    // A view that is still on a screen about to go would take the new text with it.
    if (layer && view->getParent() != layer) {
        view->time2Remove();
        // Stops the earlier countdown, which could otherwise take the view away before the new
        // text has had its time.
        view->stopAllActions();
        layer->addChild(view, screenZ::Notification);
        view->setPosition(layer->convertToNodeSpace(winSize().centre()));
        view->enableAutoRemove();
    }
    return view;
}

void GameNotificationManager::Indicator::show() {
    if (!bar) {
        bar = make<GameLoadingBar>();
        bar->setLocalZOrder(screenZ::Loading);
    }
    // Showing again moves the same bar to the current layer. Calls are not counted, so one hide
    // ends several shows.
    bar->removeFromParent();
    if (BaseLayer* layer = currentLayer())
        layer->addChild(bar);
}

void GameNotificationManager::Indicator::hide() {
    if (bar)
        bar->removeFromParent(false);
    // An order given through setZOrder is lost here, and the next show starts from the default
    // one.
    bar = nullptr;
}

void GameNotificationManager::Indicator::setZOrder(int z) {
    if (bar)
        bar->setLocalZOrder(z);
}
