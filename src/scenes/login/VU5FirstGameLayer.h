#pragma once

#include "scenes/login/AccountForm.h"

/// The login screen of a device that remembers no account: a typed login, or an account that the server makes up.
class VU5FirstGameLayer : public AccountForm {
private:
    void initData() override;
    void registerEvent();
    void quickRegisterEvent() { HTTP_SEND_QuickRegister(); }
    void loadGameEvent();
    void accountEvent();
    void HTTP_SEND_QuickRegister();
    void HTTP_RECEIVE_QuickRegister(const Document& document, const std::string&);
    void HTTP_SEND_Load();
    void HTTP_RECEIVE_Load(const Document& document, const std::string&) override;

    std::string sentName;
};
