#pragma once

#include "scenes/login/AccountForm.h"

/// The account manager, whose one service is to ask the server for help with a lost password.
class VU5FindPassLayer : public AccountForm {
private:
    void initData() override;
    void exitManagerEvent();
    void findPassEvent() { ui.setVisible("pp", true); }
    void exitFindPassEvent() { ui.setVisible("pp", false); }
    void commitEvent() { HTTP_SEND_FindPass(); }
    void HTTP_SEND_FindPass();
    void HTTP_RECEIVE_FindPass(const Document& document, const std::string&);
};
