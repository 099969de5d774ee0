/*
 * Resolves the sender to a session and then a role, refusing at the first check that fails, so
 * handlers get valid references.
 */
#include "server/Call.h"

#include "server/accounts/Sessions.h"

namespace server {

const Session& Call::session() const {
    require(sender != nullptr, error::WrongToken);
    require(!sender->ended, error::SignedInElsewhere);
    return *sender;
}

Role& Call::role() const {
    Role* found = world.roleOfAccount(session().account);
    require(found != nullptr, error::NoRole);
    return *found;
}

} // namespace server
