// Choosing the game server.

#include "app/VU5Global.h"
#include "app/ids/Notifications.h"
#include "framework/GameNotificationManager.h"
#include "framework/widgets/TileList.h"
#include "model/player/VU5PlayerInfo.h"
#include "net/VU5LoadNetwork.h"
#include "scenes/login/RememberedServer.h"
#include "scenes/login/ServerItemData.h"
#include "scenes/login/ServerListItemRender.h"
#include "scenes/login/VU5GameLoad.h"
#include "util/GameDataUtils.h"

namespace {

constexpr int ServerClosedText = 1203;
constexpr int GridColumns = 2;
constexpr char StateImage[] = "serverPanel/status";

} // namespace

// Wires the server panel, then restores a choice. A complete record is used directly for an isPro
// player; otherwise the last of oldServers takes the same path as a tapped cell, with its check
// for a closed server and its storing.
void VU5GameLoad::initServerChoice() {
    serverGrid = TileList::create(make<ServerListItemRender>(), ui.widget("serverPanel/list"), GridColumns);
    ui.onTap("serverBtn", this, &VU5GameLoad::serverEvent, sound::Silent);
    ui.onTap("serverPanel", this, &VU5GameLoad::hideEvent, sound::Silent);
    // A tap on a ServerListItemRender posts this notification with the cell's ServerItemData.
    notifications().addObserver(this, notification::RefreshServer, &VU5GameLoad::onShowWindowToVU5GameLoad);

    VU5PlayerInfo& player = playerInfo();
    const RememberedServer remembered = RememberedServer::load();
    // Taken before the choice below, so it holds even when the rest of the record is incomplete; a
    // server chosen from oldServers then replaces it.
    if (!remembered.chatName.empty())
        player.chatName = remembered.chatName;
    if (player.isPro && remembered.isComplete())
        useServer(remembered);
    else if (!player.oldServers.empty())
        onShowWindowToVU5GameLoad(player.oldServers.back());
}

// Puts a server on the screen and into the player's model. The serverName text matters beyond
// display, since loadEvent takes an empty one to mean that no server is chosen. The chat name is
// left to the callers.
void VU5GameLoad::useServer(const RememberedServer& server) {
    ui.setText("serverName", server.name);
    ui.setText("serverNum", server.numberText);
    ui.setText("sn", fmt::format("{}   {}", server.numberText, server.name));
    ui.setVisible(StateImage, true);
    VU5PlayerInfo& player = playerInfo();
    player.serverAddress = server.address;
    player.serverName = server.name;
    player.serverNumId = server.number;
}

void VU5GameLoad::serverEvent() {
    // An empty list leaves the grid as it is, and the panel opens regardless.
    if (!playerInfo().serverList.empty())
        serverGrid->setDataProvider(playerInfo().serverList);
    ui.setVisible("serverPanel", true);
}

// A screen without a parent still answers, so a call made before it is added to a scene goes
// through; one that has a parent but is not running ignores the choice.
void VU5GameLoad::onShowWindowToVU5GameLoad(ServerItemData* server) {
    // This screen stays below the camp, where it must not answer for a later one.
    if (!server || (getParent() && !isRunning()))
        return;
    // Leaves before anything is changed, so the earlier choice stays in use and the panel stays
    // open.
    if (server->isClosed()) {
        warn(ServerClosedText);
        return;
    }
    // The values follow the member order of RememberedServer. Display number 7 gives "7区" as
    // numberText and "7" as number.
    const RememberedServer choice{server->name, server->url, server->numberText(), server->chatName,
                                  std::to_string(server->displayNumber)};
    useServer(choice);
    // Needs the server item, because the remembered record holds no state level; useServer can
    // merely make the image visible.
    server->showState(ui.image(StateImage));
    playerInfo().chatName = choice.chatName;
    choice.store();
    hideEvent();
}

void VU5GameLoad::HTTP_SEND_Server() {
    VU5LoadNetwork::getInstance()->serverList(GameDataUtils::serverParameterList(api::servls), this,
                                              &VU5GameLoad::HTTP_RECEIVE_Server);
}

void VU5GameLoad::HTTP_RECEIVE_Server(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAccountAlert())
        return;
    const std::string rememberedName = RememberedServer::load().name;
    std::vector<Strong<ServerItemData>> servers;
    for (const ReplyValue entry : reply.data()) {
        ServerItemData* server = servers.emplace_back(make<ServerItemData>(entry));
        // Overrides the status read from the entry, so the servers of this list count as open and
        // can be chosen.
        server->openStatus = ServerItemData::Open;
        if (server->name == rememberedName) {
            ui.setVisible(StateImage, true);
            server->showState(ui.image(StateImage));
        }
    }
    // An empty reply keeps the cells that the grid already has.
    if (!servers.empty())
        serverGrid->setDataProvider(servers);
    ui.setVisible("serverPanel", true);
}
