#pragma once

#include "net/CallbackHolder.h"

#include <map>

namespace engine {
struct HttpResponse;
}

/// The transport under all request classes: scrambles a request, sends it to the login address or the player's game
/// server, and unscrambles and parses the reply.
///
/// One request is pending per tag. A later one takes the place of an earlier: the first reply under the tag goes to
/// the newest sender, and a reply that finds nothing pending is dropped.
class NetConnect : public engine::Ref {
public:
    static NetConnect* getInstance();

    /// Sends by the request's method. Nothing is sent without a routing text.
    void send(CallbackHolder request);

private:
    void httpReqFinished(const std::string& tag, const std::string& key, const engine::HttpResponse& response);

    std::map<std::string, CallbackHolder> holders;
};
