// What the Android activity calls in the game.

#include "android/Activity.h"
#include "app/VU5Global.h"
#include "framework/BaseScene.h"
#include "framework/GameAlertManager.h"
#include "model/player/VU5PlayerInfo.h"
#include "scenes/login/VU5SdkHandle.h"
#include "scenes/login/VU5StartGameLayer.h"
#include "util/GameDataUtils.h"

/// The channel has shown its own exit dialog, and the activity ends the process.
void nativeExit() {}

bool nativeIsFunctionSupported() {
    return false;
}

bool nativeIsGameExit() {
    return global().gameExit;
}

bool nativeIsSDKInit() {
    return global().sdkInitialised;
}

void nativePay() {
    // The handle is made once, when the registry is created, and resetAllInfo leaves it alone, so
    // it outlasts a logout.
    global().sdkHandle->yap();
}

void nativeAntiAddictionLogout() {
    global().sdkHandle->onAntiAddictionLogout();
}

void nativeVrmLogin(const std::string& uid, const std::string& sessionId, const std::string& loginName,
                    const std::string& password) {
    // VRMCheck takes no arguments, so the four values have to be in the player's model before it
    // is called.
    VU5PlayerInfo& player = playerInfo();
    player.vrmUid = uid;
    player.vrmSessionId = sessionId;
    player.loginName = loginName;
    player.password = password;
    player.VRMCheck();
}

void nativeYap() {
    playerInfo().VRMStartPay();
}

void nativeRelogin() {
    // Changes the scene only: the player's models and the session key stay as they are, unlike in
    // nativePztLogout.
    showScene<VU5StartGameLayer>(SceneTag::StartGame);
}

void nativePztCheck(const std::string& token, const std::string& userId) {
    playerInfo().PztCheck(token, userId);
}

void nativePztLogout() {
    // The scene changes first and the clean-up follows at once, without the delay that
    // pztLogooutSuc puts before the same two steps.
    nativeRelogin();
    global().PztCleanInfo();
}

void nativePztYap(const std::string& orderId) {
    // The order is loaded, given its id and stored whole, so its other fields are kept. It must be
    // stored before VRMStartPay, which is not handed the order.
    PayOrder order = playerInfo().loadPendingOrder();
    order.orderId = orderId;
    playerInfo().storePendingOrder(order);
    playerInfo().VRMStartPay();
}

void nativeVerifyRealName(const std::string& result) {
    constexpr int OldestMinor = 107;
    // The limit itself still counts as a minor: 107 brings up the alert, while 108 returns without
    // one.
    if (GameDataUtils::string2Int(result) > OldestMinor)
        return;
    // The function only shows the alert and returns; the player's choice reaches the SDK handle
    // later, as the button's number.
    showAlert({.text = "未成年人禁止进入游戏",
               .fontSize = GameConfig::FONT_SIZE_L,
               .buttons = alertButton::Both,
               .onClose = [](int button) { global().sdkHandle->onVerifyRealName(button); }});
}
