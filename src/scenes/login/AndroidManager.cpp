/*
 * Passes the game's platform requests on to the current Android activity, which is addressed by
 * method name. Texts about the device and the app are fetched with getText at each request, and
 * nothing is kept here. Actions go out through call, and no result of them is used. Web pages
 * first pass the filter in openWebPage, and the calls to the minors' service first pass a test of
 * the channel. The names and the order of the arguments are an agreement with the activity, so
 * both sides must change together.
 */
#include "scenes/login/AndroidManager.h"

#include "android/Activity.h"
#include "app/GameConfig.h"
#include "app/Settings.h"
#include "app/VU5Global.h"
#include "channel/QuickSDK.h"
#include "model/player/VU5PlayerInfo.h"
#include "scenes/login/RememberedServer.h"

namespace {

/// Most addresses come from the server, and the system would open any kind, files and programs included.
void openWebPage(const std::string& address) {
    if (address.starts_with("http://") || address.starts_with("https://"))
        Activity::current().call("openURL", {address});
    else if (!address.empty())
        logWarning("refused to open an address that is no web page");
}

// On other channels the call is dropped silently, so callers such as VU5GameLoad::enterPlay need
// no channel test of their own.
void callMinorsService(const std::string& method, const std::vector<std::string>& arguments = {}) {
    if (QuickSDK::getChannelType() == channelType::AntiAddiction)
        Activity::current().call(method, arguments);
}

} // namespace

PlatformManager* PlatformManager::GetCurrentPlatformManager() {
    return AndroidManager::getInstance();
}

std::string AndroidManager::getSystemFontName() const {
    return GameConfig::SYSTEM_ANDROID_FONT_NAME;
}

std::string AndroidManager::getPointVersion() const {
    return Activity::current().getText("getVerName");
}

std::string AndroidManager::getVersionCode() const {
    return Activity::current().getText("getVerCode");
}

// The game-load request sends this text as "udid".
std::string AndroidManager::getIDFA() const {
    return Activity::current().getText("macAddress");
}

std::string AndroidManager::getPhoneName() const {
    return Activity::current().getText("getSystemModel");
}

std::string AndroidManager::getlab() const {
    return Activity::current().getText("getlab");
}

std::string AndroidManager::getIMEI() const {
    return Activity::current().getText("getIMEI");
}

void AndroidManager::openQQURL() const {
    openWebPage(global().qqLinkUrl);
}

void AndroidManager::questionURL() const {
    openWebPage(global().questionUrl);
}

void AndroidManager::openAgreeURL() const {
    // An address held in the session wins over the one in the settings, which serves only while
    // the former is empty.
    openWebPage(global().agreementUrl.empty() ? settings().agreementPage : global().agreementUrl);
}

void AndroidManager::openSdkListURL() const {
    openWebPage(settings().sdkListPage);
}

void AndroidManager::copyStr(const std::string& text) const {
    Activity::current().call("copyToClipboard", {text});
}

void AndroidManager::StaticCheckPermission() {
    Activity::current().call("StaticCheckPermission");
}

void AndroidManager::StaticLoadSDK() {
    Activity::current().call("StaticLoadSDK");
}

void AndroidManager::StaticDelayLoadSDK() {
    Activity::current().call("StaticDelayLoadSDK");
}

void AndroidManager::AntiAddictionLogin() {
    // The role id comes from the game-load reply, so this has to run after applyRoleState.
    callMinorsService("AntiAddictionLogin", {playerInfo().roleId});
}

void AndroidManager::AntiAddictionLogout() {
    callMinorsService("AntiAddictionLogout");
}

void AndroidManager::AntiAddictionPayCheck(int price) {
    // The number travels as plain text without conversion: 600 fen becomes "600".
    callMinorsService("AntiAddictionPayCheck", {std::to_string(price)});
}

void AndroidManager::AntiAddictionPaySuccess(int price) {
    callMinorsService("AntiAddictionPaySuccess", {std::to_string(price)});
}

void AndroidManager::VerifyRealName() {
    // Unlike its neighbours, this call is made on every channel.
    Activity::current().call("verifyRealName");
}

void AndroidManager::vrmLogin() {
    Activity::current().call("VRMLogin");
}

void AndroidManager::pztLogin() {
    Activity::current().call("PztLogin");
}

void AndroidManager::pztLogout() {
    Activity::current().call("PztLogout");
}

void AndroidManager::pztUserCenter() {
    Activity::current().call("PztUserCenter");
}

void AndroidManager::pztSubmit() {
    const VU5PlayerInfo& player = playerInfo();
    // The values are told apart by position alone. The server's name is loaded anew from the
    // remembered server for each report.
    Activity::current().call("PztSubmit", {player.roleId, player.nickname, player.serverNumId,
                                           RememberedServer::load().name, player.playerId});
}

void AndroidManager::reInitAny() {
    Activity::current().call("reInitAny");
}

void AndroidManager::wrapperInit() {
    Activity::current().call("wrapperInit");
}

void AndroidManager::wrapperLoadPlugin() {
    Activity::current().call("wrapperLoadPlugin");
}
