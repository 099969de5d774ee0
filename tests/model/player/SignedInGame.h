/*
 * Brings a test game to the state after login by sending the two login requests itself and copying
 * the replies into the player's models. The account reply supplies the identity and the role reply
 * fills the rest, so the requests go out one after the other. The constructor signs in once, and a
 * test calls signIn again after a restart.
 */
#pragma once

#include "app/Settings.h"
#include "app/VU5Global.h"
#include "framework/BaseLayer.h"
#include "framework/BaseScene.h"
#include "model/player/Grants.h"
#include "model/player/VU5BagInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "net/VU5LoadNetwork.h"
#include "net/wire/ChannelToken.h"
#include "server/ledger/Ledger.h"
#include "support/TestGame.h"
#include "util/GameDataUtils.h"
#include "util/GlobalManager.h"

/// The player's models on an empty screen, signed in at the local server without the login screens.
class SignedInGame : public TestGame {
public:
    SignedInGame() { signIn(); }

    void signIn() {
        // Clears what the last session left in the models, so that everything read later comes
        // from the server.
        global().initInfo();
        showScene<BaseLayer>(SceneTag::Camp);
        VU5LoadNetwork& network = *VU5LoadNetwork::getInstance();
        const RequestPairs user = {{"uid", "tester"}, {"token", wire::channelToken("tester", settings().fixedKey)}};
        network.serverQuickLoad(GameDataUtils::serverParameterList(api::quicksdklogin, user), &network, readAccount);
        // Lets the account reply arrive, so that id, token and address are stored before the role
        // request is built.
        wait(0.1);
        network.gameLoad(GameDataUtils::serverParameterList(api::u_login), &network, readRole);
        wait(0.1);
    }

    /// Looks at or changes what the server holds of the player.
    void withLedger(const std::function<void(server::Ledger&)>& function) {
        server().withWorld([&](server::World& world) {
            // The ledger wraps the first role and lives only for this call, so a callback must
            // copy out values and keep no reference.
            server::Ledger ledger{*world.roles().front()};
            function(ledger);
        });
    }

private:
    static void readAccount(const Document& document, const std::string&) {
        const ReplyValue data = Reply{document}.data();
        playerInfo().playerId = data["id"].text();
        playerInfo().token = data["token"].text();
        // Later requests go to the same server that handled the login.
        playerInfo().serverAddress = settings().loginAddress;
    }

    static void readRole(const Document& document, const std::string&) {
        const ReplyValue data = Reply{document}.data();
        // The session key stands beside the data part of the reply, not inside it.
        global().sessionKey = Reply{document}["gt"].text();
        VU5PlayerInfo& player = playerInfo();
        player.roleId = data["roleid"].text();
        player.readDailyPrize(data["dailyprize"]);
        player.readPendingOrders(data["oldorder"]);
        player.initPlayerInfo(data["food"].toInt(), data["foodnature"]["next_timer"].toInt());
        bagInfo().capacity = data["bag2"]["kitbag"]["max_set"].toInt();
        applyTotals(data);
        applyItems(data["bag2"]["res"]);
        applyHeroes(data["hero2"]);
        // Set last, when all the models are filled.
        GlobalManager::getInstance()->setIsLogin(true);
    }
};
