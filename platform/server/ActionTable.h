#pragma once

#include "net/wire/Actions.h"
#include "server/Call.h"

#include <functional>
#include <map>
#include <vector>

namespace server {

/// What the server can do. Each feature area adds its actions, and its share of a new role and of the game load, in
/// one function that Features.cpp calls.
///
///     void addSignInActions(ActionTable& actions) {
///         actions.add(api::o_dosign, [](Call& call) -> Json {
///             require(!call.role().today("sign").toBool(), error::AlreadySignedIn);
///             call.role().today("sign") = true;
///             return {{"days", call.role().record("sign")["days"] += 1}};
///         });
///     }
class ActionTable {
public:
    /// Returns the reply's "data", or refuses.
    using Handler = std::function<Json(Call&)>;
    using NewRoleHook = std::function<void(Role&)>;
    using GameLoadHook = std::function<void(Role&, Json& data)>;

    /// An action for players who have a role. Adding a name twice is a programming error.
    void add(const std::string& name, Handler handler);
    /// An action that anybody may send; it checks what it needs itself.
    void addOpen(const std::string& name, Handler handler);
    /// Gives a new role its starting state. Hooks run in the order they were added.
    void onNewRole(NewRoleHook hook) { newRoleHooks.push_back(std::move(hook)); }
    /// Adds blocks to the "data" of the game-load reply.
    void onGameLoad(GameLoadHook hook) { gameLoadHooks.push_back(std::move(hook)); }
    /// Raises the flags of the "remind" block that belong to a feature area: its red dots, and whether it is open.
    void onRedDots(GameLoadHook hook) { redDotHooks.push_back(std::move(hook)); }

    /// Runs the action that the call names in "f".
    Json perform(Call& call) const;
    void startRole(Role& role) const;
    Json gameLoadData(Role& role) const;
    void raiseRedDots(Role& role, Json& flags) const;

private:
    std::map<std::string, Handler> handlers;
    std::vector<NewRoleHook> newRoleHooks;
    std::vector<GameLoadHook> gameLoadHooks;
    std::vector<GameLoadHook> redDotHooks;
};

} // namespace server
