/*
 * Binds the actions of two separate features to Request members of one shared object, so a caller
 * takes getInstance() and picks the member.
 */
#pragma once

#include "net/BaseNetwork.h"

/// The tavern's task list and the commission panel ("new tasks").
class VU5TaskNetwork : public BaseNetwork {
public:
    static VU5TaskNetwork* getInstance() { return &engine::singleton<VU5TaskNetwork>(); }

    const Request getTaskInfo{*this, api::d_getme};
    const Request addTaskInfo{*this, api::d_add};
    const Request rewardTask{*this, api::d_prise};
    const Request finishTask{*this, api::d_finish};
    // From here on the members belong to the commission panel and send "o_" actions, while the
    // four above send "d_" ones.
    const Request getNewTaskInfo{*this, api::o_taskinfo};
    const Request updateNewTask{*this, api::o_taskprize};
    const Request addPercentNewTask{*this, api::o_taskplus};
    const Request getTaskBoxPrize{*this, api::o_taskboxprize};
};
