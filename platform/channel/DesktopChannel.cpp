#include "channel/DesktopChannel.h"

#include "app/Engine.h"
#include "engine/http/HttpClient.h"
#include "net/wire/ChannelToken.h"
#include "net/wire/PaymentNotice.h"
#include "net/wire/Protocol.h"

namespace {

/// Above the game's alerts and its tutorial mask.
constexpr int DialogZOrder = 100'000;

/// Tells a notifier on a later step, if the game has named one.
template <class Notifier, class... Parameters, class... Arguments>
void notify(Notifier* QuickSDK::Notifiers::*which, void (Notifier::*result)(Parameters...), Arguments... arguments) {
    director().post([=] {
        if (Notifier* notifier = QuickSDK::notifiers().*which)
            (notifier->*result)(arguments...);
    });
}

/// The login screens build their forms and hide them in favour of the channel's.
void revealAccountForm() {
    if (Node* form = director().getRunningScene()->findDescendant("accountForm"))
        form->setVisible(true);
}

} // namespace

std::string DesktopChannel::token() const {
    return wire::channelToken(options.user, options.fixedKey);
}

void DesktopChannel::load() {
    notify(&QuickSDK::Notifiers::init, &InitNotifier::onInitSuccess);
}

void DesktopChannel::login() {
    if (options.type)
        notify(&QuickSDK::Notifiers::login, &LoginNotifier::onLoginSuccess, options.user, options.user, token());
    else // the screen that asks comes on stage only at the end of the next step
        director().post([] { director().post(revealAccountForm); });
}

void DesktopChannel::logout() {
    notify(&QuickSDK::Notifiers::logout, &LogoutNotifier::onLogoutSuccess);
}

void DesktopChannel::switchAccount(std::string user) {
    options.user = std::move(user);
    notify(&QuickSDK::Notifiers::switchAccount, &SwitchAccountNotifier::onSwitchAccountSuccess, options.user,
           options.user, token());
}

void DesktopChannel::exit() {
    notify(&QuickSDK::Notifiers::exit, &ExitNotifier::onExitSuccess);
}

void DesktopChannel::pay(const OrderInfo& order, const GameRoleInfo&) {
    Layout* dialog = loadLayout("channelPayment.csb");
    dialog->setPositionX((winSize().width - dialog->getContentSize().width) / 2);
    director().getRunningScene()->addChild(dialog, DialogZOrder);
    if (auto* goods = dialog->findDescendant<Text>("goods"))
        goods->setString(fmt::format("{}    ￥{:g}", order.goodsName, order.amount));
    const auto answerWith = [dialog](const char* name, std::function<void()> answer) {
        if (auto* button = dialog->findDescendant<Button>(name))
            button->onClick([dialog, answer] {
                dialog->removeFromParent();
                answer();
            });
    };
    answerWith("pay", [this, order] { settle(order); });
    answerWith("decline", [] { notify(&QuickSDK::Notifiers::pay, &PayNotifier::onPayCancel); });
}

/// The game's server hears of a payment before the game does.
void DesktopChannel::settle(const OrderInfo& order) const {
    const HttpRequest notice{.method = HttpRequest::Method::Post,
                             .url = order.callbackAddress,
                             .headers = {std::string{"Content-Type: "} + wire::FormContentType},
                             .body = wire::PaymentNotice{order.gameOrderId, order.extras}.formBody(options.fixedKey)};
    httpClient().send(notice, [order](const HttpResponse& response) {
        constexpr int Ok = 200;
        if (response.statusCode == Ok)
            notify(&QuickSDK::Notifiers::pay, &PayNotifier::onPaySuccess, order.gameOrderId, order.gameOrderId,
                   order.extras);
        else
            notify(&QuickSDK::Notifiers::pay, &PayNotifier::onPayFailed);
    });
}
