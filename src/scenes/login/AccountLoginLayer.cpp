/*
 * Offers the remembered accounts and takes the logins that come from a channel. The form works on
 * the current player's name and password: choosing an account changes those, and a notification
 * makes the form show them. Signing in from the form uses the inherited login, whereas the three
 * channel logins send different parameters to different services and share one reply handler. That
 * handler opens the session, reads the servers and moves on to the server screen.
 */
#include "scenes/login/AccountLoginLayer.h"

#include "app/VU5Global.h"
#include "app/ids/Notifications.h"
#include "framework/BaseScene.h"
#include "framework/widgets/NormalList.h"
#include "model/player/VU5PlayerInfo.h"
#include "net/VU5LoadNetwork.h"
#include "scenes/login/AccountListItemRender.h"
#include "scenes/login/PlatformManager.h"
#include "scenes/login/RememberedServer.h"
#include "scenes/login/ServerItemData.h"
#include "scenes/login/VU5FindPassLayer.h"
#include "scenes/login/VU5GameLoad.h"
#include "scenes/login/VU5RegisterLayer.h"
#include "scenes/login/VU5SdkHandle.h"
#include "util/GameDataUtils.h"

namespace {

std::string cleanDeviceToken() {
    // Cuts the token at angle brackets and spaces and joins the pieces: "<12ab 34cd>" becomes
    // "12ab34cd".
    return GameDataUtils::join(split(global().deviceToken, "<> "), "");
}

/// On a test deployment any server may be preselected; in production only a default one, and only for a newcomer.
void readServers(ReplyValue servers, bool production) {
    // Without servers in the reply, the lists from before stay in place.
    if (!servers.isArray() || servers.empty())
        return;
    const bool newcomer = RememberedServer::load().isBlank();
    VU5PlayerInfo& player = playerInfo();
    player.serverList.clear();
    player.oldServers.clear();
    for (const ReplyValue entry : servers) {
        auto* server = make<ServerItemData>(entry);
        player.serverList.emplace_back(server);
        // The same object goes into both lists. In production a player with a remembered server
        // gets none preselected here, and a newcomer gets those marked as default; otherwise every
        // server is added.
        if (!production || (newcomer && entry["is_default"].toBool()))
            player.oldServers.emplace_back(server);
    }
}

} // namespace

// The saved accounts

void AccountLoginLayer::initData() {
    showForm("oldPlayerLayer.csb");
    ui.onTap("rBtn", this, &AccountLoginLayer::registerEvent);
    ui.onTap("aMBtn", this, &AccountLoginLayer::accoutManagerEvent);
    ui.onTap("lBtn", this, &AccountLoginLayer::loadGameEvent);
    ui.onTap("showL", this, &AccountLoginLayer::showEvent);
    ui.onTap("hideL", this, &AccountLoginLayer::hideEvent, sound::CancelButton);
    fillAccountList();
    // The first saved account becomes the current one. The refresh is called directly, as the
    // observer is only added further down.
    if (const auto& accounts = global().savedAccounts; !accounts.empty()) {
        playerInfo().loginName = accounts.front().name;
        playerInfo().password = accounts.front().password;
        refreshAccount();
    }
    notifications().addObserver(this, notification::RefreshAccount, &AccountLoginLayer::refreshAccount);
    // Comes last, when the form is complete: it hides the form and starts the channel's login in
    // its place.
    yieldToChannel();
}

void AccountLoginLayer::fillAccountList() {
    std::vector<AccountItemData> rows;
    for (const auto& [name, password] : global().savedAccounts)
        rows.push_back({name, password});
    // Added after the loop, so the list has this row even when no account is saved.
    rows.push_back({.isOther = true});
    NormalList::create(make<AccountListItemRender>(), ui.widget("listPanel/list"))->setRecords(rows);
}

// Keeps the panel and its two buttons in step: exactly one of "showL" and "hideL" is visible, so
// the next tap always does the opposite.
void AccountLoginLayer::setListOpen(bool open) {
    ui.setVisible("listPanel", open);
    ui.setVisible("showL", !open);
    ui.setVisible("hideL", open);
}

