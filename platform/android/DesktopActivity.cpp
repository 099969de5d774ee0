#include "android/DesktopActivity.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

#include <SDL.h>

#include <map>

std::string DesktopActivity::getText(const std::string& method) {
    // No real identifier of the machine leaves it.
    static const std::map<std::string, std::string> facts{
        {"getVerName", "1.0.0"},       {"getVerCode", "1"},   {"macAddress", "02:00:00:00:00:00"},
        {"getSystemModel", "desktop"}, {"getlab", "desktop"}, {"getIMEI", "000000000000000"}};
    const auto found = facts.find(method);
    return found == facts.end() ? "" : found->second;
}

void DesktopActivity::call(const std::string& method, const std::vector<std::string>& arguments) {
    if (observer)
        observer(method, arguments);
    if (auto answer = answerTo(method))
        engine::director().post(std::move(answer));
    if (!options.reachesDesktop || arguments.size() != 1)
        return;
    if ((method == "openURL" && SDL_OpenURL(arguments[0].c_str()) != 0) ||
        (method == "copyToClipboard" && SDL_SetClipboardText(arguments[0].c_str()) != 0))
        engine::logWarning("{} failed: {}", method, SDL_GetError());
}

std::function<void()> DesktopActivity::answerTo(const std::string& method) const {
    if (method == "StaticLoadSDK" || method == "StaticDelayLoadSDK")
        return options.loadSdk;
    if (method == "AntiAddictionPayCheck")
        return nativePay;
    if (method == "verifyRealName")
        return [] { nativeVerifyRealName("118"); };
    if (method == "VRMLogin")
        return [this] { nativeVrmLogin(options.user, options.token, options.user, ""); };
    if (method == "PztLogin")
        return [this] { nativePztCheck(options.token, options.user); };
    if (method == "PztLogout")
        return nativePztLogout;
    return {};
}
