/*
 * Binds each shop action to a Request member that is handed this object and the action's text, so
 * callers go through getInstance() and pick the member for the request they want.
 */
#pragma once

#include "net/BaseNetwork.h"

/// Shop pages, the festival shop and the boss store.
class VU5ShopNetwok : public BaseNetwork {
public:
    static VU5ShopNetwok* getInstance() { return &engine::singleton<VU5ShopNetwok>(); }

    const Request getShopInfo{*this, api::q_getme};
    const Request buyShopItem{*this, api::q_buy};
    const Request changeShopItem{*this, api::q_handref};
    const Request shopSteal{*this, api::q_stealfail};
    const Request buyFestivalShopItem{*this, api::q_buyfestival};
    const Request buyBossStore{*this, api::q_buybossstore};
    const Request buyBossStoreEquip{*this, api::q_buybossitem};
};
