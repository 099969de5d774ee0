/*
 * Ties the server clock, the red dots and the action points to the sign-in state. Signing in
 * starts the clock and listens to its minute event, which in turn sends the regular red dot
 * request. Requests leave through one helper that binds the receiving member to this object. The
 * receivers first check the reply, then pass its data to the player's data or the clock.
 */
#include "util/GlobalManager.h"

#include "app/VU5Global.h"
#include "framework/BaseScene.h"
#include "model/player/VU5PlayerInfo.h"
#include "scenes/camp/VU5CampLayer.h"
#include "util/GameDataUtils.h"
#include "util/VU5TimeManager.h"

namespace {

constexpr int MinutesBetweenRefreshes = 5;
// The names of the dots to ask for. Each becomes the key of one pair in the red dot request.
constexpr const char* redDots[] = {"shop",   "task2", "mail",  "lott",   "sign",      "action",    "achieve",
                                   "friend", "ffood", "quest", "lmtact", "lmtintime", "festintime"};

// A value that tests false leaves the clock as it is, so a reply without a time does not set it to
// zero.
void setClock(ReplyValue seconds) {
    if (seconds)
        VU5TimeManager::getInstance()->setSystemTime(seconds.toInt());
}

} // namespace

GlobalManager* GlobalManager::getInstance() {
    return &singleton<GlobalManager>();
}

void GlobalManager::setIsLogin(bool signedIn) {
    // Stores the new state and compares it with the old one in one step. Repeating the same state
    // does nothing, so the clock is not started again while it runs.
    if (std::exchange(isLogin, signedIn) == signedIn)
        return;
    VU5TimeManager* clock = VU5TimeManager::getInstance();
    if (signedIn) {
        clock->start();
        clock->addMinuteEventListener(this, &GlobalManager::minuteEventListener);
    } else {
        // This also drops the minute listener, which is why each new sign-in has to add it again.
        clock->stop(true);
    }
}

void GlobalManager::send(const BaseNetwork::Request& request, std::string parameterText, Receiver receiver) {
    // The request object is a member, so its requests need not keep this alive, and must not: it would own itself.
    request(std::move(parameterText), static_cast<Ref*>(nullptr), std::bind_front(receiver, this));
}

void GlobalManager::minuteEventListener(int minute) {
    // With 5 minutes between refreshes, the minutes 0, 5, 10 and so on pass, while 7 % 5 = 2 does
    // not.
    if (minute % MinutesBetweenRefreshes == 0)
        sendHeartBeat();
}

void GlobalManager::sendHeartBeat() {
    if (isLogin)
        HTTP_SEND_Red();
}

void GlobalManager::HTTP_SEND_Red() {
    RequestPairs wanted;
    // The value 1 matters: `serverParameterList` leaves out pairs whose value is empty.
    for (const char* dot : redDots)
        wanted.emplace_back(dot, 1);
    send(commonNetwork.RedPoint, GameDataUtils::serverParameterList(api::o_remind, wanted),
         &GlobalManager::HTTP_RECEIVE_Red);
}

void GlobalManager::HTTP_RECEIVE_Red(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    // The new states must be stored before the camp's buttons are reset. When the camp is not the
    // current layer, there is only the storing to do.
    playerInfo().resetRedPointStates(reply.data());
    if (auto* camp = currentLayer<VU5CampLayer>())
        camp->resetBtns();
}

void GlobalManager::HTTP_SEND_UpdatePlayerInfo() {
    if (isLogin)
        send(commonNetwork.updatePlayerInfo, GameDataUtils::serverParameterList(api::t_naturefood),
             &GlobalManager::HTTP_RECEIVE_UpdatePlayerInfo);
}

void GlobalManager::HTTP_RECEIVE_UpdatePlayerInfo(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    const ReplyValue data = reply.data();
    VU5PlayerInfo& player = playerInfo();
    setClock(data["beilingmuyu"]);
    // Without a usable "food" value the player keeps the present amount.
    player.setFood(data["food"].toInt(player.getFood()));
    // Runs after `setFood`, so the timer is reset together with the amount just received.
    if (data.has("next_timer"))
        player.resetPlayerInfo(player.getFood(), data["next_timer"].toInt());
}

void GlobalManager::HTTP_SEND_SystemTime() {
    send(commonNetwork.heartBeat, GameDataUtils::serverParameterList(api::o_beilingmuyu),
         &GlobalManager::HTTP_RECEIVE_SystemTime);
}

void GlobalManager::HTTP_RECEIVE_SystemTime(const Document& document, const std::string&) {
    // Here the reply's data is itself the time, not an object with a field for it.
    if (const Reply reply{document}; reply.succeededOrAlert())
        setClock(reply.data());
}
