/*
 * Turns the channel SDK's callbacks into game actions and starts logins and payments on it. Flags
 * in global() tie loading and login together: a login asked for too early is marked as pending,
 * and onInitSuccess issues it. A payment runs from checkYap through yap to onPaySuccess, which
 * reads the player's payType again, so that value must not change in between.
 */
#include "scenes/login/VU5SdkHandle.h"

#include "app/Settings.h"
#include "app/VU5Global.h"
#include "battle/VU5BattleLayer.h"
#include "battle/hud/VU5CardLayer.h"
#include "framework/AlertView.h"
#include "framework/BaseScene.h"
#include "model/player/VU5PlayerInfo.h"
#include "scenes/login/AccountLoginLayer.h"
#include "scenes/login/AndroidManager.h"
#include "scenes/login/VU5StartGameLayer.h"
#include "util/GameDataUtils.h"
#include "util/VU5TimeManager.h"

namespace {

int productBeingBought() {
    return GameDataUtils::string2Int(playerInfo().payType);
}

// A price of 6 gives 600.
int priceInFen() {
    return VU5PlayerInfo::getPayPrice(productBeingBought()) * 100;
}

// Shared by the role report and the payment, so both name the same server and role. An empty
// server number, or the single-server channel, gives server "1", and an empty nickname gets a
// placeholder.
GameRoleInfo describeRole() {
    const VU5PlayerInfo& player = playerInfo();
    const bool firstServer = QuickSDK::getChannelType() == channelType::SingleServer || player.serverNumId.empty();
    return {.serverId = firstServer ? "1" : player.serverNumId,
            .serverName = player.serverName,
            .roleName = player.nickname.empty() ? "暂无昵称" : player.nickname,
            .roleId = player.roleId,
            .balance = std::to_string(player.getDiamond()),
            .vipLevel = "0",
            .userLevel = "1",
            .partyName = "android"};
}

void requestSdkLoad() {
    // exchange sets the flag and returns its old value, so a second request during a load does
    // nothing. Both init callbacks clear the flag again.
    if (!std::exchange(global().sdkLoading, true))
        AndroidManager::StaticDelayLoadSDK();
}

} // namespace

void VU5SdkHandle::init() {
    QuickSDK::setInitNotifier(this);
    QuickSDK::setLoginNotifier(this);
    QuickSDK::setLogoutNotifier(this);
    QuickSDK::setPayNotifier(this);
    QuickSDK::setExitNotifier(this);
    QuickSDK::setSwitchAccountNotifier(this);
}

void VU5SdkHandle::onInitSuccess() {
    global().sdkLoading = false;
    global().sdkInitialised = true;
    // Clears the mark while reading it, so one request leads to one login, even if the SDK reports
    // success again.
    if (std::exchange(global().sdkLoginPending, false))
        QuickSDK::login();
}

void VU5SdkHandle::onInitFailed() {
    // Has to be cleared before requestSdkLoad, which would otherwise take the failed load for a
    // running one and do nothing. A pending login stays marked and is served by a later success.
    global().sdkLoading = false;
    global().sdkInitialised = false;
    if (QuickSDK::getChannelType() == channelType::RetriesLoading)
        requestSdkLoad();
}

// Signing in and out

void VU5SdkHandle::startLogin() {
    if (global().sdkInitialised) {
        QuickSDK::login();
        return;
    }
    // Set before the load is requested, so that onInitSuccess finds it. If a load is already
    // running, the request below does nothing and this mark alone brings the login about.
    global().sdkLoginPending = true;
    requestSdkLoad();
}

void VU5SdkHandle::onLoginSuccess(const std::string& uid, const std::string& userName, const std::string& token) {
    global().sdkLoggedIn = true;
    quickLoadGame(uid, userName, token);
}

void VU5SdkHandle::quickLoadGame(const std::string& uid, const std::string& userName, const std::string& token) {
    AccountLoginLayer::getInstance()->quickLogin(QuickSDK::getChannelType(), uid, userName, token);
}

