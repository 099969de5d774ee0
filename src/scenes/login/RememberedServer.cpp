/*
 * Moves the last chosen server between a struct and the stored settings through one table of keys
 * and members, so that load and store handle the same fields.
 */
#include "scenes/login/RememberedServer.h"

#include "engine/io/StoredSettings.h"

namespace {

// The keys name values that devices already hold, so the spelling of serverAdderse has to stay.
constexpr std::pair<const char*, std::string RememberedServer::*> storedFields[] = {
    {"serverName", &RememberedServer::name},      {"serverAdderse", &RememberedServer::address},
    {"serverNum", &RememberedServer::numberText}, {"chatName", &RememberedServer::chatName},
    {"serverNumID", &RememberedServer::number},
};

} // namespace

RememberedServer RememberedServer::load() {
    RememberedServer server;
    for (const auto& [key, field] : storedFields)
        server.*field = engine::storedSettings().getString(key);
    return server;
}

void RememberedServer::store() const {
    for (const auto& [key, field] : storedFields)
        engine::storedSettings().setString(key, this->*field);
}
