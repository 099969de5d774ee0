/*
 * Sends the name of a lost account to the server and shows the player the message that comes back.
 * The form opens and closes its panel pp without any request; commitBtn starts the exchange.
 * Leaving goes through showLoginScene, which chooses the login screen anew.
 */
#include "scenes/login/VU5FindPassLayer.h"

#include "framework/GameNotificationManager.h"
#include "framework/widgets/BaseEditBox.h"
#include "net/VU5LoadNetwork.h"
#include "scenes/login/LoginScreens.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

namespace {

constexpr int LostAccountHintText = 30;
constexpr int NoLostAccountText = 31;

} // namespace

void VU5FindPassLayer::initData() {
    showForm("findPassLayer.csb");
    ui.onTap("p/btn", this, &VU5FindPassLayer::exitManagerEvent, sound::Silent);
    ui.onTap("findPassBtn", this, &VU5FindPassLayer::findPassEvent, sound::Silent);
    ui.onTap("pp/btn", this, &VU5FindPassLayer::exitFindPassEvent, sound::Silent);
    ui.onTap("commitBtn", this, &VU5FindPassLayer::commitEvent, sound::Silent);
    // The widget is named mailAdderss, but its text is sent as login_name.
    accountBox = makeBox("mailAdderss", allText(LostAccountHintText), false);
    accountBox->setPlaceHolderColor(Color::Black);
}

void VU5FindPassLayer::exitManagerEvent() {
    showLoginScene();
}

void VU5FindPassLayer::HTTP_SEND_FindPass() {
    if (isFilled(accountBox, NoLostAccountText))
        VU5LoadNetwork::getInstance()->findPassword(
            GameDataUtils::serverParameterList(api::fpass, {{"login_name", accountBox->getText()}}), this,
            &VU5FindPassLayer::HTTP_RECEIVE_FindPass);
}

void VU5FindPassLayer::HTTP_RECEIVE_FindPass(const Document& document, const std::string&) {
    const Reply reply{document};
    // The server words the answer itself; a success without a msg shows nothing.
    if (reply.succeededOrAccountAlert() && reply.data().has("msg"))
        warn(reply.data()["msg"].text());
}
