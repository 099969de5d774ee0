/*
 * Holds short actions that panels share: going to battle, checking for bag space and turning a
 * light.
 */
#include "panels/common/PanelSteps.h"

#include "app/VU5Global.h"
#include "framework/BasePanel.h"
#include "framework/BaseScene.h"
#include "framework/GameNotificationManager.h"
#include "model/player/VU5BagInfo.h"
#include "scenes/loading/VU5LoadingLayer.h"
#include "util/VU5Sound.h"

void leaveForBattle(BasePanel& panel, int mode, int difficulty, int chapter, int stage) {
    showScene<VU5LoadingLayer>(SceneTag::Loading)->initWith(mode, difficulty, chapter, stage, true);
    VU5Sound::stopBackGroundMusic();
    panel.beforeHide();
}

bool isBagFull() {
    return bagInfo().getBagSurplus() <= 0;
}

void warnIfBagFull() {
    constexpr int BagFullText = 411;
    if (isBagFull())
        warn(BagFullText);
}

void keepTurning(Node* light) {
    // Ends a turn that is already running, so that repeated calls do not add up to a faster one.
    // Other actions of the node end too.
    light->stopAllActions();
    light->runAction(act::repeatForever(act::rotateBy(5, 360)));
}
