/*
 * Keeps sign-ins in the sessions table and derives their keys. Signing in stores only the SHA-256
 * hash of the token; a lookup hashes the presented token again, and the key is recomputed from
 * that token and a stored salt.
 */
#include "server/accounts/Sessions.h"

#include "engine/io/Digest.h"
#include "server/Database.h"
#include "server/accounts/Secrets.h"

namespace server {
namespace {

constexpr int TokenBytes = 16;
constexpr int KeyLength = 32;
constexpr int EndedSessionsKept = 8;

std::string tokenHash(const std::string& token) {
    return engine::toHex(engine::sha256(token));
}

std::string deriveKey(const std::string& token, const std::string& salt) {
    return salt.empty() ? "" : engine::toHex(engine::hmacSha256(token, salt)).substr(0, KeyLength);
}

} // namespace

std::string openSession(Database& database, int account) {
    database.run("UPDATE sessions SET ended = 1 WHERE account = ?", {account});
    // Runs before the insert, so an account has at most nine rows: the new session and the eight
    // latest ended ones. LIMIT -1 sets no limit, which leaves OFFSET to skip the rows that stay.
    database.run("DELETE FROM sessions WHERE id IN"
                 " (SELECT id FROM sessions WHERE account = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                 {account, EndedSessionsKept});
    std::string token = randomHex(TokenBytes);
    database.run("INSERT INTO sessions (token_hash, account) VALUES (?, ?)", {tokenHash(token), account});
    return token;
}

std::optional<Session> findSession(Database& database, const std::string& token) {
    const auto rows =
        database.run("SELECT id, account, key_salt, ended FROM sessions WHERE token_hash = ?", {tokenHash(token)});
    if (rows.empty())
        return std::nullopt;
    const auto& row = rows[0];
    return Session{std::stoll(row[0]), std::stoi(row[1]), token, deriveKey(token, row[2]), row[3] == "1"};
}

std::string issueSessionKey(Database& database, const Session& session) {
    if (!session.key.empty())
        return session.key;
    const std::string salt = randomHex(TokenBytes);
    // The session passed in keeps its empty key; use the returned one, or look the session up
    // again.
    database.run("UPDATE sessions SET key_salt = ? WHERE id = ?", {salt, session.id});
    return deriveKey(session.token, salt);
}

} // namespace server
