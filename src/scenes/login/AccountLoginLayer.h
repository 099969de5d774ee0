#pragma once

#include "framework/BaseLayer.h"
#include "net/Reply.h"

/// The login screen of a device with saved accounts. It also completes every login through a channel.
class AccountLoginLayer : public BaseLayer {
public:
    static AccountLoginLayer* getInstance();

    /// Logs in with the text that the server gave for checked vrm credentials.
    void VRMLogin(const std::string& loginText);
    /// Stores the account of a channel login and goes on to the choice of server.
    void HTTP_RECEIVE_AnyLoad(const Document& document, const std::string&);
};
