#pragma once

#include "app/Engine.h"
#include "util/CsvTools.h"

class GameLoadingBar;
class NotificationView;

/// What floats above a screen without asking for an answer: the one notification, and the two loading indicators.
class GameNotificationManager {
public:
    static GameNotificationManager* getInstance();

    /// Shows a text for two seconds. One that comes meanwhile replaces it and goes at the same time.
    void warning(const std::string& text) { showNotification(text, true); }
    /// The same with a number behind the text.
    void errorWarning(const std::string& text, int number) { warning(formatText("%s%d", text, number)); }
    /// The notification view; the text is shown only with `show`.
    NotificationView* showNotification(const std::string& text, bool show);

    // The indicator of a request
    void showLoading() { loading.show(); }
    void hiddenLoading() { loading.hide(); }
    void setLoadingZorder(int z) { loading.setZOrder(z); }
    bool isLoading() const { return loading.bar != nullptr; }

    // The indicator of a purchase
    void showBuyLoading() { buyLoading.show(); }
    void hiddenBuyLoading() { buyLoading.hide(); }
    void setBuyLoadingZorder(int z) { buyLoading.setZOrder(z); }

private:
    struct Indicator {
        void show();
        void hide();
        void setZOrder(int z);

        Strong<GameLoadingBar> bar;
    };

    Indicator loading;
    Indicator buyLoading;
    Strong<NotificationView> view;
};

/// Shows a floating notification.
inline void warn(const std::string& text) {
    GameNotificationManager::getInstance()->warning(text);
}

/// Shows a row of the general text table as a floating notification, filled in when there are arguments.
template <class... Arguments>
void warn(int row, const Arguments&... arguments) {
    warn(sizeof...(arguments) > 0 ? formatText(row, arguments...) : allText(row));
}
