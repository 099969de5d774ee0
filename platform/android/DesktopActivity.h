#pragma once

#include "android/Activity.h"

#include <functional>

/// The activity on a desktop: it describes the machine, opens pages in the browser, and answers as the services of a
/// phone would for a grown-up user. Every answer comes on a later step.
class DesktopActivity : public Activity {
public:
    struct Options {
        /// Whom the vrm and pzt channels log in, and the token that vouches for them.
        std::string user;
        std::string token;
        /// False keeps away from the browser and the clipboard.
        bool reachesDesktop = true;
        std::function<void()> loadSdk;
    };

    explicit DesktopActivity(Options options) : options(std::move(options)) {}

    std::string getText(const std::string& method) override;
    void call(const std::string& method, const std::vector<std::string>& arguments = {}) override;

    /// Hears every call.
    std::function<void(const std::string& method, const std::vector<std::string>& arguments)> observer;

private:
    std::function<void()> answerTo(const std::string& method) const;

    Options options;
};
