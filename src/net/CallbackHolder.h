#pragma once

#include "engine/core/Ref.h"
#include "net/Reply.h"

#include <functional>
#include <string>

/// The record of a request that is not answered yet: who receives the reply, who hears of a failure, and all that is
/// needed to send it again.
struct CallbackHolder {
    /// Receives the parsed reply and the routing text.
    using ReplyHandler = std::function<void(const Document&, const std::string&)>;
    /// Receives the tag.
    using FailureHandler = std::function<void(const std::string&)>;

    /// The ways of sending: a form under the session key, a form under the fixed key, a query under the fixed key.
    enum class Method { Post, PostCommonKey, Get };

    /// Keys the pending request and chooses its address.
    std::string tag;
    /// "f=" and the action under which the reply looks for this record.
    std::string routingText;
    /// The request's JSON text.
    std::string parameterText;
    /// Kept alive until the request ends, so a panel's handler may run after the panel was closed.
    engine::Strong<engine::Ref> target;
    ReplyHandler onReply;
    FailureHandler onError;
    FailureHandler onParseError;
    /// No loading indicator and no retry alert.
    bool silent = false;
    Method method = Method::Post;

    void excuteErrorHandler() const {
        if (onError)
            onError(tag);
    }

    void excuteJsonParseErrorHandler() const {
        if (onParseError)
            onParseError(tag);
    }
};
