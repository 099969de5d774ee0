#pragma once

#include "net/BaseNetwork.h"

/// The periodic refreshes of a signed-in player. GlobalManager keeps the one object.
class CommonNetWork : public BaseNetwork {
public:
    const Request heartBeat{*this, api::o_beilingmuyu};
    const Request RedPoint{*this, api::o_remind};
    const Request updatePlayerInfo{*this, api::t_naturefood};
};
