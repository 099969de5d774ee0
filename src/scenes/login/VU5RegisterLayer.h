#pragma once

#include "scenes/login/AccountForm.h"

/// Where the player makes an account with a name and a password of their own. The server judges both.
class VU5RegisterLayer : public AccountForm {
private:
    void initData() override;
    void registerEvent();
    void backEvent();
    void HTTP_SEND_Register();
    void HTTP_RECEIVE_Register(const Document& document, const std::string&);

    Weak<BaseEditBox> confirmBox;
};
