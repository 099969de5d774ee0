#pragma once

#include <filesystem>
#include <string_view>

namespace desktop {

/// Keeps other games, or other servers, out of a data folder. A game and a server share one: the game keeps its
/// settings there and the server its database. The system lets go of the lock if the process is killed.
class FolderLock {
public:
    /// Each kind of program has a lock file of its own.
    struct Holder {
        std::string_view file;
        std::string_view name;
    };
    static constexpr Holder Game{"lock", "game"}, Server{"server.lock", "server"};

    /// Creates the folder if need be; an empty path locks nothing. Throws std::runtime_error when it cannot be had.
    explicit FolderLock(const std::filesystem::path& folder, Holder holder = Game);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int file = -1;
};

} // namespace desktop
