/*
 * Ends a player's session on the client by closing the popups, destroying four singletons and
 * having the registry build its player models anew, after a scheduled delay when the logout comes
 * through pztLogooutSuc.
 */
#include "app/VU5Global.h"
#include "framework/BasePopupPanel.h"
#include "framework/BaseScene.h"
#include "scenes/dialogue/VU5ConfigDataManager.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "scenes/login/AndroidManager.h"
#include "scenes/login/VU5StartGameLayer.h"
#include "util/GlobalManager.h"
#include "util/VU5TimeManager.h"

void VU5Global::PztCleanInfo() {
    BasePopupPanel::getInstance()->removeAllPopup();
    GlobalManager::getInstance()->setIsLogin(false);
    destroySingleton<AndroidManager>();
    destroySingleton<VU5GuideEngineManager>();
    destroySingleton<VU5ConfigDataManager>();
    destroySingleton<VU5TimeManager>();
    // Replaces the model objects themselves, so pointers to the old ones must not be used after
    // this.
    resetAllInfo();
    // The server finds a session key by the token, which has just gone with the player.
    sessionKey.clear();
}

void VU5Global::pztLogooutSuc() {
    scheduler().scheduleOnce(this, &VU5Global::pztLogoutAfterTime, 1);
}

void VU5Global::pztLogoutAfterTime(float) {
    // The start scene is asked for before the old player's data goes, the same order that
    // nativePztLogout keeps.
    showScene<VU5StartGameLayer>(SceneTag::StartGame);
    PztCleanInfo();
}
