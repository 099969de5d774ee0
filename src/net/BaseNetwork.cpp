/*
 * Sends requests to the server and sees each one through to its reply, its failure or a retry. A
 * request is handed to the transport and then filed under its tag; the transport's answer comes
 * back to one of three callbacks, which look the record up again. A readable reply ends the
 * request, while a lost connection or an unreadable reply normally leaves the record filed until
 * the player has decided about a retry. Because records are found by tag alone, there is one at a
 * time for each action.
 */
#include "net/BaseNetwork.h"

#include "framework/BasePopupPanel.h"
#include "framework/GameAlertManager.h"
#include "framework/GameNotificationManager.h"
#include "net/NetConnect.h"
#include "net/RetryOffers.h"
#include "net/wire/Errors.h"

#include <ranges>

namespace {

constexpr std::string_view RoutingKey = "f=";
constexpr int LoginRejectedText = 12;
constexpr int UnreadableReplyText = 632;

/// These go on behind the player's back and leave the loading indicator alone.
constexpr std::string_view backgroundActions[] = {api::t_naturefood, api::o_remind,     api::a_cvrecharge,
                                                  api::o_oldorder,   api::k_keeprecord, api::i_prompttime};

struct Rejection {
    std::string_view errorNumber;
    // The row of the text table that allText reads.
    int row;
};

// An error number missing from this table is no outright rejection: the reply goes to the caller's
// own handler, which must check for success itself.
constexpr Rejection rejections[] = {
    {error::UnknownAction, 626},    {error::BadRequest, 10}, {error::SignedInElsewhere, 625}, {error::WrongToken, 629},
    {error::OutdatedVersion, 1468}, {error::NoRole, 630},    {error::ServerFault, 628},
};

bool isBackgroundAction(std::string_view action) {
    return std::ranges::count(backgroundActions, action) > 0;
}

bool showsLoading(const CallbackHolder& request) {
    return !request.silent && !isBackgroundAction(request.tag) && request.tag != api::vrmchk &&
           request.tag != api::pztchk;
}

bool isLoginPhase(std::string_view action) {
    return wire::isAccountAction(action) || action == api::u_login;
}

void hideLoading() {
    GameNotificationManager::getInstance()->hiddenLoading();
}

/// Why the server has rejected a request outright; nothing when the reply is the caller's business.
std::optional<std::string> rejectionText(const Reply& reply, bool gameAction) {
    // A reply without a textual status and error number cannot be judged here and is passed on to
    // the caller.
    if (!reply["status"].isText() || reply.succeeded() || !reply["errno"].isText())
        return std::nullopt;
    const std::string errorNumber = reply.errorNumber();
    // The server's own words win. If they are missing, the number goes on to the table search like
    // any other.
    if (errorNumber == error::Explained && reply["errstr"].isText())
        return reply["errstr"].text();
    // The same error number reads differently by phase: row 12 while logging in, row 629 from the
    // table once the game is running.
    if (errorNumber == error::WrongToken && !gameAction)
        return allText(LoginRejectedText);
    const auto* rejection = std::ranges::find(rejections, errorNumber, &Rejection::errorNumber);
    return rejection == std::end(rejections) ? std::nullopt : std::optional<std::string>{allText(rejection->row)};
}

/// Binds a member for the transport, which may answer after the request object has gone.
template <class... Arguments>
auto whileAlive(BaseNetwork* network, void (BaseNetwork::*member)(Arguments...)) {
    // The arguments are taken exactly as the member declares them, so the document is passed on by
    // reference. A late answer to a network object that is gone is dropped without a sound.
    return [network = Weak{network}, member](Arguments... arguments) {
        if (network)
            (network.get()->*member)(arguments...);
    };
}

} // namespace

// Tag and routing text are both made from the action, which is what lets the reply find its
// record. No failure handlers are set, so such a request relies on the alerts and the retry.
void BaseNetwork::Request::send(std::string parameterText, Ref* target, CallbackHolder::ReplyHandler onReply) const {
    CallbackHolder request{.tag = action,
                           .routingText = std::string{RoutingKey} + action,
                           .parameterText = std::move(parameterText),
                           .target = target,
                           .onReply = std::move(onReply)};
    if (key == wire::Key::Fixed)
        network.sendByPostCommonKey(std::move(request));
    else
        network.sendByPost(std::move(request));
}

void BaseNetwork::sendByPost(CallbackHolder request) {
    request.method = CallbackHolder::Method::Post;
    send(std::move(request));
}

void BaseNetwork::sendByPostCommonKey(CallbackHolder request) {
    request.method = CallbackHolder::Method::PostCommonKey;
    send(std::move(request));
}

