#pragma once

#include "net/BaseNetwork.h"

/// Reports of finished payments, the month card and the recharge pages.
class VU5PayNetwork : public BaseNetwork {
public:
    static VU5PayNetwork* getInstance() { return &engine::singleton<VU5PayNetwork>(); }

    const Request payMoney{*this, api::a_recharge};
    const Request paySDKMoney{*this, api::a_cvrecharge};
    const Request getCardInfo{*this, api::a_longls};
    const Request rewardCard{*this, api::a_longprize};
    const Request getPayInfo{*this, api::a_getme};
    const Request checkOrder{*this, api::o_oldorder};
};