void VU5SdkHandle::onLogoutSuccess() {
    global().sdkLoggedIn = false;
    cleanAccountInfo();
    AndroidManager::AntiAddictionLogout();
    showScene<VU5StartGameLayer>(SceneTag::StartGame);
}

void VU5SdkHandle::onSwitchAccountSuccess(const std::string& uid, const std::string& userName,
                                          const std::string& token) {
    // The old account is dropped before the new login starts, so the clean-up cannot wipe what
    // that login brings in.
    cleanAccountInfo();
    quickLoadGame(uid, userName, token);
    AndroidManager::AntiAddictionLogout();
    const VU5BattleLayer* battle = global().currentBattleLayer;
    // The switch can happen in the middle of a battle, so the battle is resumed. Both pointers are
    // tested because either may be null.
    if (isCurrentScene(SceneTag::Battle) && battle && battle->controlPanel)
        battle->controlPanel->VU5Resume();
}

void VU5SdkHandle::cleanAccountInfo() {
    global().PztCleanInfo();
}

void VU5SdkHandle::submitRoleInfo(bool oldUser) {
    GameRoleInfo role = describeRole();
    role.createTime = playerInfo().createTime;
    role.details = {"1", "男", "1", "1", "1", "1", "1", "无"};
    if (!oldUser)
        QuickSDK::updateRoleInfoWith(role, true);
    QuickSDK::updateRoleInfoWith(role, false);
}

void VU5SdkHandle::onAntiAddictionLogout() {
    QuickSDK::logout();
}

void VU5SdkHandle::onVerifyRealName(int button) {
    // With any other button the session goes on.
    if (button == alertButton::Confirm)
        QuickSDK::logout();
}

// Paying

void VU5SdkHandle::checkYap() {
    // On this channel only the check is started here, with the price in hundredths; yap is not
    // called from this method.
    if (QuickSDK::getChannelType() == channelType::AntiAddiction)
        AndroidManager::AntiAddictionPayCheck(priceInFen());
    else
        yap();
}

void VU5SdkHandle::yap() {
    VU5PlayerInfo& player = playerInfo();
    const int product = productBeingBought();
    const double price = VU5PlayerInfo::getPayPrice(product);
    const GameRoleInfo role = describeRole();
    // Fetched once and kept on the player, so that the player and the payment request carry the
    // same order id.
    player.gameOrderId = player.getPayOrderId();
    // The extras join product, server and role with commas: product 3 on server "1" for role "77"
    // gives "3,1,77". Price and amount are equal because the count is 1.
    QuickSDK::pay({.goodsId = std::to_string(product),
                   .goodsName = VU5PlayerInfo::getPayTitle(product),
                   .goodsDescription = VU5PlayerInfo::getPayDescribe(product),
                   .unitWord = "个",
                   .gameOrderId = player.gameOrderId,
                   .callbackAddress = settings().paymentCallbackAddress,
                   .extras = fmt::format("{},{},{}", product, role.serverId, role.roleId),
                   .price = price,
                   .amount = price,
                   .count = 1},
                  role);
    // Should the channel's answer be lost, the server is asked for paid orders after a while.
    if (VU5TimeManager* clock = VU5TimeManager::getInstance(); clock->pollRoundCount == 0)
        clock->startPollingThread();
}

void VU5SdkHandle::onPaySuccess(const std::string& orderId, const std::string&, const std::string&) {
    AndroidManager::AntiAddictionPaySuccess(priceInFen());
    VU5TimeManager* clock = VU5TimeManager::getInstance();
    // The answer has arrived, so the polling rounds are marked as used up.
    clock->pollRoundCount = clock->pollRoundLimit;
    VU5PlayerInfo& player = playerInfo();
    player.sdkOrderId = orderId;
    // Stored before the success is processed, so the order is already on record when that work
    // begins.
    player.storePendingOrder({orderId, player.payType, player.payFirst});
    player.processWhenPaySuccess();
}
