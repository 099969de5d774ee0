/*
 * Keeps one handler per action name and three lists of hooks, and runs them on request. add()
 * wraps a handler in a role check and passes it to addOpen(), so both kinds share one set of
 * names.
 */
#include "server/ActionTable.h"

#include <stdexcept>

namespace server {

void ActionTable::add(const std::string& name, Handler handler) {
    addOpen(name, [handler = std::move(handler)](Call& call) {
        call.role(); // refuses strangers, also where the handler never asks for the role
        return handler(call);
    });
}

void ActionTable::addOpen(const std::string& name, Handler handler) {
    // emplace() leaves an existing entry alone, so the first handler stays when a second one is
    // refused.
    if (!handlers.emplace(name, std::move(handler)).second)
        throw std::logic_error{"the server action \"" + name + "\" is added twice"};
}

Json ActionTable::perform(Call& call) const {
    // The handler runs outside any catch here, so its refusals reach the caller.
    const auto found = handlers.find(call.text("f"));
    require(found != handlers.end(), error::UnknownAction);
    return found->second(call);
}

void ActionTable::startRole(Role& role) const {
    for (const auto& hook : newRoleHooks)
        hook(role);
}

void ActionTable::raiseRedDots(Role& role, Json& flags) const {
    for (const GameLoadHook& hook : redDotHooks)
        hook(role, flags);
}

Json ActionTable::gameLoadData(Role& role) const {
    Json data = Json::object();
    for (const auto& hook : gameLoadHooks)
        hook(role, data);
    return data;
}

} // namespace server
