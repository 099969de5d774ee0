#pragma once

#include "framework/AlertView.h"

/// Shows the game's message boxes.
class GameAlertManager {
public:
    static GameAlertManager* getInstance();

    /// Returns the new alert; null when it has no parent and there is no screen to show it on.
    AlertView* show(Alert alert);

    /// The transport-alert flag: whether the request layer's retry alert is on screen. A press on any alert clears it,
    /// before that alert's handler runs.
    bool isTransportAlertOpen() const;
    void setTransportAlert(AlertView* alert) { transportAlert = alert; }

private:
    Weak<AlertView> transportAlert;
};

/// showAlert({.title = "alertTitle2", .text = allText(BagFullText)});
inline AlertView* showAlert(Alert alert) {
    return GameAlertManager::getInstance()->show(std::move(alert));
}

/// Asks a question with both buttons, and calls back if the player confirms. `owner` is kept alive until then.
AlertView* confirm(Alert alert, Ref* owner, std::function<void()> onConfirmed);
