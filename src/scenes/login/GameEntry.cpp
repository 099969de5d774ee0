// The game-load request, and the way from its reply into play.

#include "app/VU5Global.h"
#include "app/ids/BattleIds.h"
#include "framework/BaseScene.h"
#include "framework/ShowWindowNotificationData.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/player/task/PubItemData.h"
#include "net/VU5LoadNetwork.h"
#include "net/VU5TaskNetwork.h"
#include "panels/chapter/VU5ChapterPanel.h"
#include "scenes/camp/VU5CampLayer.h"
#include "scenes/login/AndroidManager.h"
#include "scenes/login/GameLoadReply.h"
#include "scenes/login/VU5GameLoad.h"
#include "scenes/login/VU5SdkHandle.h"
#include "scenes/map/VU5MapLayer.h"
#include "util/GameDataUtils.h"
#include "util/VU5Sound.h"
#include "util/VU5TaskManager.h"

namespace {

// The panel comes back filled for chapter 0 but not yet shown, and the caller decides how it is
// used.
VU5ChapterPanel* makeFirstChapterPanel() {
    auto* panel = make<VU5ChapterPanel>();
    panel->setData(0, difficulties::Normal);
    return panel;
}

/// It has no loading screen to do this for it.
void startFirstBattle() {
    // Sounds and sprite sheets have to be in place before the last line of this function, which
    // starts the battle.
    for (const char* effect :
         {"arrowHit.mp3", "blizzard.mp3", "bow.mp3", "sword.mp3", "build.mp3", "burn.mp3", "SkeletDie.mp3", "axe.mp3",
          "battleSword.mp3", "BeastDie.mp3", "wheel.mp3", "hitIron.mp3", "holyAttack.mp3", "iceAttack.mp3"})
        audio().preloadEffect(effect);
    for (const char* sheet : {"fighter.plist", "archer.plist", "mage.plist"})
        spriteFrameCache().addSpriteFramesWithFile(sheet);
    makeFirstChapterPanel()->chapterBattleTeachEvent(0, 0, difficulties::Normal);
}

void openFirstChapter() {
    VU5ChapterPanel* panel = makeFirstChapterPanel();
    // The map has to be on screen first, because the panel is opened with the map as its host.
    showScene<VU5MapLayer>(SceneTag::WorldMap);
    openPanel(panel, PanelHost::Map);
}

} // namespace

// The answer arrives later in HTTP_RECEIVE_Load, so nothing after this call may count on the
// role's state.
void VU5GameLoad::HTTP_SEND_Load() {
    const PlatformManager* platform = PlatformManager::GetCurrentPlatformManager();
    VU5LoadNetwork::getInstance()->gameLoad(
        GameDataUtils::serverParameterList(api::u_login, {{"udid", platform->getIDFA()},
                                                          {"devicetype", platform->getPhoneName()},
                                                          {"lab", platform->getlab()},
                                                          {"code", platform->getVersionCode()}}),
        this, &VU5GameLoad::HTTP_RECEIVE_Load);
}

void VU5GameLoad::HTTP_RECEIVE_Load(const Document& document, const std::string&) {
    const Reply reply{document};
    // The key is taken before the success test, so a refused reply that carries one still renews
    // it.
    reply["gt"].readInto(global().sessionKey);
    if (!reply.succeededOrAlert())
        return;
    const ReplyValue data = reply.data();
    // This must come before enterPlay, which reads the stage results and the role id that are
    // written here.
    applyRoleState(data);
    if (const ReplyValue tavern = data["td"]["data"])
        taskLogic(tavern);
    // Chat is optional: without a chat object the player goes on and the token stays as it was.
    // With one, its status must be 1, or the method ends before enterPlay.
    if (const ReplyValue chat = data["chat"]; chat.isObject()) {
        if (chat["status"].toInt() != 1)
            return;
        chat["data"]["token"].readInto(playerInfo().chatToken);
    }
    enterPlay();
}

// The number of normal stages passed in chapter 0 picks the way in. With none, the first battle
// starts at once; with some, but fewer than TeachingStages, the chapter panel opens on the map;
// from TeachingStages on, the camp opens.
void VU5GameLoad::enterPlay() {
    const int stagesPassed = chapterInfo().getEachChapterPassNumber(difficulties::Normal, 0);
    if (stagesPassed == 0)
        playerInfo().oldUser = false;
    // The flag must be settled by now, since it is reported here.
    global().sdkHandle->submitRoleInfo(playerInfo().oldUser);
    AndroidManager::AntiAddictionLogin();
    QuickSDK::callFunction(channelFunction::EnteredGame);
    if (stagesPassed >= VU5ChapterPanel::TeachingStages)
        enterCamp();
    else if (stagesPassed > 0)
        openFirstChapter();
    else
        startFirstBattle();
}

void VU5GameLoad::enterCamp() {
    VU5Sound::stopBackGroundMusic();
    // The camp's music starts only if the scene was really shown; the old music has been stopped
    // either way.
    if (showScene<VU5CampLayer>(SceneTag::Camp, SCENE_SET_MODE::Push))
        VU5Sound::playBackGroundMusic(music::Camp);
}

// The tavern's commissions

void VU5GameLoad::taskLogic(ReplyValue state) {
    constexpr int MostProposals = 100; // far beyond a day's share, and a bound on what a bad reply can have rolled
    VU5TaskManager* tasks = VU5TaskManager::getInstance();
    // While tasks may be added, a fresh list is rolled and sent, and the server's answer comes
    // back into this method. The exchange ends when "canadd" turns false, and then the list "ls"
    // is loaded. A value missing from the reply keeps what the manager holds.
    tasks->setCanTask(state["canadd"].toBool(tasks->getCanTask()));
    // A count of 250 becomes 100. It must be set before HTTP_SEND_AddTask rolls the list.
    tasks->setTaskNum(std::min(state["canadd_count"].toInt(tasks->getTaskNum()), MostProposals));
    if (tasks->getCanTask())
        HTTP_SEND_AddTask();
    else
        refreshTaskList(state["ls"]);
}

void VU5GameLoad::HTTP_SEND_AddTask() {
    VU5TaskNetwork::getInstance()->addTaskInfo(
        GameDataUtils::serverParameterList(api::d_add, {{"tasks", VU5TaskManager::getInstance()->rollTaskList()}}),
        this, &VU5GameLoad::HTTP_RECEIVE_AddTask);
}

void VU5GameLoad::HTTP_RECEIVE_AddTask(const Document& document, const std::string&) {
    // A refused reply or one without data ends the exchange and leaves the current tasks alone.
    if (const Reply reply{document}; reply.succeededOrAlert() && reply.data())
        taskLogic(reply.data());
}

void VU5GameLoad::refreshTaskList(ReplyValue list) {
    if (!list.isArray())
        return;
    // The old tasks go first, so an empty array leaves none, while anything but an array has
    // already returned and changed nothing.
    VU5TaskManager::getInstance()->removeAndClearTaskMap();
    VU5TaskManager::getInstance()->loadTaskInfo(PubItemData::readList(list));
}
