#pragma once

#include <filesystem>

namespace desktop {

/// Keeps other games out of a data folder. The system lets go of the lock if the process is killed.
class FolderLock {
public:
    /// Creates the folder if need be; an empty path locks nothing. Throws std::runtime_error when it cannot be had.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int file = -1;
};

} // namespace desktop
