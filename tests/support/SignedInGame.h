/*
 * Brings a headless test game to the state after login by sending the two login requests itself.
 * The first reply gives the player id and token, the second the session key and the role's state,
 * and static callbacks store them in the global models. The constructor does this once, and
 * signIn() can be repeated to load the models afresh from the server.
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
#include "scenes/login/GameLoadReply.h"
#include "server/ledger/Ledger.h"
#include "support/TestGame.h"
#include "util/GameDataUtils.h"
#include "util/GlobalManager.h"

/// The player's models on an empty screen, signed in at the local server without the login screens.
class SignedInGame : public TestGame {
public:
    SignedInGame() { signIn(); }

    /// Also fills the models again after withLedger() or restart().
    void signIn() {
        global().initInfo();
        showScene<BaseLayer>(SceneTag::Camp);
        VU5LoadNetwork& network = *VU5LoadNetwork::getInstance();
        const RequestPairs user = {{"uid", options.user},
                                   {"token", wire::channelToken(options.user, settings().fixedKey)}};
        network.serverQuickLoad(GameDataUtils::serverParameterList(api::quicksdklogin, user), &network, readAccount);
        // Game time must pass here so that readAccount() can store the id and token before the
        // next request is made.
        wait(0.1);
        network.gameLoad(GameDataUtils::serverParameterList(api::u_login), &network, readRole);
        wait(0.1);
    }

private:
    static void readAccount(const Document& document, const std::string&) {
        const ReplyValue data = Reply{document}.data();
        playerInfo().playerId = data["id"].text();
        playerInfo().token = data["token"].text();
        playerInfo().serverAddress = settings().loginAddress;
    }

    static void readRole(const Document& document, const std::string&) {
        const ReplyValue data = Reply{document}.data();
        // The session key stands beside "data" at the top level of the reply, not inside it.
        global().sessionKey = Reply{document}["gt"].text();
        applyRoleState(data);
    }
};
