#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds the game's resources by name, and knows the one folder it may write to.
///
/// The host adds root folders, which are listed once. A name is looked for directly below the roots, then below each
/// search path in turn; where two roots hold the same path, the one added first wins.
class Files {
public:
    void addRoot(const std::filesystem::path& folder);
    /// A folder below the roots, or an absolute one, which is listed when it is added.
    void addSearchPath(std::string_view folder, bool inFront = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths; }

    /// Where a resource is, or empty. An absolute name stands for itself.
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const { return !fullPath(name).empty(); }
    /// The bytes of a resource, or none.
    std::optional<std::string> read(std::string_view name) const;
    /// The names of all resources below a folder of the roots, such as "pictures/common.txt", sorted.
    std::vector<std::string> list(std::string_view folder) const;

    /// Empty while the host has named none; then nothing is stored.
    const std::filesystem::path& getWritablePath() const { return writablePath; }
    void setWritablePath(std::filesystem::path folder) { writablePath = std::move(folder); }
    /// A file in the writable folder; empty while there is none.
    std::filesystem::path writableFile(std::string_view name) const {
        return writablePath.empty() ? writablePath : writablePath / name;
    }

private:
    void index(const std::filesystem::path& folder, const std::string& prefix);
    void resolveNames() const;

    /// Every file by its path below its root.
    std::map<std::string, std::string, std::less<>> indexed;
    std::vector<std::string> searchPaths;
    /// Every name that finds a file; worked out again after a change of the paths.
    mutable std::optional<std::map<std::string, std::string, std::less<>>> resolved;
    std::filesystem::path writablePath;
};

Files& files();

/// The bytes of a file, or none.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Replaces a file in one go, so that a kill leaves the old content or the new. Only the owner may read it.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace engine
