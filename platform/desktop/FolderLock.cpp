#include "desktop/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

namespace desktop {

FolderLock::FolderLock(const std::filesystem::path& folder, Holder holder) {
    if (folder.empty())
        return;
    if (std::error_code error; std::filesystem::create_directories(folder, error))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    file = ::open((folder / holder.file).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        throw std::runtime_error{
            fmt::format("cannot use the data folder {}: {}", folder.string(), std::strerror(errno))};
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        ::close(file);
        throw std::runtime_error{fmt::format("another {} is using the data folder {}", holder.name, folder.string())};
    }
}

FolderLock::~FolderLock() {
    if (file >= 0)
        ::close(file);
}

} // namespace desktop
