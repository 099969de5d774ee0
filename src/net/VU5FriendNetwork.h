/*
 * Groups the requests of the friend screens on one shared instance, each bound to its own server
 * action.
 */
#pragma once

#include "net/BaseNetwork.h"

/// Friend lists, searches, requests and stamina gifts.
class VU5FriendNetwork : public BaseNetwork {
public:
    static VU5FriendNetwork* getInstance() { return &engine::singleton<VU5FriendNetwork>(); }

    const Request getFriendList{*this, api::f_ls};
    const Request addFriend{*this, api::f_add};
    const Request deleteFriend{*this, api::f_del};
    const Request acceptFriend{*this, api::f_accept};
    // Separate from findFriendByNick: each search has its own action.
    const Request findFriend{*this, api::f_search};
    const Request findFriendByNick{*this, api::f_searchnick};
    const Request changeFriend{*this, api::f_change};
    // The only request here outside the "f_" family; it asks for a player's description.
    const Request getChatPlayerInfo{*this, api::u_getdesc};
    const Request sendFriendFood{*this, api::f_sendfood};
    const Request getFriendFood{*this, api::f_getfood};
};
