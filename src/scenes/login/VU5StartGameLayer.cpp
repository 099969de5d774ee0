/*
 * Plays the title animation, then shows a pulsing prompt and lets a touch on the backdrop open the
 * login. The backdrop takes clicks from the start, but startEvent ignores them until startArmed is
 * set. Entering the layer also loads the saved accounts and sound switches and starts the music.
 */
#include "scenes/login/VU5StartGameLayer.h"

#include "app/VU5Global.h"
#include "channel/QuickSDK.h"
#include "framework/VU5Animate.h"
#include "scenes/login/LoginScreens.h"
#include "scenes/login/SavedAccounts.h"
#include "util/VU5Sound.h"

bool VU5StartGameLayer::init(Ref* data) {
    if (!BaseLayer::init(data))
        return false;
    initData();
    return true;
}

void VU5StartGameLayer::initData() {
    QuickSDK::callFunction(channelFunction::HideToolBar);
    Widget* backdrop = addLoginBackdrop(rootWidget);
    backdrop->onClick(this, &VU5StartGameLayer::startEvent);
    dropTitle(backdrop);
    addStartPrompt(backdrop);
}

void VU5StartGameLayer::dropTitle(Node* backdrop) {
    // Starts on the picture the animation ends with, hidden until the delay below is over.
    auto* title = make<Sprite>("start_icon50.png");
    title->setPosition({560, 225});
    title->setVisible(false);
    backdrop->addChild(title, 10);
    const auto thud = [] {
        VU5Sound::playOtherEffect(sound::HeavyDrop);
        VU5Sound::playOtherEffect(sound::LogoDown);
    };
    // The frames are split at 38 so that the two sounds fall between the halves. The whole takes
    // 0.2 + 0.3 + 0.7 = 1.2 seconds.
    title->runAction(act::sequence(act::delay(0.2f), act::show(),
                                   VU5Animate::animateWithSprite("start_icon", 30, 38, 0.3f, false), thud,
                                   VU5Animate::animateWithSprite("start_icon", 39, 50, 0.7f, false)));
}

void VU5StartGameLayer::addStartPrompt(Node* backdrop) {
    auto* prompt = make<ImageView>("start_icon7.png");
    prompt->setName("startPrompt");
    prompt->setPosition({578, 25});
    prompt->setVisible(false);
    backdrop->addChild(prompt, 99);
    // Fading changes the opacity, not the visibility, so this loop can run unseen until the prompt
    // is shown.
    prompt->runAction(act::repeatForever(act::sequence(act::fadeIn(0.4f), act::delay(1), act::fadeOut(0.4f))));
    // Two seconds outlast the title's 1.2, so the prompt and the touch come after the landing.
    prompt->after(2, [this, prompt] {
        startArmed = true;
        prompt->setVisible(true);
    });
}

void VU5StartGameLayer::onEnter() {
    BaseLayer::onEnter();
    director().resume(); // a logout may come while a battle is paused
    loadAccountInfo();
    loadGameMusicEffect();
    global().setIphoneX(this);
}

bool VU5StartGameLayer::loadAccountInfo() {
    return loadSavedAccounts();
}

void VU5StartGameLayer::loadGameMusicEffect() {
    loadSoundSwitches();
    VU5Sound::playBackGroundMusic(music::Logo);
}

void VU5StartGameLayer::startEvent() {
    // Disarms while testing, so a second touch does not open the login again.
    if (!std::exchange(startArmed, false))
        return;
    VU5Sound::playOtherEffect(sound::SignReward);
    showLoginScene();
}
