#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace server {

class Database;

/// One sign-in of an account. The database holds neither its token nor its key, only what is needed to recognise the
/// one and to derive the other from it.
struct Session {
    std::int64_t id = 0;
    int account = 0;
    std::string token;
    /// Empty until the game is loaded.
    std::string key;
    /// A later sign-in has taken its place. It is remembered so that its client can be told, under a key it can read.
    bool ended = false;
};

/// Signs the account in, ending its earlier sessions, and returns the new token.
std::string openSession(Database& database, int account);
std::optional<Session> findSession(Database& database, const std::string& token);
/// The session's key, made on the first call. It never changes, so loading again spoils no request under way.
std::string issueSessionKey(Database& database, const Session& session);

} // namespace server
