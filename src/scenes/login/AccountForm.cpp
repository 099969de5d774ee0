/*
 * Carries a sign-in from the form's fields to the choice of server. A login request remembers the
 * typed password, the reply fills the player's session and account data, and the account is then
 * remembered and shown in an alert. Confirming that alert opens the server screen. Subclasses
 * supply the form itself and can replace the handling of the reply.
 */
#include "scenes/login/AccountForm.h"

#include "app/VU5Global.h"
#include "framework/BaseScene.h"
#include "framework/GameAlertManager.h"
#include "framework/GameNotificationManager.h"
#include "framework/widgets/BaseEditBox.h"
#include "model/player/VU5PlayerInfo.h"
#include "net/VU5LoadNetwork.h"
#include "scenes/login/LoginScreens.h"
#include "scenes/login/SavedAccounts.h"
#include "scenes/login/VU5GameLoad.h"
#include "scenes/login/VU5SdkHandle.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"
#include "util/GlobalManager.h"

bool AccountForm::init(Ref* data) {
    if (!BaseLayer::init(data))
        return false;
    // Called from here rather than from a constructor, where the subclass's version could not be
    // reached yet.
    initData();
    return true;
}

void AccountForm::onFirstEnter() {
    global().setIphoneX(this);
}

Layout* AccountForm::showForm(const std::string& file) {
    addLoginBackdrop(rootWidget);
    return useLayout(file);
}

void AccountForm::addCredentialBoxes() {
    constexpr int AccountHintText = 831;
    accountBox = makeBox("aBg", allText(AccountHintText), false);
    passwordBox = makeBox("pBg", "请输入密码", true);
}

BaseEditBox* AccountForm::makeBox(std::string_view field, const std::string& hint, bool masked) {
    BaseEditBox* box = BaseEditBox::create(ui.widget(field));
    box->setPlaceHolder(hint);
    box->setPlaceHolderColor({89, 59, 9});
    box->setFontColor(Color::Black);
    box->setPasswordEnabled(masked);
    return box;
}

void AccountForm::yieldToChannel() {
    ui.root()->setVisible(false);
    global().sdkHandle->startLogin();
}

bool AccountForm::isFilled(const BaseEditBox* box, int warningText) {
    if (box->getText().empty())
        warn(warningText);
    return !box->getText().empty();
}

void AccountForm::sendLogin(const std::string& name, const std::string& password) {
    // Kept until the answer arrives, since the reply need not contain the password.
    sentPassword = password;
    VU5LoadNetwork::getInstance()->serverLoad(
        GameDataUtils::serverParameterList(api::login, {{"login_name", name}, {"login_pass", password}}), this,
        &AccountForm::HTTP_RECEIVE_Load);
}

void AccountForm::HTTP_RECEIVE_Load(const Document& document, const std::string&) {
    if (!acceptSession(Reply{document}, sentPassword))
        return;
    // Takes no argument and works on the current player, so it must follow acceptSession(), which
    // fills in name and password.
    rememberCurrentAccount();
    showCredentials();
}

void AccountForm::beginSession(ReplyValue data) {
    data["id"].readInto(playerInfo().playerId);
    data["token"].readInto(playerInfo().token);
    // The old key does not go with the new token, so nothing may be polled until the game is loaded again.
    global().sessionKey.clear();
    GlobalManager::getInstance()->setIsLogin(false);
}

bool AccountForm::acceptSession(const Reply& reply, const std::string& typedPassword) {
    const ReplyValue data = reply.data();
    // Checked before anything is written: a refused login, or a reply without data, leaves the
    // open session and the player's data as they were.
    if (!reply.succeededOrAccountAlert() || !data)
        return false;
    beginSession(data);
    VU5PlayerInfo& player = playerInfo();
    data["login_name"].readInto(player.loginName);
    // A password in the reply wins over the typed one.
    player.password = data["login_pass"].text(typedPassword);
    data["mail_status"].readInto(player.mailStatus);
    data["mail"].readInto(player.mail);
    return true;
}

void AccountForm::showCredentials(bool revealPassword) {
    const VU5PlayerInfo& player = playerInfo();
    // Counts characters, not bytes: a password of two Chinese characters shows two stars, although
    // it takes six bytes in UTF-8.
    const std::string password =
        revealPassword ? player.password : std::string(utf8Characters(player.password).size(), '*');
    showAlert({.type = AlertPanelType::Note,
               .text = fmt::format("\n账号:{}\n密码:{}\n请牢记您的账号和密码", player.loginName, password),
               .fontSize = GameConfig::FONT_SIZE_XL,
               .target = this,
               .onClose = [this](int button) { onTryAGConfirm(button); }});
}

void AccountForm::onTryAGConfirm(int button) {
    // Any other button just closes the alert; the session has already been taken by then.
    if (button == alertButton::Confirm)
        showScene<VU5GameLoad>(SceneTag::GameLoad);
}