void BaseNetwork::sendByGet(CallbackHolder request) {
    request.method = CallbackHolder::Method::Get;
    send(std::move(request));
}

void BaseNetwork::send(CallbackHolder request) {
    // An old offer must go first: it knows only the tag, so confirming it later would take the new
    // record out of the map.
    RetryOffers::getInstance()->withdraw(this, request.tag);
    NetConnect::getInstance()->send({.tag = request.tag,
                                     .routingText = request.routingText,
                                     .parameterText = request.parameterText,
                                     .onReply = whileAlive(this, &BaseNetwork::httpResponseCallback),
                                     .onError = whileAlive(this, &BaseNetwork::httpErrorCallback),
                                     .onParseError = whileAlive(this, &BaseNetwork::jsonParseErrorCallback),
                                     .method = request.method});
    if (showsLoading(request))
        GameNotificationManager::getInstance()->showLoading();
    // Filing comes last because the steps above still read the request, and the move empties it.
    CallbackHolder& holder = holders[request.tag];
    holder = std::move(request);
}

void BaseNetwork::httpResponseCallback(const Document& document, const std::string& routingText) {
    const std::string action = getParameter(routingText, RoutingKey);
    // Taken out of the map before any handler runs, so a handler may send again under the same tag
    // without losing its new record. The extracted node keeps the target alive until this method
    // returns.
    const auto pending = holders.extract(action);
    if (!isSafePassNet(document, !isLoginPhase(action))) {
        if (pending)
            pending.mapped().excuteErrorHandler();
        hideLoading();
        return;
    }
    if (pending && pending.mapped().onReply)
        pending.mapped().onReply(document, routingText);
    // A background reply must not hide the indicator that another request has put up.
    if (!isBackgroundAction(action))
        hideLoading();
}

bool BaseNetwork::isSafePassNet(const Document& document, bool gameAction) {
    const auto text = rejectionText(Reply{document}, gameAction);
    if (text)
        showAlert({.text = *text, .fontSize = GameConfig::FONT_SIZE_XL});
    return !text;
}

void BaseNetwork::httpErrorCallback(const std::string& tag) {
    hideLoading();
    const auto pending = holders.find(tag);
    if (pending == holders.end())
        return;
    // A silent request ends here, with its record removed before the handler runs. Otherwise the
    // record stays filed, since onTryAGConfirm needs it to send again.
    if (pending->second.silent)
        holders.extract(pending).mapped().excuteErrorHandler();
    else
        RetryOffers::getInstance()->add({this, tag, [this, tag](int button) { onTryAGConfirm(button, tag); }});
}

void BaseNetwork::jsonParseErrorCallback(const std::string& tag) {
    hideLoading();
    // On a copy, because the handler may send again under the same tag.
    if (const auto pending = holders.find(tag); pending != holders.end())
        CallbackHolder{pending->second}.excuteJsonParseErrorHandler();
    showAlert({.type = AlertPanelType::Network,
               .text = allText(UnreadableReplyText),
               .fontSize = GameConfig::FONT_SIZE_XL,
               .buttons = alertButton::Both,
               .target = this,
               .onClose = [this, tag](int button) { onTryAGConfirm(button, tag); }});
}

// Takes the record out whatever the answer, so one offer is settled once. A button other than
// Confirm, or a record that has gone meanwhile, leads to the closing of all popups.
void BaseNetwork::onTryAGConfirm(int buttonIndex, const std::string& tag) {
    const auto pending = holders.extract(tag);
    if (pending && buttonIndex == alertButton::Confirm) {
        CallbackHolder again = std::move(pending.mapped());
        again.silent = false;
        // The second attempt keeps its reply handler but no failure handlers, so a further failure
        // is reported to the player alone. Calling send directly also keeps the method, and with
        // it the key.
        again.onError = again.onParseError = nullptr;
        send(std::move(again));
        return;
    }
    // Popups are closed before the error handler runs, so one that the handler opens stays up.
    BasePopupPanel::getInstance()->removeAllPopup();
    if (pending)
        pending.mapped().excuteErrorHandler();
}

// The key includes its equals sign and must open the piece: with "f=", the text "v=1&f=abc&f=x"
// gives "abc", and a piece such as "xf=1" is passed over. The value is returned as it stands,
// without decoding.
std::string BaseNetwork::getParameter(std::string_view text, std::string_view key) {
    for (const auto range : std::views::split(text, '&'))
        if (const std::string_view piece{range.begin(), range.end()}; piece.starts_with(key))
            return std::string{piece.substr(key.size())};
    return {};
}
