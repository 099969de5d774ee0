/*
 * Offers chest draws through one shared object and its single request, bound to l_draw.
 */
#pragma once

#include "net/BaseNetwork.h"

/// Chest draws.
class VU5BoxNetwork : public BaseNetwork {
public:
    static VU5BoxNetwork* getInstance() { return &engine::singleton<VU5BoxNetwork>(); }

    const Request opneBoxEvent{*this, api::l_draw};
};
