/*
 * Sends requests over HTTP and hands each reply to the handlers of the request pending under its
 * tag. The encrypted parameter text, the player's id and token and the version are framed as a
 * form, which goes out as a query or a body. The holder then waits in the map until
 * httpReqFinished takes it out, decrypts and parses the body and calls one handler. The request
 * key travels with the callback, not with the holder.
 */
#include "net/NetConnect.h"

#include "app/Settings.h"
#include "app/VU5Global.h"
#include "engine/http/HttpClient.h"
#include "model/player/VU5PlayerInfo.h"
#include "net/wire/HMDataSecurity.h"

#include <rapidjson/document.h>

namespace {

using Method = CallbackHolder::Method;

constexpr float ConnectTimeout = 60;

std::string addressOf(const CallbackHolder& request) {
    // An account action goes to the login address, except a channel action sent by Get, which goes
    // to the player's game server. The same channel action sent by Post still goes to the login
    // address.
    const bool toLogin =
        wire::isAccountAction(request.tag) && !(request.method == Method::Get && wire::isChannelAction(request.tag));
    return toLogin ? settings().loginAddress : playerInfo().serverAddress;
}

HttpRequest frame(const CallbackHolder& request, const std::string& key) {
    // The key label must match the key that send() picked for the same method: session for Post,
    // fixed for everything else.
    const wire::Form form{.payload = HMDataSecurity::encrypt(request.parameterText, key),
                          .playerId = playerInfo().playerId,
                          .token = playerInfo().token,
                          .key = request.method == Method::Post ? wire::Key::Session : wire::Key::Fixed,
                          .version = global().versionNumber};
    if (request.method == Method::Get)
        return {.url = addressOf(request) + "?" + form.query()};
    return {.method = HttpRequest::Method::Post,
            .url = addressOf(request),
            .headers = {std::string{"Content-Type: "} + wire::FormContentType},
            .body = form.body()};
}

} // namespace

NetConnect* NetConnect::getInstance() {
    return &singleton<NetConnect>();
}

void NetConnect::send(CallbackHolder request) {
    if (request.routingText.empty())
        return;
    // The reply comes under the key of its request, also when a login or logout changes the session key meanwhile.
    const std::string key = request.method == Method::Post ? global().sessionKey : settings().fixedKey;
    // A copy, because the request itself is moved into the map below while the tag still serves as
    // its map key.
    const std::string tag = request.tag;
    httpClient().setTimeoutForConnect(ConnectTimeout);
    httpClient().send(frame(request, key), [self = Weak{this}, tag, key](const HttpResponse& response) {
        if (self)
            self->httpReqFinished(tag, key, response);
    });
    holders.insert_or_assign(tag, std::move(request));
}

void NetConnect::httpReqFinished(const std::string& tag, const std::string& key, const HttpResponse& response) {
    // Taken out before any handler runs, so a handler may send again under the same tag without
    // its new entry being removed here.
    const auto pending = holders.extract(tag);
    if (!pending)
        return;
    const CallbackHolder& request = pending.mapped();
    if (!response.received) {
        logWarning("request {} failed: {}", tag, response.error);
        request.excuteErrorHandler();
        return;
    }

    Document document;
    // The iterative parser keeps deeply nested replies from using up the call stack. The document
    // dies with this call, so handlers must copy whatever they want to keep.
    document.Parse<rapidjson::kParseIterativeFlag>(HMDataSecurity::decrypt(response.body, key));
    if (document.HasParseError()) {
        logWarning("request {} got an unreadable reply with HTTP status {}", tag, response.statusCode);
        request.excuteJsonParseErrorHandler();
    } else if (request.onReply) {
        request.onReply(document, request.routingText);
    }
}
