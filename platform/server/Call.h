#pragma once

#include "server/Json.h"
#include "server/Params.h"
#include "server/Refusal.h"
#include "server/World.h"

namespace server {

struct Session;

/// One request as its action sees it: the pairs that came with it, who sent it, and the world it may change.
class Call : public Params {
public:
    Call(Params params, World& world, const Session* session)
        : Params{std::move(params)}, world{world}, sender{session} {}

    /// The sender's role. Refuses a sender who is not signed in or has not loaded the game.
    Role& role() const;
    /// The sender's sign-in. Refuses a wrong or superseded token.
    const Session& session() const;

    World& world;
    /// Members to stand beside "status" and "data" in the reply.
    Json envelope;

private:
    const Session* sender;
};

} // namespace server
