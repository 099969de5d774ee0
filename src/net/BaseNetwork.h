#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Singletons.h"
#include "net/CallbackHolder.h"
#include "net/RequestPair.h"
#include "net/wire/Protocol.h"

#include <map>
#include <type_traits>

/// The base of the request classes. It keeps one pending request per tag, shows the loading indicator, ends requests
/// that the server rejects outright, and offers a retry when the connection fails or the reply is unreadable.
///
///     VU5MailNetwork::getInstance()->resetMailStatus(
///         GameDataUtils::serverParameterList(api::m_read, {{"msg_id", id}}), this, &VU5MailPanel::HTTP_RECEIVE_Read);
class BaseNetwork : public engine::Ref {
public:
    /// A request method: sends the caller's parameter text, unread, under the tag of its own action.
    class Request {
    public:
        Request(BaseNetwork& network, const char* action, wire::Key key = wire::Key::Session)
            : network{network}, action{action}, key{key} {}

        /// The handler is a member of the target, or any callable, taking (const Document&, const std::string&).
        template <class Target, class Handler>
        void operator()(std::string parameterText, Target* target, Handler handler) const {
            if constexpr (std::is_member_function_pointer_v<Handler>)
                send(std::move(parameterText), target, std::bind_front(handler, target));
            else
                send(std::move(parameterText), target, std::move(handler));
        }

    private:
        void send(std::string parameterText, engine::Ref* target, CallbackHolder::ReplyHandler onReply) const;

        BaseNetwork& network;
        const char* action;
        wire::Key key;
    };

    /// Sends under the session key. A request still pending under the same tag is replaced.
    void sendByPost(CallbackHolder request);
    /// Sends under the fixed key.
    void sendByPostCommonKey(CallbackHolder request);
    /// Sends as a query, under the fixed key.
    void sendByGet(CallbackHolder request);

    /// Whether a request under the tag still waits for its reply, or for the player to have it sent again.
    bool isPending(const std::string& tag) const { return holders.contains(tag); }

    /// The rest of the first "&"-separated piece that begins with the key; empty when none does.
    static std::string getParameter(std::string_view text, std::string_view key);

private:
    void send(CallbackHolder request);
    void httpResponseCallback(const Document& document, const std::string& routingText);
    void httpErrorCallback(const std::string& tag);
    void jsonParseErrorCallback(const std::string& tag);
    /// True when the reply may go to the caller; otherwise an alert has said why not.
    static bool isSafePassNet(const Document& document, bool gameAction);
    void onTryAGConfirm(int buttonIndex, const std::string& tag);

    std::map<std::string, CallbackHolder> holders;
};