// Also runs when a row of the list has been tapped, which is how choosing an account closes the
// list.
void AccountLoginLayer::refreshAccount() {
    ui.setText("txt", playerInfo().loginName);
    setListOpen(false);
}

void AccountLoginLayer::registerEvent() {
    showScene<VU5RegisterLayer>(SceneTag::Register);
}

void AccountLoginLayer::accoutManagerEvent() {
    showScene<VU5FindPassLayer>(SceneTag::FindPassword);
}

void AccountLoginLayer::loadGameEvent() {
    // Sends what the current player holds, not the text on the form; refreshAccount() keeps the
    // shown name equal to it. The answer goes to the inherited handler, not to the channel logins'
    // one.
    sendLogin(playerInfo().loginName, playerInfo().password);
}

// The channel logins

void AccountLoginLayer::quickLogin(int channel, const std::string& uid, const std::string& userName,
                                   const std::string& token) {
    const PlatformManager* platform = PlatformManager::GetCurrentPlatformManager();
    VU5LoadNetwork::getInstance()->serverQuickLoad(
        GameDataUtils::serverParameterList(api::quicksdklogin, {{"token", token},
                                                                {"uid", uid},
                                                                {"username", userName},
                                                                {"channel", channel},
                                                                {"udid", platform->getIDFA()},
                                                                {"devicetype", platform->getPhoneName()},
                                                                {"devicetoken", cleanDeviceToken()},
                                                                {"deviceImei", platform->getIMEI()}}),
        this, &AccountLoginLayer::HTTP_RECEIVE_AnyLoad);
}

void AccountLoginLayer::VRMLogin(const std::string& loginText) {
    // Unlike the other two channel logins, this one sends fixed words for device id and type, and
    // a channel number that depends only on whether the game has launched.
    VU5LoadNetwork::getInstance()->serverVRMLoad(
        GameDataUtils::serverParameterList(api::vrmsdklogin, {{"loginstr", loginText},
                                                              {"udid", "unkown"},
                                                              {"devicetype", "unkonw"},
                                                              {"devicetoken", cleanDeviceToken()},
                                                              {"channel", global().launched ? "888888" : "111111"}}),
        this, &AccountLoginLayer::HTTP_RECEIVE_AnyLoad);
}

void AccountLoginLayer::anyLogin(const std::string& loginText) {
    const PlatformManager* platform = PlatformManager::GetCurrentPlatformManager();
    VU5LoadNetwork::getInstance()->serverAnyLoad(
        GameDataUtils::serverParameterList(api::anysdklogin, {{"loginstr", loginText},
                                                              {"udid", platform->getIDFA()},
                                                              {"devicetype", platform->getPhoneName()},
                                                              {"devicetoken", cleanDeviceToken()},
                                                              {"deviceImei", platform->getIMEI()}}),
        this, &AccountLoginLayer::HTTP_RECEIVE_AnyLoad);
}

// The common end of the three channel logins. A refused reply stops before anything is changed.
void AccountLoginLayer::HTTP_RECEIVE_AnyLoad(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    const ReplyValue data = reply.data();
    // Replaces the id and token and drops the old session key before the rest of the reply is
    // read.
    beginSession(data);
    VU5PlayerInfo& player = playerInfo();
    data["channel"].readInto(player.channel);
    data["olduser"].readInto(player.oldUser);
    // Without this check, a reply that has no notice would overwrite the one already held. The
    // text arrives URL-encoded.
    if (data.has("notice"))
        global().loginNotice = GameDataUtils::UrlDecode(data["notice"].text());
    data["ispro"].readInto(player.isPro);
    // The same field that sets the player's flag decides here how servers are preselected.
    readServers(data["serverls"], data["ispro"].toBool());

    // On a channel that accepts only its own login, the reply alone is not enough: unless the SDK
    // reports a login, its logout handling runs instead of the server screen.
    const bool ownLoginOnly = std::ranges::count(channelType::OwnLoginOnly, QuickSDK::getChannelType()) > 0;
    if (ownLoginOnly && !global().sdkLoggedIn)
        global().sdkHandle->onLogoutSuccess();
    else
        showScene<VU5GameLoad>(SceneTag::GameLoad);
}
