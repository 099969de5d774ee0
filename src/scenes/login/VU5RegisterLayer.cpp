/*
 * Checks the three boxes of the registration form, sends the name and password to the server and,
 * once acceptSession takes the reply, records the account among the saved ones and shows the
 * credentials. registerEvent leads to HTTP_SEND_Register, whose reply comes back to
 * HTTP_RECEIVE_Register. sentPassword links the two.
 */
#include "scenes/login/VU5RegisterLayer.h"

#include "app/VU5Global.h"
#include "framework/GameNotificationManager.h"
#include "framework/widgets/BaseEditBox.h"
#include "net/VU5LoadNetwork.h"
#include "scenes/login/LoginScreens.h"
#include "scenes/login/SavedAccounts.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

namespace {

constexpr int ConfirmHintText = 834;
constexpr int NoConfirmationText = 648;
constexpr int PasswordsDifferText = 649;

} // namespace

void VU5RegisterLayer::initData() {
    showForm("registLayer.csb");
    addCredentialBoxes();
    confirmBox = makeBox("cpBg", allText(ConfirmHintText), true);
    ui.onTap("comitBtn", this, &VU5RegisterLayer::registerEvent);
    ui.onTap("backBtn", this, &VU5RegisterLayer::backEvent, sound::CancelButton);
}

void VU5RegisterLayer::registerEvent() {
    // The tests run in order and stop at the first box that fails, so the later ones are not
    // checked in that round.
    if (!isFilled(accountBox, NoAccountText) || !isFilled(passwordBox, NoPasswordText) ||
        !isFilled(confirmBox, NoConfirmationText))
        return;
    // Compared here because the confirmation is never sent.
    if (confirmBox->getText() == passwordBox->getText())
        HTTP_SEND_Register();
    else
        warn(PasswordsDifferText);
}

void VU5RegisterLayer::backEvent() {
    showLoginScene();
}

void VU5RegisterLayer::HTTP_SEND_Register() {
    // Kept because the box can still be edited before the reply comes, and the session must be
    // paired with the password that was sent.
    sentPassword = passwordBox->getText();
    VU5LoadNetwork::getInstance()->playerRegister(
        GameDataUtils::serverParameterList(api::reg,
                                           {{"login_name", accountBox->getText()}, {"login_pass", sentPassword}}),
        this, &VU5RegisterLayer::HTTP_RECEIVE_Register);
}

void VU5RegisterLayer::HTTP_RECEIVE_Register(const Document& document, const std::string&) {
    if (!acceptSession(Reply{document}, sentPassword))
        return;
    if (global().savedAccounts.empty())
        storeOnlyCurrentAccount();
    else
        rememberCurrentAccount();
    showCredentials();
}
