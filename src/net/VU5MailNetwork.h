/*
 * Offers listing mail, marking it read and collecting its attachments as requests on one shared
 * instance.
 */
#pragma once

#include "net/BaseNetwork.h"

/// The mailbox.
class VU5MailNetwork : public BaseNetwork {
public:
    static VU5MailNetwork* getInstance() { return &engine::singleton<VU5MailNetwork>(); }

    const Request getMailList{*this, api::m_getme};
    const Request resetMailStatus{*this, api::m_read};
    const Request getMailReward{*this, api::m_getatt};
};
