#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

/// The server's SQLite file. Failures are thrown as std::runtime_error.
class Database {
public:
    using Argument = std::variant<std::int64_t, std::string>;
    /// The columns of a result row as texts; NULL reads as the empty text.
    using Row = std::vector<std::string>;

    /// Opens or creates the database in the folder, or in memory when the folder is empty.
    explicit Database(const std::filesystem::path& folder);

    /// Runs one statement with the arguments bound to its "?" marks.
    std::vector<Row> run(const char* sql, std::initializer_list<Argument> arguments = {});
    /// Commits what the function did, or rolls it back when the function throws.
    void transact(const std::function<void()>& function);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace server
