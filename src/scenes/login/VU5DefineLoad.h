#pragma once

#include "scenes/login/AccountForm.h"

/// The login with an account that the device does not remember.
class VU5DefineLoad : public AccountForm {
private:
    void initData() override;
    void loadEvent();
    void backEvent();
    void HTTP_SEND_Load();
};
