/*
 * Opens the SQLite connection, sets up the tables and runs statements on it. run() prepares,
 * binds, steps and finalizes a statement within one call, and transact() builds on it to group
 * several calls. Failed SQLite calls go through check(), which turns the connection's latest error
 * into an exception.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

constexpr char FileName[] = "server.sqlite";
// How long a statement waits for a lock held by another connection, here 5 seconds, before it
// fails as busy.
constexpr int BusyTimeoutMs = 5000;

// Feature areas keep their state as JSON in "records" and need no table of their own.
constexpr char Schema[] = R"sql(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        login_name TEXT UNIQUE,
        password_hash TEXT,
        channel_user TEXT UNIQUE,
        mail TEXT);
    CREATE TABLE IF NOT EXISTS sessions (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        token_hash TEXT NOT NULL UNIQUE,
        account INTEGER NOT NULL,
        key_salt TEXT,
        ended INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS roles (
        id INTEGER PRIMARY KEY,
        account INTEGER UNIQUE);
    CREATE TABLE IF NOT EXISTS records (
        owner INTEGER NOT NULL,
        name TEXT NOT NULL,
        json TEXT NOT NULL,
        PRIMARY KEY (owner, name)) WITHOUT ROWID;
)sql";

// Call it directly after the SQLite call it judges, since the message describes the most recent
// one on the connection.
void check(sqlite3* connection, bool succeeded) {
    if (!succeeded)
        throw std::runtime_error{std::string{"database: "} + sqlite3_errmsg(connection)};
}

int bindArgument(sqlite3_stmt* statement, int index, const Database::Argument& argument) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the argument must outlive
    // the statement. In run() it does.
    if (const auto* text = std::get_if<std::string>(&argument))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(argument));
}

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // The text is fetched before its byte count, because fetching may convert the value, as
        // from the integer 42 to "42", and the count must be that of the converted text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

Database::Database(const std::filesystem::path& folder) : connection{nullptr, sqlite3_close} {
    if (!folder.empty())
        std::filesystem::create_directories(folder);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(folder.empty() ? ":memory:" : (folder / FileName).c_str(), &opened);
    // Owned before the check, because SQLite usually hands out a connection even when opening
    // fails, and that too must be closed.
    connection.reset(opened);
    check(opened, result == SQLITE_OK);
    sqlite3_busy_timeout(opened, BusyTimeoutMs);
    // sqlite3_exec() runs the whole list, whereas run() would prepare just its first statement.
    check(opened, sqlite3_exec(opened, Schema, nullptr, nullptr, nullptr) == SQLITE_OK);
}

std::vector<Database::Row> Database::run(const char* sql, std::initializer_list<Argument> arguments) {
    sqlite3_stmt* statement = nullptr;
    check(connection.get(), sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner{statement, sqlite3_finalize};

    int index = 0;
    // SQLite counts parameters from 1, hence the increment before use.
    for (const Argument& argument : arguments)
        check(connection.get(), bindArgument(statement, ++index, argument) == SQLITE_OK);

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(readRow(statement));
    check(connection.get(), result == SQLITE_DONE);
    return rows;
}

void Database::transact(const std::function<void()>& function) {
    // IMMEDIATE takes the write lock at once, not at the first write. Calls cannot be nested, as
    // SQLite refuses BEGIN inside a transaction.
    run("BEGIN IMMEDIATE");
    try {
        function();
        run("COMMIT");
    } catch (...) {
        // Not through run(), which could throw and hide the exception being passed on.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace server
