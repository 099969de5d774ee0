/*
 * Creates message boxes and hangs them on the given parent, or else on the root widget of the
 * current layer. confirm goes the same way after replacing the alert's buttons, target and close
 * handler with its own.
 */
#include "framework/GameAlertManager.h"

#include "framework/BaseLayer.h"
#include "framework/BaseScene.h"
#include "framework/ZOrders.h"

GameAlertManager* GameAlertManager::getInstance() {
    return &singleton<GameAlertManager>();
}

AlertView* GameAlertManager::show(Alert alert) {
    if (!alert.parent && currentLayer())
        alert.parent = currentLayer()->rootWidget;
    if (!alert.parent)
        return nullptr;

    auto* view = make<AlertView>();
    view->initWithAlertType(alert.type, alert.title, alert.fontSize);
    view->setAlertInfo(alert.buttons, alert.text);
    view->setAlertCloseHandler(alert.target, std::move(alert.onClose));
    // The global order ranks the alert across the whole scene, the local one just among its
    // siblings.
    view->setGlobalZOrder(screenZ::Alert);
    alert.parent->addChild(view, screenZ::Alert);
    return view;
}

bool GameAlertManager::isTransportAlertOpen() const {
    // The pointer is weak, so an alert that has been destroyed reads as null and counts as closed.
    return isOnCurrentScreen(transportAlert);
}

AlertView* confirm(Alert alert, Ref* owner, std::function<void()> onConfirmed) {
    alert.buttons = alertButton::Both;
    alert.target = owner;
    alert.onClose = [onConfirmed = std::move(onConfirmed)](int button) {
        // Another button closes the alert without calling back.
        if (button == alertButton::Confirm)
            onConfirmed();
    };
    return showAlert(std::move(alert));
}
