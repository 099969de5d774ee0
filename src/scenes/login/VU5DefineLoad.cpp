/*
 * Takes an account and a password typed by hand and passes them to the login that AccountForm
 * provides, or returns to the AccountLoginLayer.
 */
#include "scenes/login/VU5DefineLoad.h"

#include "framework/BaseScene.h"
#include "framework/widgets/BaseEditBox.h"
#include "scenes/login/AccountLoginLayer.h"

void VU5DefineLoad::initData() {
    showForm("defineLoadLayer.csb");
    addCredentialBoxes();
    ui.onTap("comitBtn", this, &VU5DefineLoad::loadEvent);
    ui.onTap("backBtn", this, &VU5DefineLoad::backEvent, sound::CancelButton);
}

void VU5DefineLoad::loadEvent() {
    // The password is looked at only when the account box has passed.
    if (isFilled(accountBox, NoAccountText) && isFilled(passwordBox, NoPasswordText))
        HTTP_SEND_Load();
}

void VU5DefineLoad::backEvent() {
    showScene<AccountLoginLayer>(SceneTag::AccountLogin);
}

void VU5DefineLoad::HTTP_SEND_Load() {
    sendLogin(accountBox->getText(), passwordBox->getText());
}
