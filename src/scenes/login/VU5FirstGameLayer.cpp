/*
 * Lets a player in with a typed login or with an account made up by the server, and leads on to
 * registration and the account manager. Both kinds of reply pass through acceptSession first; one
 * that it refuses changes nothing further here. An accepted account becomes the only stored one
 * and its credentials are shown.
 */
#include "scenes/login/VU5FirstGameLayer.h"

#include "app/VU5Global.h"
#include "framework/BaseScene.h"
#include "framework/widgets/BaseEditBox.h"
#include "model/player/VU5PlayerInfo.h"
#include "net/VU5LoadNetwork.h"
#include "scenes/login/SavedAccounts.h"
#include "scenes/login/VU5FindPassLayer.h"
#include "scenes/login/VU5RegisterLayer.h"
#include "util/GameDataUtils.h"

void VU5FirstGameLayer::initData() {
    showForm("Load.csb");
    addCredentialBoxes();
    ui.onTap("rBtn", this, &VU5FirstGameLayer::registerEvent);
    ui.onTap("qBtn", this, &VU5FirstGameLayer::quickRegisterEvent);
    ui.onTap("lBtn", this, &VU5FirstGameLayer::loadGameEvent);
    ui.onTap("aMBtn", this, &VU5FirstGameLayer::accountEvent);
    yieldToChannel();
}

void VU5FirstGameLayer::registerEvent() {
    showScene<VU5RegisterLayer>(SceneTag::Register);
}

void VU5FirstGameLayer::accountEvent() {
    showScene<VU5FindPassLayer>(SceneTag::FindPassword);
}

void VU5FirstGameLayer::loadGameEvent() {
    constexpr int TypeAccountText = 832;
    constexpr int TypePasswordText = 647;
    if (isFilled(accountBox, TypeAccountText) && isFilled(passwordBox, TypePasswordText))
        HTTP_SEND_Load();
}

void VU5FirstGameLayer::HTTP_SEND_QuickRegister() {
    VU5LoadNetwork::getInstance()->playerQuickRegister(GameDataUtils::serverParameterList(api::regano), this,
                                                       &VU5FirstGameLayer::HTTP_RECEIVE_QuickRegister);
}

void VU5FirstGameLayer::HTTP_RECEIVE_QuickRegister(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!acceptSession(reply, playerInfo().password))
        return;
    // The text tells the player that no mailbox is bound to the account yet. It fills in when the
    // reply has a mail field but the model's mail is empty.
    if (reply.data().has("mail") && playerInfo().mail.empty())
        playerInfo().mail = "您当前账号还未绑定邮箱";
    storeOnlyCurrentAccount();
    showCredentials(true); // the server made the password up, so this is the player's one chance to note it
}

void VU5FirstGameLayer::HTTP_SEND_Load() {
    // Kept because the box may be edited before the reply arrives, and the name that was sent is
    // the one to store.
    sentName = accountBox->getText();
    sendLogin(sentName, passwordBox->getText());
}

void VU5FirstGameLayer::HTTP_RECEIVE_Load(const Document& document, const std::string&) {
    if (!acceptSession(Reply{document}, sentPassword))
        return;
    // The name and password have to be in the player's model before storeOnlyCurrentAccount, which
    // reads them from there.
    playerInfo().loginName = sentName;
    playerInfo().password = sentPassword;
    storeOnlyCurrentAccount();
    showCredentials();
}
