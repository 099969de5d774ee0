/*
 * Lists the files below the added folders once and answers lookups by name from that list. Adding
 * a root or an absolute search path fills the index; any change of the paths drops the table of
 * resolved names, which the next lookup by relative name builds again. Reading a resource goes
 * through that lookup, while listing a folder walks the index directly. Whole files are read and
 * replaced by two free functions that know nothing of the index.
 */
#include "engine/io/Files.h"

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace engine {
namespace {

// The closing slash keeps "pictures" from also matching "pictures2/a.png". An empty folder stays
// empty and matches every entry.
std::string asPrefix(std::string_view folder) {
    return folder.empty() || folder.ends_with('/') ? std::string{folder} : std::string{folder} + '/';
}

/// Calls `visit(path, location)` for the entries whose path starts with the prefix.
void forEachBelow(const auto& entries, const std::string& prefix, auto visit) {
    // The map is sorted, so the paths that share a prefix lie together and the walk can stop at
    // the first other one.
    for (auto entry = entries.lower_bound(prefix); entry != entries.end() && entry->first.starts_with(prefix); ++entry)
        visit(entry->first, entry->second);
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        // A write may take only part of the bytes, so the rest goes round again. An interrupted
        // call returns -1, which counts as nothing written and is retried.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return ::fsync(file) == 0;
}

} // namespace

void Files::addRoot(const fs::path& folder) {
    index(folder, "");
}

void Files::addSearchPath(std::string_view folder, bool inFront) {
    const std::string prefix = asPrefix(folder);
    // Files of an absolute folder are indexed under their full path. A relative folder needs no
    // listing, as it only selects among paths below the roots.
    if (prefix.starts_with('/'))
        index(prefix, prefix);
    searchPaths.insert(inFront ? searchPaths.begin() : searchPaths.end(), prefix);
    resolved.reset();
}

void Files::index(const fs::path& folder, const std::string& prefix) {
    std::error_code error;
    const auto options =
        fs::directory_options::follow_directory_symlink | fs::directory_options::skip_permission_denied;
    // An entry already in the index is kept, which is what lets the root added first win. An error
    // ends the walk, and what was found until then stays.
    for (fs::recursive_directory_iterator entry{folder, options, error}, end; !error && entry != end;
         entry.increment(error))
        if (std::error_code ignored; entry->is_regular_file(ignored))
            indexed.emplace(prefix + entry->path().lexically_relative(folder).generic_string(), entry->path().string());
    resolved.reset();
}

// The first location entered for a name stays, so the order of the passes is the order of
// precedence. With the search paths "/new/" and "pictures/", "a.png" is taken from "/new/a.png",
// then "a.png", then "pictures/a.png". An absolute folder behind a relative one ranks after the
// roots.
void Files::resolveNames() const {
    resolved.emplace();
    const auto addNamesBelow = [this](const std::string& prefix) {
        forEachBelow(indexed, prefix, [&](const std::string& path, const std::string& location) {
            resolved->emplace(path.substr(prefix.size()), location);
        });
    };
    // Absolute folders in front hold downloaded updates, which win over the files that came with the game.
    const auto relative = std::ranges::find_if(searchPaths, [](const auto& path) { return !path.starts_with('/'); });
    std::for_each(searchPaths.begin(), relative, addNamesBelow);
    addNamesBelow("");
    std::for_each(relative, searchPaths.end(), addNamesBelow);
}

std::string Files::fullPath(std::string_view name) const {
    // Absolute names are checked on the disk at each call, without the index.
    if (std::error_code ignored; name.starts_with('/'))
        return fs::is_regular_file(name, ignored) ? std::string{name} : "";
    if (!resolved)
        resolveNames();
    const auto found = resolved->find(name);
    return found == resolved->end() ? "" : found->second;
}

std::optional<std::string> Files::read(std::string_view name) const {
    const std::string path = fullPath(name);
    return path.empty() ? std::nullopt : readFile(path);
}

std::vector<std::string> Files::list(std::string_view folder) const {
    std::vector<std::string> names;
    forEachBelow(indexed, asPrefix(folder),
                 [&](const std::string& path, const std::string&) { names.push_back(path); });
    return names;
}

Files& files() {
    return singleton<Files>();
}

std::optional<std::string> readFile(const fs::path& path) {
    const std::ifstream file{path, std::ios::binary};
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    // Copying an empty file sets the stream's fail state but still yields an empty string, which
    // differs from none.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool writeFileAtomically(const fs::path& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    // The draft lies in the same folder because a rename replaces the target in one step only
    // within one file system.
    const std::string draft = path.string() + ".new";
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // The bytes are synced to the disk before the rename; otherwise a crash could leave the new
    // name on incomplete content.
    const bool written = file >= 0 && writeAll(file, bytes) && ::rename(draft.c_str(), path.c_str()) == 0;
    // Logged before closing, which could change errno.
    if (!written)
        logError("cannot write {}: {}", path.string(), std::strerror(errno));
    if (file >= 0)
        ::close(file);
    return written;
}

} // namespace engine
