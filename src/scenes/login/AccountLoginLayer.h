#pragma once

#include "scenes/login/AccountForm.h"

/// The login screen of a device with saved accounts. It also completes every login through a channel, for which one
/// instance is kept that is never shown.
class AccountLoginLayer : public AccountForm {
public:
    static AccountLoginLayer* getInstance() { return &singleton<AccountLoginLayer>(); }

    /// Logs in with what the channel SDK vouches for.
    void quickLogin(int channel, const std::string& uid, const std::string& userName, const std::string& token);
    /// Logs in with the text that the server gave for checked vrm credentials.
    void VRMLogin(const std::string& loginText);
    /// The same for any further channel.
    void anyLogin(const std::string& loginText);
    /// Stores the account of a channel login and goes on to the choice of server.
    void HTTP_RECEIVE_AnyLoad(const Document& document, const std::string&);

private:
    void initData() override;
    void fillAccountList();
    void setListOpen(bool open);
    void showEvent() { setListOpen(true); }
    void hideEvent() { setListOpen(false); }
    /// Shows the account that was chosen from the list.
    void refreshAccount();
    void registerEvent();
    void accoutManagerEvent();
    void loadGameEvent();
};
