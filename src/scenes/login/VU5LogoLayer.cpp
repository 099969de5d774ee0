/*
 * Shows the opening picture and holds the game back until there is consent. If consent is stored,
 * launch follows after a second; otherwise the privacy guide opens. Confirming the user agreement
 * leads through the permission check to launch, which loads the SDK and moves to the start scene.
 */
#include "scenes/login/VU5LogoLayer.h"

#include "app/VU5Global.h"
#include "channel/QuickSDK.h"
#include "framework/BaseScene.h"
#include "scenes/login/AndroidManager.h"
#include "scenes/login/LegalTexts.h"
#include "scenes/login/LoginScreens.h"
#include "scenes/login/VU5StartGameLayer.h"
#include "util/VU5Sound.h"

bool VU5LogoLayer::init(Ref* data) {
    if (!BaseLayer::init(data))
        return false;
    global().setIphoneX(this);
    auto* logo = make<Sprite>("default.jpg");
    logo->setAnchorPoint({0, 0});
    addElementToWidget(logo);
    // Has to come before the test of effectsOn, which this call sets from the stored switches.
    loadSoundSwitches();
    if (global().effectsOn)
        VU5Sound::play("child");
    global().initInfo();
    if (hasConsent())
        scheduleOnce(&VU5LogoLayer::launch, 1);
    else
        ShowYinsiAgree();
    return true;
}

void VU5LogoLayer::ShowYinsiAgree() {
    askToAgree(privacyGuide, &VU5LogoLayer::AgreeConfirm);
}

void VU5LogoLayer::ShowUserAgree() {
    askToAgree(userAgreement, &VU5LogoLayer::UserAgreeConfirm);
}

void VU5LogoLayer::askToAgree(const LegalText& text, void (VU5LogoLayer::*onConfirm)()) {
    // Removes the dialog shown before, so that the two texts do not pile up.
    rootWidget->removeChild(agreementLayer);
    NodeIndex dialog;
    agreementLayer = dialog.load("consent.csb", rootWidget);
    dialog.setText("title", text.title);
    showScrollingText(dialog.get<ScrollView>("body"), text.body, Color::Black, text.linksSdkList);
    dialog.onTap("confirm", this, onConfirm, sound::Silent);
    dialog.onTap("cancel", this, &VU5LogoLayer::AgreeCancel, sound::Silent);
}

void VU5LogoLayer::UserAgreeConfirm() {
    constexpr char PermissionAskedKey[] = "VIVOYINSI";
    rootWidget->removeChild(agreementLayer);
    const bool asksOnce = std::ranges::count(channelType::AskPermissionOnce, QuickSDK::getChannelType()) > 0;
    // On a channel in AskPermissionOnce, the first confirmation finds no "ok" and runs the check,
    // and later ones skip it. On other channels each confirmation runs it.
    if (!asksOnce || storedSettings().getString(PermissionAskedKey) != "ok") {
        global().sdkLoading = true;
        AndroidManager::StaticCheckPermission();
    }
    storedSettings().setString(PermissionAskedKey, "ok");
    scheduleOnce(&VU5LogoLayer::launch, 0.1f);
}

void VU5LogoLayer::launch() {
    // Set here too, since the path with stored consent skips UserAgreeConfirm.
    global().sdkLoading = true;
    AndroidManager::StaticLoadSDK();
    videoPlayOverCallback();
}

// Called directly by launch, with no video before it.
void VU5LogoLayer::videoPlayOverCallback() {
    showScene<VU5StartGameLayer>(SceneTag::StartGame);
}
