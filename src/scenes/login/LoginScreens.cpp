/*
 * Provides what the login screens share: the stored consent, the sound switches, the backdrop with
 * its version line, and the choice of the first screen. Consent and switches live in the stored
 * settings, while the choice depends on the saved accounts, which must be loaded before
 * showLoginScene is called.
 */
#include "scenes/login/LoginScreens.h"

#include "app/VU5Global.h"
#include "framework/BaseScene.h"
#include "framework/NodeIndex.h"
#include "scenes/login/AccountLoginLayer.h"
#include "scenes/login/PlatformManager.h"
#include "scenes/login/VU5FirstGameLayer.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

namespace {

// Key and value are stored on devices, so changing either makes consent already given read as
// missing.
constexpr char ConsentKey[] = "tongyiyinsibaohu";
constexpr char ConsentGiven[] = "AGREE_SELECTED";

void loadSwitch(bool& on, const char* key) {
    // With nothing stored, the switch keeps its present value; otherwise "1" turns it on and any
    // other number off.
    if (const std::string stored = storedSettings().getString(key); !stored.empty())
        on = GameDataUtils::string2Int(stored) == 1;
}

void addFooterText(Node* backdrop, const std::string& content, Point position) {
    constexpr int FooterZOrder = 5020;
    NodeIndex footer;
    Layout* root = footer.load("outLine.csb", backdrop);
    root->setPosition(position);
    root->setLocalZOrder(FooterZOrder);
    Text* text = footer.text("text");
    text->setFontSize(28);
    text->setHorizontalAlignment(TextHAlignment::Left);
    text->setVerticalAlignment(TextVAlignment::Top);
    text->setString(content);
}

} // namespace

bool hasConsent() {
    // A missing entry counts as no consent, just like a refusal.
    return storedSettings().getString(ConsentKey) == ConsentGiven;
}

void storeConsent(bool given) {
    storedSettings().setString(ConsentKey, given ? ConsentGiven : "AGREE_UNSELECTED");
}

void loadSoundSwitches() {
    loadSwitch(global().musicOn, "gameMusicSwitch");
    loadSwitch(global().effectsOn, "gameEffectSwitch");
    loadSwitch(global().spriteEffectsOn, "gamespriteeffectSwitch");
}

Widget* addLoginBackdrop(Node* parent) {
    constexpr int VersionText = 615;
    auto* backdrop = make<ImageView>("start_icon1.jpg");
    backdrop->setAnchorPoint({0, 0});
    parent->addChild(backdrop);
    addFooterText(backdrop, allText(VersionText), {918, 17});
    // The number starts 94 units right of its label, so a longer label would run into it.
    addFooterText(backdrop, PlatformManager::GetCurrentPlatformManager()->getPointVersion(), {1012, 17});
    return backdrop;
}

void showLoginScene() {
    if (global().savedAccounts.empty())
        showScene<VU5FirstGameLayer>(SceneTag::FirstGame);
    else
        showScene<AccountLoginLayer>(SceneTag::AccountLogin);
}
