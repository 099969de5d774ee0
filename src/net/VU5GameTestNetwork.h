/*
 * Binds a few direct changes and purchases to server actions, reached through one shared instance.
 */
#pragma once

#include "net/BaseNetwork.h"

/// Setting resources, starting a stage battle, buying keys and upgrading cards.
class VU5GameTestNetwork : public BaseNetwork {
public:
    static VU5GameTestNetwork* getInstance() { return &engine::singleton<VU5GameTestNetwork>(); }

    // Shares u_commonset with the diamond, AP and resource requests below, so only the parameters
    // can tell the server which value is meant.
    const Request addCoinEvent{*this, api::u_commonset};
    const Request addDiamondEvent{*this, api::u_commonset};
    const Request addAPEvent{*this, api::u_commonset};
    const Request addHoldEvent{*this, api::o_hold};
    const Request addResEvent{*this, api::u_commonset};
    const Request startFightEvent{*this, api::t_fight};
    const Request buyKeyEvent{*this, api::l_buylkey};
    const Request upLevelCardEvent{*this, api::k_upcardskill};
};
