/*
 * Holds two sets of bag requests side by side on one shared instance: the plain names use "b_"
 * actions and the names beginning with "n" use "c_" actions.
 */
#pragma once

#include "net/BaseNetwork.h"

/// The bag and the smithy. The panels use the requests that begin with "n".
class VU5ItemNetwork : public BaseNetwork {
public:
    static VU5ItemNetwork* getInstance() { return &engine::singleton<VU5ItemNetwork>(); }

    const Request getAll{*this, api::b_getall};
    const Request addItem{*this, api::b_add};
    // Adding in a batch exists only in this set, while reducing in a batch exists only as
    // nBatchReduceItems in the other.
    const Request addItems{*this, api::b_addbatch};
    const Request reduceItem{*this, api::b_reduce};
    const Request nGetAll{*this, api::c_getall};
    const Request nAddItem{*this, api::c_add};
    const Request nReduceItem{*this, api::c_reduce};
    const Request nExtendBag{*this, api::c_upkitbag};
    const Request nBatchReduceItems{*this, api::c_batchreduce};
    const Request nResetAddition{*this, api::c_setadditionbysn};
    const Request nExplain{*this, api::c_explain};
    const Request nComposeGod{*this, api::c_addrainbow};
    const Request nAwakeLegend{*this, api::c_awakening};
    const Request nLockEquip{*this, api::c_lockequip};
};
